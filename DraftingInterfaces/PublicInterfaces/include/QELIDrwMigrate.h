// Declared for implementations outside the system; nothing in the system implements
// or calls it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwMigrate, "82613E72-58D1-0000-0280-030BF0000000");

class QELIDrwMigrate : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwMigrate, QELBaseUnknown)
  // Its name and arguments are free until an implementation needs them.
  virtual HRESULT Slot00() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwMigrate, QELBaseUnknown);
