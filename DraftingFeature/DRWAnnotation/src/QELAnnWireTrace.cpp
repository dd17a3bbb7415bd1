/*
 * Returns one trace object, created on first use and shared by every caller.
 */
#include "QELAnnWireTrace.h"

#include "QELTrace.h"

QELTrace& QELAnnWireTrace() {
  static QELTrace trace("AnnWire", "[AnnWire] ", 0, "STDERR", 1024);
  return trace;
}
