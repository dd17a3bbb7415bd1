// Answered by the drawing feature container: makes the contour elements of area
// fills.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwBreakElemFactory, "8334A282-B274-0000-0280-030BF0000000");

class QELIDrwBreakElemFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwBreakElemFactory, QELBaseUnknown)
  // Operations named by the break element factory's implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwBreakElemFactory, QELBaseUnknown);
