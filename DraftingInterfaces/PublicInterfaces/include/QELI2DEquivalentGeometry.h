// The plain 2D geometry that stands for a drawing element: its curve itself, or a
// copy of it that the caller may change.
#pragma once

#include "QELInterface.h"

class QELGeometry;

QEL_DEFINE_IID(QELI2DEquivalentGeometry, "5E0C2B7A-91D4-4C3E-8F62-2A7D0B9C4E15");

class QELI2DEquivalentGeometry : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELI2DEquivalentGeometry, QELBaseUnknown)
  // With duplicate non-zero, geometry receives a copy made in the curve's factory
  // and duplicated is 1; otherwise the curve itself and 0. geometry holds one
  // reference for the caller. E_FAIL when the element has no curve or it cannot be
  // copied; E_INVALIDARG for a null output.
  virtual HRESULT GetEquivalentGeometry(int duplicate, QELGeometry** geometry, int* duplicated) = 0;
};

QEL_DECLARE_HANDLE(QELI2DEquivalentGeometry, QELBaseUnknown);
