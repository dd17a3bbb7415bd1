// The callout of a detail view: its profile line style and its start and end arrows.
#pragma once

#include "QELIDrwCallout.h"

QEL_DEFINE_IID(QELIDrwDetailCallout, "81D4BF51-40B9-0000-0280-030BF0000000");

class QELIDrwDetailCallout : public QELIDrwCallout {
  QEL_DECLARE_INTERFACE(QELIDrwDetailCallout, QELIDrwCallout)
  // Numbered after the ten of the callout base, whose placeholders they must not redefine.
  // Operations named by the detail callout's implementation; until then they keep their slots.
  virtual HRESULT Slot10() = 0;
  virtual HRESULT Slot11() = 0;
  virtual HRESULT Slot12() = 0;
  virtual HRESULT Slot13() = 0;
  virtual HRESULT Slot14() = 0;
  virtual HRESULT Slot15() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDetailCallout, QELIDrwCallout);
