// Cuts an object loose from what it was computed from: afterwards it keeps its
// current result as its own data and no longer follows its sources.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIIsolate, "1B3A7E53-7C11-11D1-A26C-0000F87546FD");

class QELIIsolate : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIIsolate, QELBaseUnknown)
  virtual HRESULT Isolate() = 0;
};

QEL_DECLARE_HANDLE(QELIIsolate, QELBaseUnknown);
