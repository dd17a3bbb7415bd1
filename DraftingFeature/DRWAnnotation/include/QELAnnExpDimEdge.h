// The expert of radius and diameter dimensions read on a straight edge: a face of
// revolution seen side-on shows its diameter as a segment (its middle being the
// axis), and the dimension is laid across that segment.
#pragma once

#include "QELAnnExpert.h"

class QELAnnExpDimEdge : public QELAnnExpert {
 public:
  // type: RADIUS EDGE or DIAMETER EDGE.
  QELAnnExpDimEdge(QELDrwDimType type, const QELMathPlane& viewPlane, int& nbAnnotables,
                   QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                   QELDimPositioningMode mode);
  QELAnnExpDimEdge(QELDrwDimType type, const QELMathPlane& viewPlane, int& nbAnnotables,
                   QELAnnAnnotable** annotables, double positioningValue,
                   QELDimPositioningDomain domain, QELDimPositioningMode mode);
  ~QELAnnExpDimEdge() override;

 protected:
  HRESULT ComputeDimension() override;
  // One segment only.
  HRESULT CheckLocal2DRules() override;
};
