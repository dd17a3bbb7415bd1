// A 2D-to-3D placement: three axis vectors and an origin, the form in which a legacy
// annotation representation hands the Elder annotation engine (tcvco3) where its 2D
// drawing stands in space. As a 4x4 homogeneous matrix the axes are columns 1 to 3,
// the origin column 4, and row 4 is (0, 0, 0, 1). The identity by default. A plain
// value: copies are independent.
#pragma once

#include "QELMathPoint.h"
#include "QELMathVector.h"

class QEL4x4Matrix {
 public:
  // The identity: axes (1, 0, 0), (0, 1, 0), (0, 0, 1), origin (0, 0, 0).
  QEL4x4Matrix() = default;
  QEL4x4Matrix(const QELMathVector& first, const QELMathVector& second, const QELMathVector& third,
               const QELMathPoint& origin);
  // The 12 doubles: first axis x y z, second axis x y z, third axis x y z, origin x y z.
  explicit QEL4x4Matrix(const double values[12]);

  // The 12 doubles in the order above (what tcvco3 takes after its mode and flag).
  void GetValues(double values[12]) const;
  void SetValues(const double values[12]);

  QELMathVector GetFirstAxis() const;
  QELMathVector GetSecondAxis() const;
  QELMathVector GetThirdAxis() const;
  QELMathPoint GetOrigin() const;
  void SetFirstAxis(const QELMathVector& axis);
  void SetSecondAxis(const QELMathVector& axis);
  void SetThirdAxis(const QELMathVector& axis);
  void SetOrigin(const QELMathPoint& origin);

  // Coefficient at row and column from 1 to 4 of the homogeneous form; outside raises
  // std::out_of_range.
  double GetCoef(int row, int column) const;

  // The 3D point of a 2D point (x, y) of the drawing: origin + x first + y second.
  QELMathPoint Apply2D(double x, double y) const;
  // The 3D point of a 3D point: origin + x first + y second + z third.
  QELMathPoint Apply(const QELMathPoint& point) const;

  // Every coefficient within tolerance of the identity's.
  bool IsIdentity(double tolerance = 0.0) const;
  bool operator==(const QEL4x4Matrix& other) const;
  bool operator!=(const QEL4x4Matrix& other) const { return !(*this == other); }

 private:
  double _v[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
};
