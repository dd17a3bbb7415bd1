// The key of a feature attribute: its name, kind and, for lists, the kind of the
// elements. Keys are shared by every feature of a start-up.
#pragma once

#include "QELAttrKind.h"
#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELISpecAttrKey, "1B3A7E47-7C11-11D1-A26C-0000F87546FD");

class QELISpecAttrKey : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISpecAttrKey, QELBaseUnknown)
  virtual QELUnicodeString GetName() = 0;
  virtual QELAttrKind GetKind() = 0;
  virtual QELAttrKind GetElementKind() = 0;
};

QEL_DECLARE_HANDLE(QELISpecAttrKey, QELBaseUnknown);
