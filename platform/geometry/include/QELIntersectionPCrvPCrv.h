// The intersection of two curves on the same surface, computed in its (u, v): the
// points where they cross or touch, with the parameter of each on both curves, and
// the stretches where they run together (confusions). Lines and circles are
// intersected in closed form; other kinds of curve are refused.
#pragma once

#include <vector>

#include "QELMathPoint2D.h"
#include "QELTypes.h"

class QELPCurve;

class QELIntersectionPCrvPCrv {
 public:
  struct Point {
    double parameter1;  // on the first curve, within its limits
    double parameter2;  // on the second curve, within its limits
    QELMathPoint2D uv;
  };
  // A stretch the two curves share, as parameters of the first curve (start < end).
  struct Confusion {
    double start1;
    double end1;
  };

  // tolerance: distance below which points meet; at or below 0, the first curve's
  // factory resolution (0.001 without a factory).
  QELIntersectionPCrvPCrv(QELPCurve* curve1, QELPCurve* curve2, double tolerance = 0.0);
  QELIntersectionPCrvPCrv(const QELIntersectionPCrvPCrv&) = delete;
  QELIntersectionPCrvPCrv& operator=(const QELIntersectionPCrvPCrv&) = delete;
  ~QELIntersectionPCrvPCrv();

  // Computes the intersection (again on each call): S_OK; E_INVALIDARG for a missing
  // curve; E_NOTIMPL when either curve is neither a line nor a circle. Nothing is
  // found after a failure.
  HRESULT Run();
  double GetTolerance() const { return _tolerance; }
  // Points in increasing parameter on the first curve.
  const std::vector<Point>& GetPoints() const { return _points; }
  const std::vector<Confusion>& GetConfusions() const { return _confusions; }

 private:
  QELPCurve* _curves[2] = {nullptr, nullptr};  // one reference held on each
  double _tolerance = 0.001;
  std::vector<Point> _points;
  std::vector<Confusion> _confusions;
};
