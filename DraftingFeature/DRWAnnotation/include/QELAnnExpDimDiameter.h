// The expert of diameter dimensions of a circle or an arc seen in a view.
#pragma once

#include "QELAnnExpert.h"

class QELAnnExpDimDiameter : public QELAnnExpert {
 public:
  QELAnnExpDimDiameter(const QELMathPlane& viewPlane, int& nbAnnotables,
                       QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                       QELDimPositioningMode mode);
  QELAnnExpDimDiameter(const QELMathPlane& viewPlane, int& nbAnnotables,
                       QELAnnAnnotable** annotables, double positioningValue,
                       QELDimPositioningDomain domain, QELDimPositioningMode mode);
  ~QELAnnExpDimDiameter() override;

  // The measure places the dimension: the expert keeps no positioning data. 0.
  int GetPositioningData(double& value, QELDimPositioningDomain& domain) const override;

 protected:
  HRESULT ComputeDimension() override;
};
