// The platform's list of pointers: positions from 1, the pointed objects not owned.
// Pointers to platform objects compare by identity (see QELListVal), others by address.
#pragma once

#include "QELListVal.h"

template <class T>
class QELListPtr : public QELListVal<T*> {
 public:
  using QELListVal<T*>::QELListVal;
};
