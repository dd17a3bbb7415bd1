// The knowledge relation that keeps a view at a gap and an angle from its reference
// view.
#pragma once

#include "QELIWskRelation.h"

QEL_DEFINE_IID(QELIDrwRelation, "7F883BF8-8A68-0000-0280-030BF0000000");

class QELIDrwRelation : public QELIWskRelation {
  QEL_DECLARE_INTERFACE(QELIDrwRelation, QELIWskRelation)
  // Operations named by the view relation's implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  virtual HRESULT Slot05() = 0;
  virtual HRESULT Slot06() = 0;
  virtual HRESULT Slot07() = 0;
  virtual HRESULT Slot08() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwRelation, QELIWskRelation);
