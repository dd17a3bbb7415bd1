// An infinite line of 3D space: an origin and a direction.
#pragma once

#include "QELMathDirection.h"
#include "QELMathPoint.h"

class QELMathLine {
 public:
  // How two lines stand, as DistanceTo tells it.
  enum Diagnosis { Parallel = 0, Secant = 1, Identical = 2 };

  // The x axis.
  QELMathLine() = default;
  QELMathLine(const QELMathPoint& origin, const QELMathDirection& direction)
      : _origin(origin), _direction(direction) {}
  // The line from p1 towards p2; raises std::domain_error when they are one point.
  QELMathLine(const QELMathPoint& p1, const QELMathPoint& p2);

  const QELMathPoint& GetOrigin() const { return _origin; }
  const QELMathDirection& GetDirection() const { return _direction; }

  // The foot of the perpendicular from the point.
  QELMathPoint Project(const QELMathPoint& point) const;
  double DistanceTo(const QELMathPoint& point) const;
  // The shortest distance between the two lines. The diagnosis is Parallel for
  // distinct parallel lines, Identical for one line given twice (within tolerance, on
  // the directions and on the distance), Secant for lines that cross or are skew.
  double DistanceTo(const QELMathLine& other, int& diagnosis, double tolerance = 1.0e-9) const;

 private:
  QELMathPoint _origin;
  QELMathDirection _direction;
};
