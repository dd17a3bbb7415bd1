// Whether a product is shown in its assembly; saved with the product document.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIAsmGraphicProperties, "A74D2E19-8C03-4B6F-95E1-2F7C4A6B3D80");

class QELIAsmGraphicProperties : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIAsmGraphicProperties, QELBaseUnknown)
  // 1 shown (the default), 0 hidden.
  virtual HRESULT GetShowMode(int& shown) = 0;
  // Any non-zero value shows the product, 0 hides it.
  virtual HRESULT SetShowMode(int shown) = 0;
};

QEL_DECLARE_HANDLE(QELIAsmGraphicProperties, QELBaseUnknown);
