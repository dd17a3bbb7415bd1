// The 2D placement of an object inside the object that owns it on a path, read
// from every item when a path is composed. A light interface: no handle.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIInPlace2D, "E3600EAE-04AF-11D3-B7F0-0008C70FC9DC");

class QELIInPlace2D {
  QEL_DECLARE_LIGHT_INTERFACE(QELIInPlace2D)
  // The six coefficients of a 2D affine transformation; the identity is 1, 0, 0, 1, 0, 0.
  virtual HRESULT GetPlacement(double coefficients[6]) = 0;
};
