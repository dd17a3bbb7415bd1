// Restoring a knowledge relation after its parameters were copied or reloaded.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIParmRestore, "0E4B7F40-6A3C-11D1-A26C-0000F87546FD");

class QELIParmRestore : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIParmRestore, QELBaseUnknown)
  // Re-attaches the relation to its parameters and recomputes its output: S_OK when
  // the output was computed, E_FAIL (the relation left attached) when it could not be.
  virtual HRESULT Restore() = 0;
};

QEL_DECLARE_HANDLE(QELIParmRestore, QELBaseUnknown);
