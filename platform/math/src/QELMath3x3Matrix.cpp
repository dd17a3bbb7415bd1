/*
 * Holds a 3x3 matrix as nine doubles in row-major order, reached by 1-based row and column through
 * Slot, which raises std::out_of_range outside 1..3. The column constructor scatters its vectors
 * into that row layout, and GetColumn reads them back the same way. Transpose, the products and
 * Inverse work on the flat array directly. Inverse divides the adjugate by the determinant, after
 * a singularity test scaled to the size of the coefficients.
 */
#include "QELMath3x3Matrix.h"

#include <cmath>
#include <stdexcept>
#include <string>

QELMath3x3Matrix::QELMath3x3Matrix(double a11, double a12, double a13, double a21, double a22,
                                   double a23, double a31, double a32, double a33)
    : _a{a11, a12, a13, a21, a22, a23, a31, a32, a33} {}

// Each argument is a column: c1 fills a11, a21 and a31, so the matrix times (1, 0, 0) gives back
// c1.
QELMath3x3Matrix::QELMath3x3Matrix(const QELMathVector& c1, const QELMathVector& c2,
                                   const QELMathVector& c3)
    : _a{c1.GetX(), c2.GetX(), c3.GetX(), c1.GetY(), c2.GetY(), c3.GetY(),
         c1.GetZ(), c2.GetZ(), c3.GetZ()} {}

// Row-major index: (2, 3) gives 1 * 3 + 2 = 5.
int QELMath3x3Matrix::Slot(int row, int column) {
  if (row < 1 || row > 3 || column < 1 || column > 3)
    throw std::out_of_range("QELMath3x3Matrix: coefficient (" + std::to_string(row) + ", " +
                            std::to_string(column) + ") outside 1..3");
  return (row - 1) * 3 + (column - 1);
}

double QELMath3x3Matrix::GetCoef(int row, int column) const { return _a[Slot(row, column)]; }

void QELMath3x3Matrix::SetCoef(int row, int column, double value) { _a[Slot(row, column)] = value; }

QELMathVector QELMath3x3Matrix::GetColumn(int column) const {
  return {GetCoef(1, column), GetCoef(2, column), GetCoef(3, column)};
}

double QELMath3x3Matrix::Trace() const { return _a[0] + _a[4] + _a[8]; }

double QELMath3x3Matrix::Determinant() const {
  // Cofactor expansion along the first row.
  return _a[0] * (_a[4] * _a[8] - _a[5] * _a[7]) - _a[1] * (_a[3] * _a[8] - _a[5] * _a[6]) +
         _a[2] * (_a[3] * _a[7] - _a[4] * _a[6]);
}

QELMath3x3Matrix QELMath3x3Matrix::Transpose() const {
  return {_a[0], _a[3], _a[6], _a[1], _a[4], _a[7], _a[2], _a[5], _a[8]};
}

QELMath3x3Matrix QELMath3x3Matrix::Inverse() const {
  double det = Determinant();
  // Relative to the size of the coefficients, so that a small but regular matrix
  // (a reduction) still inverts.
  double scale = 0.0;
  // scale is the largest absolute coefficient. The determinant is cubic in the coefficients, hence
  // scale cubed. A diagonal of 1e-3 has determinant 1e-9 against a threshold of 1e-23 and inverts.
  // The zero matrix has scale 0 and determinant 0, which fails the strict test and raises.
  for (double c : _a) scale = std::fmax(scale, std::fabs(c));
  // The negated comparison also sends a NaN determinant to the exception, and isfinite catches an
  // infinite one.
  if (!(std::fabs(det) > 1.0e-14 * scale * scale * scale) || !std::isfinite(det))
    throw std::domain_error("QELMath3x3Matrix::Inverse: the matrix is singular");
  const double* a = _a;
  // The adjugate, the transposed cofactors, written out entry by entry: the entry at (1, 2) is the
  // cofactor of a21.
  QELMath3x3Matrix r(a[4] * a[8] - a[5] * a[7], a[2] * a[7] - a[1] * a[8], a[1] * a[5] - a[2] * a[4],
                     a[5] * a[6] - a[3] * a[8], a[0] * a[8] - a[2] * a[6], a[2] * a[3] - a[0] * a[5],
                     a[3] * a[7] - a[4] * a[6], a[1] * a[6] - a[0] * a[7], a[0] * a[4] - a[1] * a[3]);
  for (double& c : r._a) c /= det;
  return r;
}

bool QELMath3x3Matrix::IsIdentity(double tolerance) const {
  // Built once, on the first call; the loop compares slot by slot against this default-constructed
  // matrix.
  static const QELMath3x3Matrix identity;
  for (int i = 0; i < 9; ++i)
    if (std::fabs(_a[i] - identity._a[i]) > tolerance) return false;
  return true;
}

bool QELMath3x3Matrix::IsOrthogonal(double tolerance) const {
  // The entries of M^T M are the dot products of the columns, so it is near the identity when the
  // columns are unit and pairwise orthogonal.
  return (Transpose() * *this).IsIdentity(tolerance);
}

QELMath3x3Matrix QELMath3x3Matrix::operator*(const QELMath3x3Matrix& o) const {
  // The starting value of r does not matter: the loops write all nine slots.
  QELMath3x3Matrix r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      // Row i of this matrix times column j of o.
      for (int k = 0; k < 3; ++k) s += _a[i * 3 + k] * o._a[k * 3 + j];
      r._a[i * 3 + j] = s;
    }
  return r;
}

QELMathVector QELMath3x3Matrix::operator*(const QELMathVector& v) const {
  return {_a[0] * v.GetX() + _a[1] * v.GetY() + _a[2] * v.GetZ(),
          _a[3] * v.GetX() + _a[4] * v.GetY() + _a[5] * v.GetZ(),
          _a[6] * v.GetX() + _a[7] * v.GetY() + _a[8] * v.GetZ()};
}

bool QELMath3x3Matrix::operator==(const QELMath3x3Matrix& o) const {
  for (int i = 0; i < 9; ++i)
    if (_a[i] != o._a[i]) return false;
  return true;
}
