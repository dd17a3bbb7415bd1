// A generated shape of a generative view: an area hatched with the pattern of its
// material.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrawShape, "7F88390E-FF79-0000-0280-030BF0000000");

class QELIDrawShape : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrawShape, QELBaseUnknown)
  // Operations named by the generated shape's implementation; until then they keep their slots.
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
};

QEL_DECLARE_HANDLE(QELIDrawShape, QELBaseUnknown);
