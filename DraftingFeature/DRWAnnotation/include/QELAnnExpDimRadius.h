// The expert of radius dimensions of a circle or an arc seen in a view; ellipses and
// free curves have no radius to show and are refused.
#pragma once

#include "QELAnnExpert.h"

class QELAnnExpDimRadius : public QELAnnExpert {
 public:
  QELAnnExpDimRadius(const QELMathPlane& viewPlane, int& nbAnnotables, QELAnnAnnotable** annotables,
                     const QELMathPoint2D* point, QELDimPositioningMode mode);
  QELAnnExpDimRadius(const QELMathPlane& viewPlane, int& nbAnnotables, QELAnnAnnotable** annotables,
                     double positioningValue, QELDimPositioningDomain domain,
                     QELDimPositioningMode mode);
  ~QELAnnExpDimRadius() override;

  // The measure places the dimension: the expert keeps no positioning data. 0.
  int GetPositioningData(double& value, QELDimPositioningDomain& domain) const override;

 protected:
  HRESULT ComputeDimension() override;
};
