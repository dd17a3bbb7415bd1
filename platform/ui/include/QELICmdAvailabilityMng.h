// The application frame's question to an object's owner before a command runs on the
// object: may it run? A data extension of the owner's type answers it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELICmdAvailabilityMng, "5B1C0E6A-2F7D-4C1E-9A63-0D4E8F21B7C3");

class QELICmdAvailabilityMng : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELICmdAvailabilityMng, QELBaseUnknown)
  // 1 when the command is available for the object, 0 when it is not.
  virtual int IsCommandAvailable(QELBaseUnknown* object, const char* command) = 0;
};

QEL_DECLARE_HANDLE(QELICmdAvailabilityMng, QELBaseUnknown);
