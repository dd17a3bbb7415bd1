// An axis-aligned box of the plane: a low and a high corner, or empty.
#pragma once

#include <algorithm>

#include "QELMathPoint2D.h"

class QELMathBox2D {
 public:
  // The empty box.
  QELMathBox2D() = default;
  // The box of the two corners as given, not empty; the corners are not reordered.
  QELMathBox2D(const QELMathPoint2D& low, const QELMathPoint2D& high)
      : _low(low), _high(high), _empty(false) {}

  bool IsEmpty() const { return _empty; }
  const QELMathPoint2D& GetLow() const { return _low; }
  const QELMathPoint2D& GetHigh() const { return _high; }

  // Widens the box so that it holds the point; an empty box becomes the point.
  void AddInside(const QELMathPoint2D& point) {
    if (_empty) {
      _low = _high = point;
      _empty = false;
      return;
    }
    _low.SetCoord(std::min(_low.GetX(), point.GetX()), std::min(_low.GetY(), point.GetY()));
    _high.SetCoord(std::max(_high.GetX(), point.GetX()), std::max(_high.GetY(), point.GetY()));
  }
  // Widens the box so that it holds the other; an empty other changes nothing.
  void AddInside(const QELMathBox2D& other) {
    if (other._empty) return;
    AddInside(other._low);
    AddInside(other._high);
  }

 private:
  QELMathPoint2D _low;
  QELMathPoint2D _high;
  bool _empty = true;
};
