// The drawing's light connector to 3D geometry or to a product.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwConnector, "82F20C19-3D12-0000-0280-030BF0000000");

class QELIDrwConnector : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwConnector, QELBaseUnknown)
  // Operations named by the connector's implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  virtual HRESULT Slot05() = 0;
  virtual HRESULT Slot06() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwConnector, QELBaseUnknown);
