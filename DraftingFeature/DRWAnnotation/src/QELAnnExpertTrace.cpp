/*
 * Builds the one shared trace of the dimension experts on first use, and raises their drafting
 * errors from the error catalog.
 */
#include "QELAnnExpertTrace.h"

#include "QELAnnRaise.h"
#include "QELTrace.h"

QELTrace& QELAnnExpertTrace() {
  static QELTrace trace("AnnExpert", "[AnnExpert] ", 0, "STDERR", 1024);
  return trace;
}

void QELAnnExpertRaise(const char* key, int line) {
  QELAnnRaise(key, "DraftingFeatureErrorCatalog", "DraftingFeature/DRWAnnotation/QELAnnExpert",
              line);
}
