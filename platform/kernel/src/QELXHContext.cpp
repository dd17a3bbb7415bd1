#include "QELXHContext.h"

#include <utility>

void QELXHContext::Flush() {
  if (_error) std::exchange(_error, nullptr)->Release();
}

void QELXHContext::Keep(QELError* error) {
  Flush();
  // The exception lets go of its own reference as it dies: the frame takes one.
  if (error) error->AddRef();
  _error = error;
}
