/*
 * Gives the single factory trace, tagged DRWFACT and written to STDERR, built on first use.
 */
#include "QELDrwFactTrace.h"

QELTrace& DrwFactTrace() {
  static QELTrace trace("DRWFACT", "[DRWFACT] ", "STDERR", 1024);
  return trace;
}
