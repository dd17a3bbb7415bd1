// The arrow dress-up element: head and bottom points, their associative positions, its
// style and length.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwArrow, "7F883965-8C1E-0000-0280-030BF0000000");

class QELIDrwArrow : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwArrow, QELBaseUnknown)
  // Operations named by the arrow's implementation; until then they keep their slots.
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
  // The feature's own build, so that the modeler and a caller run the same code.
  virtual int Build() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwArrow, QELBaseUnknown);
