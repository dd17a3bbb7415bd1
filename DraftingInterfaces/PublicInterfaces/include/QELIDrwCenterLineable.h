// Declared for the elements a centre line can be put on: 2D circles and lines.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwCenterLineable, "82235A55-929C-0000-0280-030BF0000000");

class QELIDrwCenterLineable : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwCenterLineable, QELBaseUnknown)
  // Operations named by the sketch adapters' implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwCenterLineable, QELBaseUnknown);
