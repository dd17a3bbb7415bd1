// The sketcher's view of one of its curve elements (a line, a circle) as a profile
// piece: where it starts and where it ends, in the sketch's (u, v) coordinates.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELI2DCurve, "3C1D5A90-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELI2DCurve : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELI2DCurve, QELBaseUnknown)
  // point: two doubles. A full circle starts and ends at the same point (angle 0).
  // E_INVALIDARG for a null point; E_FAIL when the element holds no curve.
  virtual HRESULT GetStartPoint(double* point) = 0;
  virtual HRESULT GetEndPoint(double* point) = 0;
};

QEL_DECLARE_HANDLE(QELI2DCurve, QELBaseUnknown);
