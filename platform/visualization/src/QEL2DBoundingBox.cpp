/*
 * Keeps an axis-aligned box as four floats plus an empty flag, and grows it by points or by other
 * boxes. Values enter only through SetParameters or AddPoint, which reject non-finite numbers. A
 * non-empty box built this way therefore has finite bounds, each minimum at or below its maximum.
 */
#include "QEL2DBoundingBox.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

QEL2DBoundingBox::QEL2DBoundingBox(float xmin, float xmax, float ymin, float ymax) {
  SetParameters(xmin, xmax, ymin, ymax);
}

void QEL2DBoundingBox::GetParameters(float& xmin, float& xmax, float& ymin, float& ymax) const {
  xmin = _xmin;
  xmax = _xmax;
  ymin = _ymin;
  ymax = _ymax;
}

void QEL2DBoundingBox::SetParameters(float xmin, float xmax, float ymin, float ymax) {
  for (float value : {xmin, xmax, ymin, ymax})
    if (!std::isfinite(value))
      throw std::invalid_argument("QEL2DBoundingBox: a parameter is not finite");
  // A flat box (minimum equal to maximum) is allowed. SetParameters also clears the empty flag.
  if (xmin > xmax || ymin > ymax)
    throw std::invalid_argument("QEL2DBoundingBox: a minimum lies above its maximum");
  _xmin = xmin;
  _xmax = xmax;
  _ymin = ymin;
  _ymax = ymax;
  _empty = false;
}

void QEL2DBoundingBox::AddPoint(float x, float y) {
  if (_empty) {
    // The first point on an empty box makes a point box, and goes through SetParameters'
    // finiteness check.
    SetParameters(x, x, y, y);
    return;
  }
  if (!std::isfinite(x) || !std::isfinite(y))
    throw std::invalid_argument("QEL2DBoundingBox: a point is not finite");
  // For example, an empty box given (2, 5) and then (-1, 7) spans x from -1 to 2 and y from 5 to
  // 7.
  _xmin = std::min(_xmin, x);
  _xmax = std::max(_xmax, x);
  _ymin = std::min(_ymin, y);
  _ymax = std::max(_ymax, y);
}

QEL2DBoundingBox& QEL2DBoundingBox::operator+=(const QEL2DBoundingBox& other) {
  if (other._empty) return *this;
  // Adding the other box's low and high corners is enough to cover it, since its minimums lie at
  // or below its maximums.
  AddPoint(other._xmin, other._ymin);
  AddPoint(other._xmax, other._ymax);
  return *this;
}
