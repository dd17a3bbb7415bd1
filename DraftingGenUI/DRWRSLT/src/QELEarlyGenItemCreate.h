// Creation of generated items by type name ("QELEarlyGenItem"): the platform makes
// the items of a document it reads through it.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELEarlyGenItemCreate : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELICreateInstance: a new item without container nor block; E_FAIL when none
  // could be made.
  HRESULT CreateInstance(void** instance);
};
