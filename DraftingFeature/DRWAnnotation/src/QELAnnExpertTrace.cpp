#include "QELAnnExpertTrace.h"

#include <stdexcept>

#include "QELDrwError.h"
#include "QELTrace.h"

QELTrace& QELAnnExpertTrace() {
  static QELTrace trace("AnnExpert", "[AnnExpert] ", 0, "STDERR", 1024);
  return trace;
}

void QELAnnExpertRaise(const char* key, int line) {
  (new QELDrwError(key, "DraftingFeatureErrorCatalog", DRW_THROW))
      ->Throw("DraftingFeature/DRWAnnotation/QELAnnExpert", line, nullptr);
  throw std::logic_error("QELDrwError::Throw returned");  // the raising behaviour never returns
}
