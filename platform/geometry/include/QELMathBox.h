// An axis-aligned 3D box; empty until a point or a box is added.
#pragma once

#include "QELMathPoint.h"

class QELMathBox {
 public:
  QELMathBox() = default;
  QELMathBox(const QELMathPoint& low, const QELMathPoint& high);

  bool IsEmpty() const { return _empty; }
  void SetToEmpty() { _empty = true; }
  void AddInside(const QELMathPoint& point);
  void AddInside(const QELMathBox& other);
  // Low and high corners; both the origin when empty.
  const QELMathPoint& GetLow() const { return _low; }
  const QELMathPoint& GetHigh() const { return _high; }
  // The eight corners, x varying fastest, then y, then z.
  void GetCorners(QELMathPoint corners[8]) const;
  bool IsIntersecting(const QELMathBox& other, double tolerance = 0.0) const;
  bool IsContaining(const QELMathBox& other, double tolerance = 0.0) const;
  bool IsContaining(const QELMathPoint& point, double tolerance = 0.0) const;

 private:
  QELMathPoint _low;
  QELMathPoint _high;
  bool _empty = true;
};
