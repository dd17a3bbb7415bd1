// A printable drawing object. Declared for implementations outside the system.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwPrintable, "1EFB2EB0-2B68-11D1-AC6D-0060975414DB");

class QELIDrwPrintable : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwPrintable, QELBaseUnknown)
  virtual HRESULT Print(QELBaseUnknown* printer) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwPrintable, QELBaseUnknown);
