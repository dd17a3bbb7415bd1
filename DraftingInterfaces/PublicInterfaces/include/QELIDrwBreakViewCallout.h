// The callout of a broken view: its line style and that of its profile.
#pragma once

#include "QELIDrwCallout.h"

QEL_DEFINE_IID(QELIDrwBreakViewCallout, "89546B30-EA0F-11D3-9EE1-00508B5FE4DE");

class QELIDrwBreakViewCallout : public QELIDrwCallout {
  QEL_DECLARE_INTERFACE(QELIDrwBreakViewCallout, QELIDrwCallout)
  // Numbered after the ten of the callout base, whose placeholders they must not redefine.
  // Operations named by the break callout's implementation; until then they keep their slots.
  virtual HRESULT Slot10() = 0;
  virtual HRESULT Slot11() = 0;
  virtual HRESULT Slot12() = 0;
  virtual HRESULT Slot13() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwBreakViewCallout, QELIDrwCallout);
