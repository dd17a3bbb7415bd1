// Initialisation of documents and containers, and access to a document's root
// container.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELInit, "1B3A7E42-7C11-11D1-A26C-0000F87546FD");

class QELInit : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELInit, QELBaseUnknown)
  virtual void Init(int destroyExistingData) = 0;
  // The root container asked for an interface by name, with a reference; null if none.
  virtual QELBaseUnknown* GetRootContainer(const char* interfaceName) = 0;
};

QEL_DECLARE_HANDLE(QELInit, QELBaseUnknown);
