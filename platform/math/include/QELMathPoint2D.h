// A point of the plane.
#pragma once

#include "QELMathVector2D.h"

// Default construction gives (0, 0) through the member initialisers below.
class QELMathPoint2D {
 public:
  QELMathPoint2D() = default;
  QELMathPoint2D(double x, double y) : _x(x), _y(y) {}

  double GetX() const { return _x; }
  double GetY() const { return _y; }
  void GetCoord(double& x, double& y) const;
  void SetCoord(double x, double y);

  double DistanceTo(const QELMathPoint2D& other) const;
  double SquareDistanceTo(const QELMathPoint2D& other) const;

  // The vector from other to this point.
  QELMathVector2D operator-(const QELMathPoint2D& other) const;
  QELMathPoint2D operator+(const QELMathVector2D& v) const;
  QELMathPoint2D operator-(const QELMathVector2D& v) const;

  // Defaulted: an exact comparison of _x then _y, with no tolerance; use IsEqual when the
  // coordinates come out of computations.
  bool operator==(const QELMathPoint2D& other) const = default;
  bool IsEqual(const QELMathPoint2D& other, double tolerance) const;

 private:
  double _x = 0.0;
  double _y = 0.0;
};
