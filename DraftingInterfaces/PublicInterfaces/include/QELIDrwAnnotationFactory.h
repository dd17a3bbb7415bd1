// The factory of annotation and dress-up features in a view or a detail.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwAnnotationFactory, "879BA428-EAFF-0000-0280-030BF0000000");

class QELIDrwAnnotationFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwAnnotationFactory, QELBaseUnknown)
  // Operations named by the view factory's implementation; until then they keep their slots.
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
};

QEL_DECLARE_HANDLE(QELIDrwAnnotationFactory, QELBaseUnknown);
