// The circle view (QELI2DCircle) of a sketch's "2DCircle" elements, read from the
// element's own circle and curve queries (IDMCircle2D, IDMCurve2D).
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELSketch2DCircleExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELI2DCircle
  HRESULT GetCenter(double* centre);
  HRESULT GetRadius(double* radius);
  HRESULT GetStartParam(double* start);
  HRESULT GetEndParam(double* end);

 private:
  HRESULT Circle(double* centre, double* radius);
  HRESULT Range(double* start, double* end);
};
