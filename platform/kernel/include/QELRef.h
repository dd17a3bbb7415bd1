// One reference of a platform object owned in scope: released when the owner goes. For
// objects handed out with a reference for the caller, where no interface handle fits.
#pragma once

#include <memory>

#include "QELBaseUnknown.h"

struct QELReleaser {
  void operator()(QELBaseUnknown* object) const {
    if (object) object->Release();
  }
};

template <class T>
using QELRef = std::unique_ptr<T, QELReleaser>;
