// Creation by type name: the implementation registered for a late type makes a new
// object of what that type stands for (a compiled feature, a data-block factory).
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELICreateInstance, "1B3A7E50-7C11-11D1-A26C-0000F87546FD");

class QELICreateInstance : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELICreateInstance, QELBaseUnknown)
  // The new object, with one reference for the caller; null when none could be made.
  virtual HRESULT CreateInstance(void** instance) = 0;
};

QEL_DECLARE_HANDLE(QELICreateInstance, QELBaseUnknown);

// The object that the QELICreateInstance implementation of a late type makes, with
// one reference for the caller. E_FAIL when the type has no such implementation or
// it made nothing.
HRESULT QELCreateInstanceOfType(const char* lateType, QELBaseUnknown** instance);
