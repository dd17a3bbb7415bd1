// A 3x3 matrix of doubles, coefficients addressed by row and column from 1.
#pragma once

#include "QELMathVector.h"

class QELMath3x3Matrix {
 public:
  // The identity.
  QELMath3x3Matrix() = default;
  // Row by row.
  QELMath3x3Matrix(double a11, double a12, double a13, double a21, double a22, double a23,
                   double a31, double a32, double a33);
  // The matrix whose columns are the three vectors.
  QELMath3x3Matrix(const QELMathVector& c1, const QELMathVector& c2, const QELMathVector& c3);

  // Row and column from 1 to 3; outside raises std::out_of_range.
  double GetCoef(int row, int column) const;
  void SetCoef(int row, int column, double value);
  QELMathVector GetColumn(int column) const;

  double Trace() const;
  double Determinant() const;
  QELMath3x3Matrix Transpose() const;
  // Raises std::domain_error for a singular matrix (no inverse to give).
  QELMath3x3Matrix Inverse() const;
  bool IsIdentity(double tolerance = 1.0e-12) const;
  // Orthogonal: its transpose is its inverse (within tolerance).
  bool IsOrthogonal(double tolerance = 1.0e-9) const;

  QELMath3x3Matrix operator*(const QELMath3x3Matrix& other) const;
  QELMathVector operator*(const QELMathVector& v) const;
  bool operator==(const QELMath3x3Matrix& other) const;

 private:
  static int Slot(int row, int column);
  double _a[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};
