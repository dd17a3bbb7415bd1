/*
 * Free vectors of space with sums, scaling, dot and cross products. Each compound operator assigns
 * the matching binary result back. Norm uses std::hypot, which avoids overflow and underflow in
 * the squares, while SquareNorm squares directly. Normalize, IsParallel and IsOrthogonal all treat
 * a vector whose norm is not above QELEpsilon as null.
 */
#include "QELMathVector.h"

#include <cmath>
#include <stdexcept>

#include "QELMathConstants.h"

void QELMathVector::GetCoord(double& x, double& y, double& z) const {
  x = _x;
  y = _y;
  z = _z;
}

void QELMathVector::SetCoord(double x, double y, double z) {
  _x = x;
  _y = y;
  _z = z;
}

double QELMathVector::Norm() const { return std::hypot(_x, _y, _z); }

double QELMathVector::SquareNorm() const { return _x * _x + _y * _y + _z * _z; }

bool QELMathVector::IsNull(double tolerance) const { return Norm() <= tolerance; }

void QELMathVector::Normalize() {
  double norm = Norm();
  // The negated comparison also catches a NaN norm, and isfinite catches an infinite one. The
  // coordinates are untouched when the call throws.
  if (!(norm > QELEpsilon) || !std::isfinite(norm))
    throw std::domain_error("QELMathVector::Normalize: a null vector has no direction");
  _x /= norm;
  _y /= norm;
  _z /= norm;
}

bool QELMathVector::IsParallel(const QELMathVector& other, double tolerance) const {
  double n1 = Norm(), n2 = other.Norm();
  // A null vector is reported as neither parallel nor orthogonal to anything.
  if (!(n1 > QELEpsilon) || !(n2 > QELEpsilon)) return false;
  // The ratio is the sine of the angle between the vectors, so their lengths do not matter. For
  // example, (2, 0, 0) and (-5, 0, 0) give a cross product of zero and count as parallel. The test
  // is strict.
  return Cross(other).Norm() / (n1 * n2) < tolerance;
}

bool QELMathVector::IsOrthogonal(const QELMathVector& other, double tolerance) const {
  double n1 = Norm(), n2 = other.Norm();
  if (!(n1 > QELEpsilon) || !(n2 > QELEpsilon)) return false;
  // The ratio is the absolute cosine of the angle between the vectors, compared inclusively.
  return std::fabs(Dot(other)) / (n1 * n2) <= tolerance;
}

double QELMathVector::Dot(const QELMathVector& o) const { return _x * o._x + _y * o._y + _z * o._z; }

QELMathVector QELMathVector::Cross(const QELMathVector& o) const {
  return {_y * o._z - _z * o._y, _z * o._x - _x * o._z, _x * o._y - _y * o._x};
}

QELMathVector QELMathVector::operator+(const QELMathVector& o) const {
  return {_x + o._x, _y + o._y, _z + o._z};
}

QELMathVector QELMathVector::operator-(const QELMathVector& o) const {
  return {_x - o._x, _y - o._y, _z - o._z};
}

QELMathVector QELMathVector::operator-() const { return {-_x, -_y, -_z}; }

QELMathVector QELMathVector::operator*(double f) const { return {_x * f, _y * f, _z * f}; }

QELMathVector& QELMathVector::operator+=(const QELMathVector& o) { return *this = *this + o; }

QELMathVector& QELMathVector::operator-=(const QELMathVector& o) { return *this = *this - o; }

QELMathVector& QELMathVector::operator*=(double f) { return *this = *this * f; }

bool QELMathVector::IsEqual(const QELMathVector& o, double tolerance) const {
  // Per-coordinate test, a box rather than a ball: (0, 0, 0) and (t, t, t) are equal at tolerance
  // t.
  return std::fabs(_x - o._x) <= tolerance && std::fabs(_y - o._y) <= tolerance &&
         std::fabs(_z - o._z) <= tolerance;
}
