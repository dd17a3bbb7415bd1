// Test interface: an item with a number.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIKernelTestItem, "A1B2C3D4-0001-0000-0280-030BF0000000");

// Both methods are pure, so every test component offering this interface implements GetNumber and
// SetNumber.
class QELIKernelTestItem : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIKernelTestItem, QELBaseUnknown)
  virtual int GetNumber() = 0;
  virtual HRESULT SetNumber(int number) = 0;
};

QEL_DECLARE_HANDLE(QELIKernelTestItem, QELBaseUnknown);
