// Default sheets: the stored default is a fresh sheet with the scale, projection
// method and a copy of the format of the sheet set as default; a sheet made from it
// takes its values but no name.
#pragma once

#include "QELDrwDefault.h"

// Data extension of "Sheet".
class QELDrwDefaultForSheet : public QELDrwDefault {
  QEL_DECLARE_CLASS
 public:
  // The sub-kind is not used.
  QELISpecObject_var TransfertDefaultValue(QELUnicodeString subKind,
                                           QELIContainer_var container) override;
  void SetAsDefaultFeature(const char* context) override;

 private:
  // The new default built from sheet in the default container; empty when a step
  // failed (what was made is then gone).
  static QELISpecObject_var BuildDefault(const QELISpecObject_var& sheet,
                                         const QELIContainer_var& drawing,
                                         const QELIContainer_var& defaults, const char* context);
};
