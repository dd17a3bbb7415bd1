// A handle on a 2D curve on a surface (a line, circle, ellipse or spline a projection
// gives): it holds one reference on a QELPCurve, or nothing when the object it is
// built from is not one.
#pragma once

#include "QELPCurve.h"
#include "QELTopologyHandles.h"

class QELPCurve_var : public QELTopHandle<QELPCurve> {
 public:
  using QELTopHandle<QELPCurve>::QELTopHandle;
};
