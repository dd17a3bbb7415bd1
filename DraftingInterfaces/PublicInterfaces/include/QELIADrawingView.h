// The scripting face of a drawing view: its place, angle, scale, generative behaviour
// and activation. Only declared here; the application implements it.
#pragma once

#include "QELIABase.h"

QEL_DEFINE_IID(QELIADrawingView, "D11EB5C8-340D-11D1-A264-0000F87546A1");

class QELIADrawingView : public QELIABase {
  QEL_DECLARE_INTERFACE(QELIADrawingView, QELIABase)
  // Operations named by the application's scripting definitions; until then they keep their slots.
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
  // Makes the view the active one.
  virtual HRESULT Activate() = 0;
};

QEL_DECLARE_HANDLE(QELIADrawingView, QELIABase);
