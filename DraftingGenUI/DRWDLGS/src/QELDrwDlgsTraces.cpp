/*
 * Trace channel made on first use, then shared by every caller and never freed.
 */
#include "QELDrwDlgsTraces.h"

QELTrace& XDocSubCommandTrace() {
  static QELTrace* trace = new QELTrace("XDocSCTra", "[XDocSCTra]", "STDERR", 1024);
  return *trace;
}
