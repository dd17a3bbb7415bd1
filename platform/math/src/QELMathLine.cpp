/*
 * Builds a line from an origin and a direction made from p2 - p1. Project keeps only the part of
 * point - origin along that direction, and the line-to-line DistanceTo sorts pairs into identical,
 * parallel or secant, skew lines counted as secant.
 */
#include "QELMathLine.h"

#include <cmath>

QELMathLine::QELMathLine(const QELMathPoint& p1, const QELMathPoint& p2)
    : _origin(p1), _direction(p2 - p1) {}

QELMathPoint QELMathLine::Project(const QELMathPoint& point) const {
  return _origin + _direction * _direction.Dot(point - _origin);
}

double QELMathLine::DistanceTo(const QELMathPoint& point) const {
  return point.DistanceTo(Project(point));
}

double QELMathLine::DistanceTo(const QELMathLine& other, int& diagnosis, double tolerance) const {
  // Parallel lines take the distance from other's origin to this line; a distance within tolerance
  // makes them identical.
  if (_direction.IsParallel(other._direction, tolerance)) {
    double distance = DistanceTo(other._origin);
    diagnosis = distance <= tolerance ? Identical : Parallel;
    return distance;
  }
  diagnosis = Secant;
  // For non-parallel lines the common normal gives the gap, which is 0 when they really cross.
  QELMathVector normal = _direction.Cross(other._direction);
  normal.Normalize();
  return std::fabs(normal.Dot(other._origin - _origin));
}
