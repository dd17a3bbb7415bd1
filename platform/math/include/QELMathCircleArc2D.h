// A circle or an arc of a circle in the plane: a centre, a radius, the angle of its
// start from the x axis and a signed sweep (positive counter-clockwise; a full turn is
// a whole circle).
#pragma once

#include "QELMathPoint2D.h"

class QELMathCircleArc2D {
 public:
  // A point: centre at the origin, radius 0, no sweep.
  QELMathCircleArc2D() = default;
  QELMathCircleArc2D(const QELMathPoint2D& center, double radius, double startAngle, double sweep)
      : _center(center), _radius(radius), _startAngle(startAngle), _sweep(sweep) {}
  // The arc from p1 through p2 to p3. When p3 is p1, the whole circle whose diameter
  // is p1 p2, run counter-clockwise. Raises std::domain_error when no circle passes
  // through the points (they are aligned, or p2 is p1 or p3).
  QELMathCircleArc2D(const QELMathPoint2D& p1, const QELMathPoint2D& p2, const QELMathPoint2D& p3);

  const QELMathPoint2D& GetCenter() const { return _center; }
  double GetRadius() const { return _radius; }
  double GetStartAngle() const { return _startAngle; }
  double GetSweep() const { return _sweep; }

  // The point at an angle from the x axis.
  QELMathPoint2D PointAtAngle(double angle) const;
  QELMathPoint2D GetStartPoint() const { return PointAtAngle(_startAngle); }
  QELMathPoint2D GetEndPoint() const { return PointAtAngle(_startAngle + _sweep); }
  // True when the point is within tolerance of the circle and within the sweep.
  bool Contains(const QELMathPoint2D& point, double tolerance) const;

 private:
  QELMathPoint2D _center;
  double _radius = 0.0;
  double _startAngle = 0.0;
  double _sweep = 0.0;
};
