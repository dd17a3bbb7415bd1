// Removal of an object from its document: a container empties itself and leaves its
// parent; a feature leaves its container and father, and its components go with it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(LifeCycleObject, "1B3A7E41-7C11-11D1-A26C-0000F87546FD");

class LifeCycleObject : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(LifeCycleObject, QELBaseUnknown)
  // mode 0: remove; 1: remove during the closing of the document.
  virtual void remove(int mode) = 0;
};

QEL_DECLARE_HANDLE(LifeCycleObject, QELBaseUnknown);
