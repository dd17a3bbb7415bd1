// The factory of the drawing feature container: it creates the drawing root, sheets,
// views, formats, callouts and the other structural features.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwFactory, "95B614A2-1A7C-11D3-89C4-006094B99CA3");

class QELIDrwFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwFactory, QELBaseUnknown)
  // Operations named by the drawing factory's implementation; until then they keep their slots.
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
  virtual HRESULT Slot22() = 0;
  virtual HRESULT Slot23() = 0;
  virtual HRESULT Slot24() = 0;
  virtual HRESULT Slot25() = 0;
  virtual HRESULT Slot26() = 0;
  virtual HRESULT Slot27() = 0;
  virtual HRESULT Slot28() = 0;
  virtual HRESULT Slot29() = 0;
  virtual HRESULT Slot30() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwFactory, QELBaseUnknown);
