// A light-weight feature for the tests of the library's blocks and adapters: it holds
// whatever blocks a test gives it. Made with a type name, it stands for a feature of
// that late type (a generated item, before they exist); read back from a document it
// is of the type "GenDrwTestLight".
#pragma once

#include "QELEarlySpecAttr.h"

class QELGenDrwTestLight : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  explicit QELGenDrwTestLight(QELEarlyFeatContainer* container = nullptr,
                              const char* type = "GenDrwTestLight")
      : QELEarlySpecAttr(type, container) {}
  QELGenDrwTestLight(const QELGenDrwTestLight& source, int mode) : QELEarlySpecAttr(source, mode) {}
  QELEarlySpecAttr* Copy(int mode) override { return new QELGenDrwTestLight(*this, mode); }
};
