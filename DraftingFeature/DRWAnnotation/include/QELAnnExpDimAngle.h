// The expert of angle dimensions: between two straight elements (edges, faces seen
// edge-on, segments of the view), or between the two silhouettes of one cone seen
// side-on, which shows its opening angle.
#pragma once

#include "QELAnnExpert.h"

class QELAnnExpDimAngle : public QELAnnExpert {
 public:
  QELAnnExpDimAngle(const QELMathPlane& viewPlane, int& nbAnnotables, QELAnnAnnotable** annotables,
                    const QELMathPoint2D* point, QELDimPositioningMode mode);
  QELAnnExpDimAngle(const QELMathPlane& viewPlane, int& nbAnnotables, QELAnnAnnotable** annotables,
                    double positioningValue, QELDimPositioningDomain domain,
                    QELDimPositioningMode mode);
  ~QELAnnExpDimAngle() override;

  // The measure places the dimension: the expert keeps no positioning data. 0.
  int GetPositioningData(double& value, QELDimPositioningDomain& domain) const override;
  // -1: the sector the picks fall in; 0 to 7: that sector.
  void SetAngleCreationMode(QELDrwDimAngleSector sector) override;
  // The requested sector, then, after a run, the sector measured.
  QELDrwDimAngleSector GetComputedAngleSector() const override;

 protected:
  // A cone seen side-on, or two elements that have a direction.
  HRESULT CheckLocalRules() override;
  HRESULT DispatchOperator3D2D() override;
  // A cone's silhouette the pick aims at, then the other one.
  HRESULT Generate3D() override;
  HRESULT Generate2D() override;
  HRESULT ComputeDimension() override;

 private:
  bool IsConeSeenSideOn() const;
  // Whether selection i is an element with a direction.
  bool IsStraightCandidate(int i) const;
  HRESULT GenerateCone();
};
