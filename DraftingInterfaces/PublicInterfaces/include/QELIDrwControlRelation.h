// The knowledge relation that computes a view relation's gap back from the view's
// position.
#pragma once

#include "QELIWskRelation.h"

QEL_DEFINE_IID(QELIDrwControlRelation, "7F883989-2CA1-0000-0280-030BF0000000");

class QELIDrwControlRelation : public QELIWskRelation {
  QEL_DECLARE_INTERFACE(QELIDrwControlRelation, QELIWskRelation)
  // Operations named by the control relation's implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwControlRelation, QELIWskRelation);
