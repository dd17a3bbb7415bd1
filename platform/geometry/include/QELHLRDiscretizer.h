// Turns a hidden-line curve into points, with a chordal deviation (sag) bound: lines
// give their two ends, other curves as many points as the sag asks, ends included.
#pragma once

#include <vector>

#include "QELMathPoint.h"
#include "QELMathPoint2D.h"

class QELHLRCurve;

class QELHLRDiscretizer {
 public:
  explicit QELHLRDiscretizer(double sag = 0.1);
  void SetSag(double sag);
  double GetSag() const { return _sag; }

  // Points of curve from start to end (start may be above end: the points then run
  // backwards). Answers the number of points; 0 (points emptied) for a null curve.
  int Discretize(const QELHLRCurve* curve, double start, double end,
                 std::vector<QELMathPoint>& points) const;
  // The same in view-plane coordinates (see QELHLRCurve::Eval2D).
  int Discretize(const QELHLRCurve* curve, double start, double end,
                 std::vector<QELMathPoint2D>& points) const;

 private:
  double _sag = 0.1;
};
