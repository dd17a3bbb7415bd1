// The lock of a view.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwLock, "57E23BAE-D0BD-11D2-910E-0060941983D1");

class QELIDrwLock : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwLock, QELBaseUnknown)
  virtual HRESULT SetLock(int locked, const char* context) = 0;
  // GetLock hands the state back through its int reference, since the return value carries the
  // HRESULT; both calls also take a context string.
  virtual HRESULT GetLock(int& locked, const char* context) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwLock, QELBaseUnknown);
