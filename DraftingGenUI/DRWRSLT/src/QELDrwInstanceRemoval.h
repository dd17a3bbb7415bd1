// Removal of what a generation instance made in the 3D documents: objects that answer
// LifeCycleObject are removed through it, geometry through its factory. A platform
// error raised by one removal is traced and the removal of the others goes on.
#pragma once

#include "QELVar.h"

class QELDrwInstanceRemoval {
 public:
  // errorText is traced when the removal raises; true when the object was removed.
  static bool Remove(const QELBaseUnknown_var& object, const char* errorText);
};
