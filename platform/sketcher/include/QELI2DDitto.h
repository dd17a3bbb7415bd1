// An instance of a 2D detail placed in a sketch. A light interface: callers query it
// by identifier and release the pointer they get.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELI2DDitto, "3C1D5A63-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELI2DDitto {
  QEL_DECLARE_LIGHT_INTERFACE(QELI2DDitto)
  // *out receives the detail this instance places, as the asked interface, with a
  // reference; E_FAIL (and null) when the instance has no detail.
  virtual HRESULT GetDetail(const IID& iid, void** out) = 0;
  // The placement: a, b, c, d of the linear part (x' = a x + c y, y' = b x + d y), then
  // the translation.
  virtual HRESULT SetTransformation(const double* coefficients) = 0;
  virtual HRESULT GetTransformation(double* coefficients) = 0;
};
