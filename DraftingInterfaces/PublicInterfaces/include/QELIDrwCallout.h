// The callout common to all kinds, shown in the parent view of a view defined from it:
// visibility mode, defining feature, view name and its two texts.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwCallout, "80187137-6249-0000-0280-020B57000000");

class QELIDrwCallout : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwCallout, QELBaseUnknown)
  // Operations named by the callout's implementation; until then they keep their slots.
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
};

QEL_DECLARE_HANDLE(QELIDrwCallout, QELBaseUnknown);
