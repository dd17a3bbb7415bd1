/*
 * Free vectors of the plane, built like the vector of space. The norm uses hypot, and Normalize
 * throws on a null or non-finite length. The cross product is the scalar z of the cross product in
 * space. GetAngleTo combines the cross and dot products into a signed angle.
 */
#include "QELMathVector2D.h"

#include <cmath>
#include <stdexcept>

#include "QELMathConstants.h"

void QELMathVector2D::GetCoord(double& x, double& y) const {
  x = _x;
  y = _y;
}

void QELMathVector2D::SetCoord(double x, double y) {
  _x = x;
  _y = y;
}

double QELMathVector2D::Norm() const { return std::hypot(_x, _y); }

double QELMathVector2D::SquareNorm() const { return _x * _x + _y * _y; }

bool QELMathVector2D::IsNull(double tolerance) const { return Norm() <= tolerance; }

void QELMathVector2D::Normalize() {
  double norm = Norm();
  if (!(norm > QELEpsilon) || !std::isfinite(norm))
    throw std::domain_error("QELMathVector2D::Normalize: a null vector has no direction");
  _x /= norm;
  _y /= norm;
}

double QELMathVector2D::Dot(const QELMathVector2D& o) const { return _x * o._x + _y * o._y; }

// Positive when o lies counter-clockwise of this vector, zero when the two are parallel.
double QELMathVector2D::Cross(const QELMathVector2D& o) const { return _x * o._y - _y * o._x; }

double QELMathVector2D::GetAngleTo(const QELMathVector2D& o) const {
  // A null vector has no angle, so 0 is returned instead.
  if (IsNull(QELEpsilon) || o.IsNull(QELEpsilon)) return 0.0;
  // atan2 gives an angle in [-pi, pi]. For example, (2, 0) to (0, 1) gives cross 2 and dot 0, so
  // pi/2; the reverse gives -pi/2; and (2, 0) to (-2, 0) gives cross 0 and dot -4, so pi.
  return std::atan2(Cross(o), Dot(o));
}

QELMathVector2D QELMathVector2D::operator+(const QELMathVector2D& o) const { return {_x + o._x, _y + o._y}; }

QELMathVector2D QELMathVector2D::operator-(const QELMathVector2D& o) const { return {_x - o._x, _y - o._y}; }

QELMathVector2D QELMathVector2D::operator-() const { return {-_x, -_y}; }

QELMathVector2D QELMathVector2D::operator*(double f) const { return {_x * f, _y * f}; }

bool QELMathVector2D::IsEqual(const QELMathVector2D& o, double tolerance) const {
  return std::fabs(_x - o._x) <= tolerance && std::fabs(_y - o._y) <= tolerance;
}
