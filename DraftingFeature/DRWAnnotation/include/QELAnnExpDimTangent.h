// The expert of radius and diameter dimensions measured across a circle between its
// tangents: the extension lines run along the view's axes or a given direction and
// touch the circle on both sides (or its centre and one side, for a radius).
#pragma once

#include "QELAnnExpert.h"

class QELAnnExpDimTangent : public QELAnnExpert {
 public:
  // type: RADIUS TANGENT or DIAMETER TANGENT.
  QELAnnExpDimTangent(QELDrwDimType type, const QELMathPlane& viewPlane, int& nbAnnotables,
                      QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                      QELDimPositioningMode mode);
  QELAnnExpDimTangent(QELDrwDimType type, const QELMathPlane& viewPlane, int& nbAnnotables,
                      QELAnnAnnotable** annotables, double positioningValue,
                      QELDimPositioningDomain domain, QELDimPositioningMode mode);
  ~QELAnnExpDimTangent() override;

 protected:
  HRESULT ComputeDimension() override;

 private:
  // The direction of the extension lines, oriented.
  HRESULT ExtensionDirection(Pair& direction) const;
  // Where the dimension line runs, placed from geometry i and its anchor.
  void Position(int i, const Pair& anchor, const Pair& direction, Pair& position);
};
