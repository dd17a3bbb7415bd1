/*
 * Points of the plane, built like the point of space. The difference of two points is a
 * QELMathVector2D, a point plus or minus a vector is a point, and distance comes from the norm of
 * the difference vector.
 */
#include "QELMathPoint2D.h"

void QELMathPoint2D::GetCoord(double& x, double& y) const {
  x = _x;
  y = _y;
}

void QELMathPoint2D::SetCoord(double x, double y) {
  _x = x;
  _y = y;
}

double QELMathPoint2D::DistanceTo(const QELMathPoint2D& o) const { return (*this - o).Norm(); }

double QELMathPoint2D::SquareDistanceTo(const QELMathPoint2D& o) const { return (*this - o).SquareNorm(); }

QELMathVector2D QELMathPoint2D::operator-(const QELMathPoint2D& o) const { return {_x - o._x, _y - o._y}; }

QELMathPoint2D QELMathPoint2D::operator+(const QELMathVector2D& v) const { return {_x + v.GetX(), _y + v.GetY()}; }

QELMathPoint2D QELMathPoint2D::operator-(const QELMathVector2D& v) const { return {_x - v.GetX(), _y - v.GetY()}; }

// Euclidean, boundary included: (1, 1) and (4, 5) are 5 apart, so they are equal for any tolerance
// of 5 or more.
bool QELMathPoint2D::IsEqual(const QELMathPoint2D& o, double tolerance) const {
  return DistanceTo(o) <= tolerance;
}
