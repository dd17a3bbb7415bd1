// A direction of 3D space: a vector of norm 1. Every constructor and setter
// normalises what it is given and refuses a null vector (std::domain_error), so a
// direction can always be trusted to be unit.
#pragma once

#include "QELMathVector.h"

class QELMathDirection {
 public:
  // The x axis.
  QELMathDirection() = default;
  QELMathDirection(double x, double y, double z);
  explicit QELMathDirection(const QELMathVector& v);

  double GetX() const { return _v.GetX(); }
  double GetY() const { return _v.GetY(); }
  double GetZ() const { return _v.GetZ(); }
  void GetCoord(double& x, double& y, double& z) const { _v.GetCoord(x, y, z); }
  void SetCoord(double x, double y, double z);

  const QELMathVector& AsVector() const { return _v; }
  operator const QELMathVector&() const { return _v; }

  QELMathDirection operator-() const;
  double Dot(const QELMathVector& other) const { return _v.Dot(other); }
  QELMathVector Cross(const QELMathVector& other) const { return _v.Cross(other); }
  QELMathVector operator*(double factor) const { return _v * factor; }
  friend QELMathVector operator*(double factor, const QELMathDirection& d) { return d._v * factor; }

  bool IsParallel(const QELMathVector& other, double tolerance = 1.0e-9) const {
    return _v.IsParallel(other, tolerance);
  }
  bool IsOrthogonal(const QELMathVector& other, double tolerance = 1.0e-9) const {
    return _v.IsOrthogonal(other, tolerance);
  }

  bool operator==(const QELMathDirection& other) const = default;
  bool IsEqual(const QELMathDirection& other, double tolerance) const {
    return _v.IsEqual(other._v, tolerance);
  }

 private:
  QELMathVector _v{1.0, 0.0, 0.0};
};
