/*
 * Prints a failure message for a drafting dimension through a trace made on first use; the object
 * argument is ignored.
 */
#include "QELDrwDimServices.h"

#include "QELTrace.h"

QELTrace& QELDrwDimServices::DimKOTrace() {
  static QELTrace trace("DIMKO", "[DIMKO] ", 0, "STDERR", 1024);
  return trace;
}

void QELDrwDimServices::DumpObjKO(const QELString& message, const QELBaseUnknown_var&) {
  DimKOTrace().TraPrint("              **** KO DrwDim KO **** %s", message.CastToCharPtr());
}
