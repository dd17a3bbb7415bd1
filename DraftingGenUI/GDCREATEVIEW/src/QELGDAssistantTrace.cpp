/*
 * Gives every caller the same view-creation trace channel, made on first use.
 */
#include "QELGDAssistantTrace.h"

QELTrace& GDAssistantTrace() {
  static QELTrace* trace = new QELTrace("GDASSISTANT2D", "[Drafting View Wizard] ", "STDERR", 1024);
  return *trace;
}
