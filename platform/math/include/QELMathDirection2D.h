// A direction of the plane: a vector of norm 1. The constructor normalises what it is
// given and refuses a null vector (std::domain_error), as QELMathDirection does in space.
#pragma once

#include "QELMathVector2D.h"

class QELMathDirection2D {
 public:
  // The x axis.
  QELMathDirection2D() = default;
  QELMathDirection2D(double x, double y) : _v(x, y) { _v.Normalize(); }
  explicit QELMathDirection2D(const QELMathVector2D& v) : _v(v) { _v.Normalize(); }

  double GetX() const { return _v.GetX(); }
  double GetY() const { return _v.GetY(); }
  const QELMathVector2D& AsVector() const { return _v; }
  operator const QELMathVector2D&() const { return _v; }

 private:
  QELMathVector2D _v{1.0, 0.0};
};
