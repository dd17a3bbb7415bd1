// An infinite line of the plane: an origin and a direction.
#pragma once

#include "QELMathDirection2D.h"
#include "QELMathPoint2D.h"

class QELMathLine2D {
 public:
  // The x axis.
  QELMathLine2D() = default;
  QELMathLine2D(const QELMathPoint2D& origin, const QELMathDirection2D& direction)
      : _origin(origin), _direction(direction) {}
  // The line from p1 towards p2; raises std::domain_error when they are one point.
  QELMathLine2D(const QELMathPoint2D& p1, const QELMathPoint2D& p2);

  const QELMathPoint2D& GetOrigin() const { return _origin; }
  const QELMathDirection2D& GetDirection() const { return _direction; }

  // The foot of the perpendicular from the point.
  QELMathPoint2D Project(const QELMathPoint2D& point) const;
  double DistanceTo(const QELMathPoint2D& point) const;
  // The point where the two lines cross; false, the point untouched, when they are
  // parallel (|d1 x d2| below tolerance).
  bool Intersect(const QELMathLine2D& other, QELMathPoint2D& point,
                 double tolerance = 1.0e-9) const;

 private:
  QELMathPoint2D _origin;
  QELMathDirection2D _direction;
};
