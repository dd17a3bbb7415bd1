#include "QELMathLine2D.h"

QELMathLine2D::QELMathLine2D(const QELMathPoint2D& p1, const QELMathPoint2D& p2)
    : _origin(p1), _direction(p2 - p1) {}

QELMathPoint2D QELMathLine2D::Project(const QELMathPoint2D& point) const {
  const QELMathVector2D& d = _direction.AsVector();
  return _origin + d * d.Dot(point - _origin);
}

double QELMathLine2D::DistanceTo(const QELMathPoint2D& point) const {
  return point.DistanceTo(Project(point));
}
