// What every geometric and topological object answers: its tag in the factory that
// owns it (the factory finds the object again with FindObjectFromTag).
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIVexoObject, "8E2F988A-AD74-4FCE-8541-01F71B8773C2");

class QELIVexoObject : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIVexoObject, QELBaseUnknown)
  virtual ULONG GetPersistentTag() = 0;
};

QEL_DECLARE_HANDLE(QELIVexoObject, QELBaseUnknown);
