/*
 * Raises a drafting error; if Throw ever returned, a logic_error keeps this function from
 * returning.
 */
#include "QELAnnRaise.h"

#include <stdexcept>

#include "QELDrwError.h"

void QELAnnRaise(const char* key, const char* catalog, const char* source, int line) {
  (new QELDrwError(key, catalog, DRW_THROW))->Throw(source, line, nullptr);
  throw std::logic_error("QELDrwError::Throw returned");  // the raising behaviour never returns
}
