// Makes the path object of an element reached through a path. Asked of the element
// itself, whose late type picks the factory. A light interface: no handle.
#pragma once

#include "QELIPathObject.h"

QEL_DEFINE_IID(QELIPathObjectFactory, "9FCEB2A2-2012-11D3-B7F3-0008C70FC9DC");

class QELIPathObjectFactory {
  QEL_DECLARE_LIGHT_INTERFACE(QELIPathObjectFactory)
  // path: item 0 the element, then its owners. Success even when nothing was made:
  // callers start with a null *pathObject and test it; a made one carries their reference.
  virtual HRESULT CreatePathObject(QELIUnknownList* path, QELIPathObject** pathObject) = 0;
};
