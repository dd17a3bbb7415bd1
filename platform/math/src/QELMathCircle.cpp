/*
 * Places a circle of the given radius on the plane through its centre: EvalPoint maps an angle to
 * centre + r cos u + r sin v, and GetParam reads the angle back from the plane parameters.
 */
#include "QELMathCircle.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

QELMathCircle::QELMathCircle(const QELMathPoint& center, const QELMathDirection& u,
                             const QELMathDirection& v, double radius)
    : _plane(center, u, v), _radius(radius) {
  if (radius < 0.0) throw std::invalid_argument("negative circle radius");
}

QELMathPoint QELMathCircle::EvalPoint(double angle) const {
  return _plane.EvalPoint(_radius * std::cos(angle), _radius * std::sin(angle));
}

double QELMathCircle::GetParam(const QELMathPoint& point) const {
  double u = 0.0, v = 0.0;
  _plane.GetParams(point, u, v);
  // The centre has no angle and gets 0; other points get an angle in [0, 2pi).
  if (u == 0.0 && v == 0.0) return 0.0;
  double angle = std::atan2(v, u);
  return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}
