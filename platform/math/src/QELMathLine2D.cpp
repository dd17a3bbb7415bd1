/*
 * Builds a plane line from an origin and a direction made from p2 - p1. Project and DistanceTo
 * work from the component along the direction, and Intersect solves for the crossing point with 2D
 * cross products.
 */
#include "QELMathLine2D.h"

#include <cmath>

QELMathLine2D::QELMathLine2D(const QELMathPoint2D& p1, const QELMathPoint2D& p2)
    : _origin(p1), _direction(p2 - p1) {}

QELMathPoint2D QELMathLine2D::Project(const QELMathPoint2D& point) const {
  const QELMathVector2D& d = _direction.AsVector();
  return _origin + d * d.Dot(point - _origin);
}

double QELMathLine2D::DistanceTo(const QELMathPoint2D& point) const {
  return point.DistanceTo(Project(point));
}

bool QELMathLine2D::Intersect(const QELMathLine2D& other, QELMathPoint2D& point,
                              double tolerance) const {
  const QELMathVector2D& d = _direction.AsVector();
  const QELMathVector2D& e = other._direction.AsVector();
  const double cross = d.Cross(e);
  // Near-parallel lines report no point, coincident ones included. Example: d = (1, 0) from (0, 0)
  // and e = (0, 1) from (2, 3) give (2, 3) x e = 2 and d x e = 1, so the point is (2, 0).
  if (std::fabs(cross) < tolerance) return false;
  // origin + s d = other.origin + u e, solved for s by crossing with e.
  point = _origin + d * ((other._origin - _origin).Cross(e) / cross);
  return true;
}
