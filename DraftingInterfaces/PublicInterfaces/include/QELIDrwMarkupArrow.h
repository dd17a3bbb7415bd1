// The arrow of a view callout: head point, angle, length, arrow length, angle and style.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwMarkupArrow, "81D3048F-6AA2-0000-0280-030BF0000000");

class QELIDrwMarkupArrow : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwMarkupArrow, QELBaseUnknown)
  // Operations named by the markup arrow's implementation; until then they keep their slots.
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
};

QEL_DECLARE_HANDLE(QELIDrwMarkupArrow, QELBaseUnknown);
