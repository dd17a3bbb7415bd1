// Declared for the elements an axis line can be put on. Nothing implements or asks for it
// yet; it keeps its place for implementations outside the system.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwAxisLineable, "82CEE0AE-C6AA-0000-0280-030BF0000000");

class QELIDrwAxisLineable : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwAxisLineable, QELBaseUnknown)
  // Nothing fixes the operations' names; they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAxisLineable, QELBaseUnknown);
