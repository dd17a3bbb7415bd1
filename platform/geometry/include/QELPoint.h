// A point as a geometric element of its own: what a pick on a vertex hands the
// commands, or a cartesian point a factory makes. A picked one belongs to no factory (a
// pick must not add to the part's geometry): the path that holds it keeps it alive.
#pragma once

#include "QELGeometry.h"
#include "QELMathPoint.h"

class QELPoint : public QELGeometry {
  QEL_DECLARE_CLASS
 public:
  // One reference for the caller.
  explicit QELPoint(const QELMathPoint& point) : QELGeometry(nullptr), _point(point) {}
  // Made by a factory (QELGeoFactory::CreateCartesianPoint), which owns it.
  QELPoint(QELGeoFactory* factory, const QELMathPoint& point)
      : QELGeometry(factory), _point(point) {}
  const QELMathPoint& GetMathPoint() const { return _point; }
  void GetCoord(double& x, double& y, double& z) const { _point.GetCoord(x, y, z); }

 protected:
  ~QELPoint() override = default;

 private:
  QELMathPoint _point;
};
