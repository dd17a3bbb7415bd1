// One contour element of an area fill: its curve and the direction in which the
// contour runs along it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwBreakElem, "8334A1A1-48CB-0000-0280-030BF0000000");

class QELIDrwBreakElem : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwBreakElem, QELBaseUnknown)
  // Operations named by the break element's implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwBreakElem, QELBaseUnknown);
