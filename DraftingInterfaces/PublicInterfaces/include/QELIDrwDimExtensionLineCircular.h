// The circular kind of extension line: asking an extension line for it tells whether
// the line is of this kind.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwDimExtensionLineCircular, "7F883ACC-1264-0000-0280-030BF0000000");

class QELIDrwDimExtensionLineCircular : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimExtensionLineCircular, QELBaseUnknown)
  // The circular extension line's implementation gives these two no names; until it
  // does they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimExtensionLineCircular, QELBaseUnknown);
