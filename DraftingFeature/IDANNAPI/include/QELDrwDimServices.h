// Services of the dimension model that the annotation expert calls: the report of a
// dimension computation that could not complete.
#pragma once

#include "QELBaseUnknown.h"
#include "QELString.h"
#include "QELVar.h"

class QELTrace;

class QELDrwDimServices {
 public:
  // Writes the failure message to the "DIMKO" trace, behind a marker line that makes
  // failed computations easy to find. The object is accepted for the caller's record and
  // not used. Never fails.
  static void DumpObjKO(const QELString& message, const QELBaseUnknown_var& object);
  // The trace the failures go to.
  static QELTrace& DimKOTrace();
};
