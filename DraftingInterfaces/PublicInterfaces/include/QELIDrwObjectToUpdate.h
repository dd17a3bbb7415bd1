// An element that, when it changes, wants another feature updated in its place.
#pragma once

#include "QELInterface.h"

class QELISpecObject_var;

QEL_DEFINE_IID(QELIDrwObjectToUpdate, "82C62277-3DBB-0000-0280-030BF0000000");

class QELIDrwObjectToUpdate : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwObjectToUpdate, QELBaseUnknown)
  // Empty when there is none.
  virtual QELISpecObject_var GetObjectToUpdate() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwObjectToUpdate, QELBaseUnknown);
