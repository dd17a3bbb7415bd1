// Makes generated shapes by their type name, as the document reader does before giving
// a read shape its saved block.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELEarlyGenShapeCreate : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELICreateInstance: a new shape without container nor block; E_FAIL when none
  // could be made.
  HRESULT CreateInstance(void** instance);
};
