// A point of 3D space.
#pragma once

#include "QELMathVector.h"

// Default construction gives the origin (0, 0, 0) through the member initialisers below.
class QELMathPoint {
 public:
  QELMathPoint() = default;
  QELMathPoint(double x, double y, double z) : _x(x), _y(y), _z(z) {}

  double GetX() const { return _x; }
  double GetY() const { return _y; }
  double GetZ() const { return _z; }
  void GetCoord(double& x, double& y, double& z) const;
  void SetCoord(double x, double y, double z);

  double DistanceTo(const QELMathPoint& other) const;
  double SquareDistanceTo(const QELMathPoint& other) const;

  // The vector from other to this point.
  QELMathVector operator-(const QELMathPoint& other) const;
  QELMathPoint operator+(const QELMathVector& v) const;
  QELMathPoint operator-(const QELMathVector& v) const;
  QELMathPoint& operator+=(const QELMathVector& v);

  // Defaulted, so it compares _x, _y and _z exactly, with no tolerance; IsEqual is the tolerant
  // test for values that went through rounding.
  bool operator==(const QELMathPoint& other) const = default;
  // Closer to other than tolerance.
  bool IsEqual(const QELMathPoint& other, double tolerance) const;

 private:
  double _x = 0.0;
  double _y = 0.0;
  double _z = 0.0;
};
