// A circle of 3D space: a centre, the two unit directions of its plane and a radius.
// The point at angle t is centre + r cos t U + r sin t V; its axis is U x V.
#pragma once

#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"

class QELMathCircle {
 public:
  // Centre at the origin in the xy plane, radius 0.
  QELMathCircle() = default;
  // Raises std::domain_error when u and v are parallel (no plane) and
  // std::invalid_argument for a negative radius.
  QELMathCircle(const QELMathPoint& center, const QELMathDirection& u, const QELMathDirection& v,
                double radius);

  const QELMathPoint& GetCenter() const { return _plane.GetOrigin(); }
  double GetRadius() const { return _radius; }
  const QELMathPlane& GetPlane() const { return _plane; }
  const QELMathDirection& GetAxis() const { return _plane.GetNormal(); }
  QELMathPoint EvalPoint(double angle) const;
  // Angle in [0, 2pi) of the projection of point on the circle's plane; 0 at the centre.
  double GetParam(const QELMathPoint& point) const;

 private:
  QELMathPlane _plane;
  double _radius = 0.0;
};
