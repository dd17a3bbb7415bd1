/*
 * Represents an axis-aligned 3D box that starts empty, grows by points or boxes, and answers
 * tolerance-widened overlap and containment tests.
 */
#include "QELMathBox.h"

#include <algorithm>

// Corners may come in any order; (1,5,0) and (3,2,4) give low (1,2,0) and high (3,5,4).
QELMathBox::QELMathBox(const QELMathPoint& low, const QELMathPoint& high) {
  AddInside(low);
  AddInside(high);
}

void QELMathBox::AddInside(const QELMathPoint& p) {
  if (_empty) {
    _low = _high = p;
    _empty = false;
    return;
  }
  _low = QELMathPoint(std::min(_low.GetX(), p.GetX()), std::min(_low.GetY(), p.GetY()),
                      std::min(_low.GetZ(), p.GetZ()));
  _high = QELMathPoint(std::max(_high.GetX(), p.GetX()), std::max(_high.GetY(), p.GetY()),
                       std::max(_high.GetZ(), p.GetZ()));
}

void QELMathBox::AddInside(const QELMathBox& other) {
  if (other._empty) return;
  AddInside(other._low);
  AddInside(other._high);
}

// Bits 0, 1 and 2 of i pick high X, Y and Z, so corner 0 is low and corner 7 is high.
void QELMathBox::GetCorners(QELMathPoint corners[8]) const {
  for (int i = 0; i < 8; ++i)
    corners[i] = QELMathPoint((i & 1) ? _high.GetX() : _low.GetX(),
                              (i & 2) ? _high.GetY() : _low.GetY(),
                              (i & 4) ? _high.GetZ() : _low.GetZ());
}

// An empty box never intersects; the tolerance widens the overlap test on every axis.
bool QELMathBox::IsIntersecting(const QELMathBox& o, double tol) const {
  if (_empty || o._empty) return false;
  return _low.GetX() <= o._high.GetX() + tol && o._low.GetX() <= _high.GetX() + tol &&
         _low.GetY() <= o._high.GetY() + tol && o._low.GetY() <= _high.GetY() + tol &&
         _low.GetZ() <= o._high.GetZ() + tol && o._low.GetZ() <= _high.GetZ() + tol;
}

bool QELMathBox::IsContaining(const QELMathPoint& p, double tol) const {
  if (_empty) return false;
  return p.GetX() >= _low.GetX() - tol && p.GetX() <= _high.GetX() + tol &&
         p.GetY() >= _low.GetY() - tol && p.GetY() <= _high.GetY() + tol &&
         p.GetZ() >= _low.GetZ() - tol && p.GetZ() <= _high.GetZ() + tol;
}

// A box counts as inside when both its corners are; an empty box is never contained.
bool QELMathBox::IsContaining(const QELMathBox& o, double tol) const {
  return !o._empty && IsContaining(o._low, tol) && IsContaining(o._high, tol);
}
