// A path object: an element reached through a path, the element first and its
// owners after it. A light interface: callers ask for it and release it.
#pragma once

#include "QELInterface.h"

class QELIUnknownList;

QEL_DEFINE_IID(QELIPathObject, "F08C2886-64FB-11D3-B7FE-0008C70FC9DC");

class QELIPathObject {
  QEL_DECLARE_LIGHT_INTERFACE(QELIPathObject)
  // *path gets the list with a reference for the caller; E_FAIL and null without a path.
  virtual HRESULT GetPath(QELIUnknownList** path) = 0;
};
