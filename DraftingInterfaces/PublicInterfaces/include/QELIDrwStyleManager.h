// The manager of drafting styles. Declared for implementations outside the system;
// nothing in the system implements or calls it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwStyleManager, "86E53D8E-FACD-0000-0280-030BF0000000");

class QELIDrwStyleManager : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwStyleManager, QELBaseUnknown)
  // Names and arguments are free until an implementation needs them.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  virtual HRESULT Slot05() = 0;
  virtual HRESULT Slot06() = 0;
  virtual HRESULT Slot07() = 0;
  virtual HRESULT Slot08() = 0;
  virtual HRESULT Slot09() = 0;
  virtual HRESULT Slot10() = 0;
  virtual HRESULT Slot11() = 0;
  virtual HRESULT Slot12() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwStyleManager, QELBaseUnknown);
