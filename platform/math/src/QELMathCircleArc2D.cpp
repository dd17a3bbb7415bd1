#include "QELMathCircleArc2D.h"

#include <cmath>
#include <stdexcept>

#include "QELMathConstants.h"

namespace {

double AngleOf(const QELMathVector2D& v) { return std::atan2(v.GetY(), v.GetX()); }

// The angle in [0, 2pi) that turns counter-clockwise from one angle to another.
double CounterClockwise(double from, double to) {
  double a = std::fmod(to - from, 2.0 * QELPI);
  return a < 0.0 ? a + 2.0 * QELPI : a;
}

}  // namespace

QELMathCircleArc2D::QELMathCircleArc2D(const QELMathPoint2D& p1, const QELMathPoint2D& p2,
                                       const QELMathPoint2D& p3) {
  const QELMathVector2D a = p2 - p1;
  const QELMathVector2D b = p3 - p1;
  if (b.Norm() <= QELEpsilon) {  // back to the start: the circle on the diameter p1 p2
    if (a.Norm() <= QELEpsilon) throw std::domain_error("no circle through one point");
    _center = p1 + a * 0.5;
    _radius = a.Norm() * 0.5;
    _startAngle = AngleOf(p1 - _center);
    _sweep = 2.0 * QELPI;
    return;
  }
  const double cross = a.Cross(b);
  if (std::fabs(cross) <= QELEpsilon * a.Norm() * b.Norm() || a.Norm() <= QELEpsilon)
    throw std::domain_error("no circle through aligned points");
  // Circumcentre relative to p1.
  const double aa = a.SquareNorm(), bb = b.SquareNorm();
  const QELMathVector2D c((b.GetY() * aa - a.GetY() * bb) / (2.0 * cross),
                          (a.GetX() * bb - b.GetX() * aa) / (2.0 * cross));
  _center = p1 + c;
  _radius = c.Norm();
  _startAngle = AngleOf(p1 - _center);
  const double toEnd = CounterClockwise(_startAngle, AngleOf(p3 - _center));
  // Turning left from p1 to p3 through p2 means counter-clockwise.
  _sweep = cross > 0.0 ? toEnd : toEnd - 2.0 * QELPI;
}

QELMathPoint2D QELMathCircleArc2D::PointAtAngle(double angle) const {
  return _center + QELMathVector2D(_radius * std::cos(angle), _radius * std::sin(angle));
}

bool QELMathCircleArc2D::Contains(const QELMathPoint2D& point, double tolerance) const {
  const QELMathVector2D v = point - _center;
  if (std::fabs(v.Norm() - _radius) > tolerance) return false;
  if (v.Norm() <= tolerance) return true;  // a circle of no radius
  const double angle = AngleOf(v);
  const double along =
      _sweep >= 0.0 ? CounterClockwise(_startAngle, angle) : CounterClockwise(angle, _startAngle);
  const double allowance = _radius > 0.0 ? tolerance / _radius : 0.0;
  return along <= std::fabs(_sweep) + allowance || along >= 2.0 * QELPI - allowance;
}
