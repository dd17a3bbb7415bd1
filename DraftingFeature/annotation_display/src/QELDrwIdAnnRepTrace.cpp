/*
 * Provides the IDANNREP trace object shared by the annotation reps.
 */
#include "QELDrwIdAnnRepTrace.h"

QELTrace& IdAnnRepTrace() {
  static QELTrace trace("IDANNREP", "[IDANNREP] ", "STDERR", 1024);
  return trace;
}
