// The profile view (QELI2DCurve) of a sketch's curve elements, lines and circles: their
// end points, as the element's 2D curve query (IDMCurve2D) gives them.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELSketch2DCurve : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELI2DCurve
  HRESULT GetStartPoint(double* point);
  HRESULT GetEndPoint(double* point);

 private:
  // Both end points (two doubles each) of the element this extends.
  HRESULT EndPoints(double* start, double* end);
};
