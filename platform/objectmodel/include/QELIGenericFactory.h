// A factory found by name: it tells whether it makes what a name designates and
// makes it. Property-editor factories are the main users.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIGenericFactory, "0E4B7F41-6A3C-11D1-A26C-0000F87546FD");

class QELIGenericFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIGenericFactory, QELBaseUnknown)
  // 1 when this factory makes what name designates, else 0.
  virtual int Support(const QELUnicodeString& name) = 0;
  // The caller owns the reference returned; null when nothing is made.
  virtual QELBaseUnknown* Create(const QELUnicodeString& name) = 0;
};

QEL_DECLARE_HANDLE(QELIGenericFactory, QELBaseUnknown);
