// A drafting style. Declared for implementations outside the system; nothing in the
// system implements or calls it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwStyle, "86C6391B-D386-0000-0280-030BF0000000");

class QELIDrwStyle : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwStyle, QELBaseUnknown)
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
  virtual HRESULT Slot13() = 0;
  virtual HRESULT Slot14() = 0;
  virtual HRESULT Slot15() = 0;
  virtual HRESULT Slot16() = 0;
  virtual HRESULT Slot17() = 0;
  virtual HRESULT Slot18() = 0;
  virtual HRESULT Slot19() = 0;
  virtual HRESULT Slot20() = 0;
  virtual HRESULT Slot21() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwStyle, QELBaseUnknown);
