#include "QELGenDrwTraces.h"

QELTrace& GenDrwRsltTrace() {
  static QELTrace* trace = new QELTrace("GEN_DRW_RSLT", "", "STDERR", 1024);
  return *trace;
}

QELTrace& GenDrwErrTrace() {
  static QELTrace* trace = new QELTrace("GEN_DRW_ERR", "", "STDERR", 1024);
  return *trace;
}
