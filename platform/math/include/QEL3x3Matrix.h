// A 3x3 matrix in single precision, shared by reference count: the form in which the
// visualisation takes a 2D placement (homogeneous: linear part in the first two
// columns, translation in the third). Made with a count of one; the last Release
// deletes it.
#pragma once

#include <atomic>
#include <stdexcept>

class QEL3x3Matrix {
 public:
  // The identity.
  QEL3x3Matrix() = default;
  // The matrix whose columns are c1, c2 and c3 (three floats each).
  QEL3x3Matrix(const float c1[3], const float c2[3], const float c3[3]) {
    for (int row = 0; row < 3; ++row) {
      _a[row][0] = c1[row];
      _a[row][1] = c2[row];
      _a[row][2] = c3[row];
    }
  }
  QEL3x3Matrix(const QEL3x3Matrix&) = delete;
  QEL3x3Matrix& operator=(const QEL3x3Matrix&) = delete;

  // A new matrix (count one) with the same coefficients.
  QEL3x3Matrix* Clone() const {
    QEL3x3Matrix* copy = new QEL3x3Matrix;
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) copy->_a[row][column] = _a[row][column];
    return copy;
  }

  unsigned long AddRef() { return ++_count; }
  unsigned long Release() {
    unsigned long left = --_count;
    if (left == 0) delete this;
    return left;
  }
  unsigned long GetRefCount() const { return _count; }

  // Row and column from 1 to 3; outside raises std::out_of_range.
  float GetCoef(int row, int column) const {
    if (row < 1 || row > 3 || column < 1 || column > 3) throw std::out_of_range("QEL3x3Matrix::GetCoef");
    return _a[row - 1][column - 1];
  }

 private:
  ~QEL3x3Matrix() = default;

  float _a[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  std::atomic<unsigned long> _count{1};
};
