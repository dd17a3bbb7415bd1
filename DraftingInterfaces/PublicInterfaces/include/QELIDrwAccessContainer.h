// Answered by the drawing feature container and the mirror container: hands out the
// other containers of the same document.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwAccessContainer, "DE360B90-2951-11D3-89C5-006094B99CA3");

class QELIDrwAccessContainer : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwAccessContainer, QELBaseUnknown)
  // Operations named by the container access's implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  virtual HRESULT Slot05() = 0;
  virtual HRESULT Slot06() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAccessContainer, QELBaseUnknown);
