// The scripting face of how a view is generated from its 3D document: orientation,
// projection, update and breaks. Only declared here; the application implements it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIAGenerativeViewBehavior, "E851D3EC-3412-11D1-A264-0000F87546A1");

class QELIAGenerativeViewBehavior : public QELBaseDispatch {
  QEL_DECLARE_INTERFACE(QELIAGenerativeViewBehavior, QELBaseDispatch)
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
  virtual HRESULT Slot19() = 0;
  virtual HRESULT Slot20() = 0;
  virtual HRESULT Slot21() = 0;
};

QEL_DECLARE_HANDLE(QELIAGenerativeViewBehavior, QELBaseDispatch);
