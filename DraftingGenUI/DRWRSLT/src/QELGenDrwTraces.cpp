/*
 * Each channel getter builds its trace object on the first call and returns that same object
 * afterwards. The object is never deleted, so the reference stays valid to the end of the program.
 * All channels write to standard error. Only DRWRSLT and DRWERROR put a bracketed prefix on their
 * lines.
 */
#include "QELGenDrwTraces.h"

QELTrace& GenDrwRsltTrace() {
  static QELTrace* trace = new QELTrace("GEN_DRW_RSLT", "", "STDERR", 1024);
  return *trace;
}

QELTrace& GenDrwErrTrace() {
  static QELTrace* trace = new QELTrace("GEN_DRW_ERR", "", "STDERR", 1024);
  return *trace;
}

QELTrace& GenDrwPerfTrace() {
  static QELTrace* trace = new QELTrace("GEN_DRW_PERF", "", "STDERR", 1024);
  return *trace;
}

QELTrace& DrwRsltTrace() {
  static QELTrace* trace = new QELTrace("DRWRSLT", "[DRWRSLT] ", "STDERR", 1024);
  return *trace;
}

QELTrace& DrwErrorTrace() {
  static QELTrace* trace = new QELTrace("DRWERROR", "[DRWERROR] ", "STDERR", 1024);
  return *trace;
}
