/*
 * Stores an affine frame as twelve doubles: the first, second and third axis vectors in slots 0-2,
 * 3-5 and 6-8 and the origin in 9-11. Read column by column, they form the top three rows of a 4x4
 * homogeneous matrix. The constructors, setters and SetValues all write this one array. GetCoef
 * reads it as a 4x4 matrix whose bottom row is (0, 0, 0, 1), and Apply maps a point to origin + x
 * first + y second + z third.
 */
#include "QEL4x4Matrix.h"

#include <cmath>
#include <stdexcept>

namespace {
// The identity frame in the same slot layout: unit axes along x, y and z, with the origin at 0.
constexpr double Identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
}

QEL4x4Matrix::QEL4x4Matrix(const QELMathVector& first, const QELMathVector& second,
                           const QELMathVector& third, const QELMathPoint& origin) {
  SetFirstAxis(first);
  SetSecondAxis(second);
  SetThirdAxis(third);
  SetOrigin(origin);
}

QEL4x4Matrix::QEL4x4Matrix(const double values[12]) { SetValues(values); }

void QEL4x4Matrix::GetValues(double values[12]) const {
  // A null pointer raises before any slot is touched; otherwise the buffer must hold 12 doubles.
  if (!values) throw std::invalid_argument("QEL4x4Matrix::GetValues: null buffer");
  for (int k = 0; k < 12; ++k) values[k] = _v[k];
}

void QEL4x4Matrix::SetValues(const double values[12]) {
  if (!values) throw std::invalid_argument("QEL4x4Matrix::SetValues: null buffer");
  for (int k = 0; k < 12; ++k) _v[k] = values[k];
}

QELMathVector QEL4x4Matrix::GetFirstAxis() const { return {_v[0], _v[1], _v[2]}; }
QELMathVector QEL4x4Matrix::GetSecondAxis() const { return {_v[3], _v[4], _v[5]}; }
QELMathVector QEL4x4Matrix::GetThirdAxis() const { return {_v[6], _v[7], _v[8]}; }
QELMathPoint QEL4x4Matrix::GetOrigin() const { return {_v[9], _v[10], _v[11]}; }

void QEL4x4Matrix::SetFirstAxis(const QELMathVector& a) {
  _v[0] = a.GetX(), _v[1] = a.GetY(), _v[2] = a.GetZ();
}
void QEL4x4Matrix::SetSecondAxis(const QELMathVector& a) {
  _v[3] = a.GetX(), _v[4] = a.GetY(), _v[5] = a.GetZ();
}
void QEL4x4Matrix::SetThirdAxis(const QELMathVector& a) {
  _v[6] = a.GetX(), _v[7] = a.GetY(), _v[8] = a.GetZ();
}
void QEL4x4Matrix::SetOrigin(const QELMathPoint& o) {
  _v[9] = o.GetX(), _v[10] = o.GetY(), _v[11] = o.GetZ();
}

double QEL4x4Matrix::GetCoef(int row, int column) const {
  if (row < 1 || row > 4 || column < 1 || column > 4)
    throw std::out_of_range("QEL4x4Matrix::GetCoef");
  // Row 4 is implicit. Otherwise column c is the c-th stored block, so GetCoef(2, 4) reads _v[9 +
  // 1] = _v[10], the origin's y.
  if (row == 4) return column == 4 ? 1.0 : 0.0;
  return _v[(column - 1) * 3 + (row - 1)];
}

// Maps plane coordinates into the frame as origin + x first axis + y second axis; the third axis
// plays no part.
QELMathPoint QEL4x4Matrix::Apply2D(double x, double y) const {
  return {_v[9] + x * _v[0] + y * _v[3], _v[10] + x * _v[1] + y * _v[4],
          _v[11] + x * _v[2] + y * _v[5]};
}

QELMathPoint QEL4x4Matrix::Apply(const QELMathPoint& p) const {
  const double x = p.GetX(), y = p.GetY(), z = p.GetZ();
  return {_v[9] + x * _v[0] + y * _v[3] + z * _v[6], _v[10] + x * _v[1] + y * _v[4] + z * _v[7],
          _v[11] + x * _v[2] + y * _v[5] + z * _v[8]};
}

bool QEL4x4Matrix::IsIdentity(double tolerance) const {
  for (int k = 0; k < 12; ++k)
    if (!(std::fabs(_v[k] - Identity[k]) <= tolerance)) return false;
  return true;
}

bool QEL4x4Matrix::operator==(const QEL4x4Matrix& other) const {
  // Exact slot-by-slot comparison; a NaN slot makes a matrix unequal even to itself.
  for (int k = 0; k < 12; ++k)
    if (_v[k] != other._v[k]) return false;
  return true;
}
