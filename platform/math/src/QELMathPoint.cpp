/*
 * Points of space held as three coordinates. The difference of two points is a QELMathVector, and
 * a point moves by adding or subtracting a vector. Distance and equality both go through the norm
 * of the difference vector.
 */
#include "QELMathPoint.h"

#include <cmath>

void QELMathPoint::GetCoord(double& x, double& y, double& z) const {
  x = _x;
  y = _y;
  z = _z;
}

void QELMathPoint::SetCoord(double x, double y, double z) {
  _x = x;
  _y = y;
  _z = z;
}

double QELMathPoint::DistanceTo(const QELMathPoint& o) const { return (*this - o).Norm(); }

double QELMathPoint::SquareDistanceTo(const QELMathPoint& o) const { return (*this - o).SquareNorm(); }

QELMathVector QELMathPoint::operator-(const QELMathPoint& o) const {
  return {_x - o._x, _y - o._y, _z - o._z};
}

QELMathPoint QELMathPoint::operator+(const QELMathVector& v) const {
  return {_x + v.GetX(), _y + v.GetY(), _z + v.GetZ()};
}

QELMathPoint QELMathPoint::operator-(const QELMathVector& v) const {
  return {_x - v.GetX(), _y - v.GetY(), _z - v.GetZ()};
}

QELMathPoint& QELMathPoint::operator+=(const QELMathVector& v) { return *this = *this + v; }

// Euclidean test with the boundary included: a point exactly tolerance away counts as equal.
// QELMathVector::IsEqual differs, because it bounds each coordinate separately.
bool QELMathPoint::IsEqual(const QELMathPoint& o, double tolerance) const {
  return DistanceTo(o) <= tolerance;
}
