/*
 * Gives one lazily built DRWFEAT trace that writes to STDERR.
 */
#include "QELDrwFeatTrace.h"

QELTrace& DrwFeatTrace() {
  static QELTrace* trace = new QELTrace("DRWFEAT", "[DRWFEAT] ", "STDERR", 1024);
  return *trace;
}
