// The curvature measure: the distance between two points, measured along the view's
// axes, along the points or along a given direction. The radius expert uses it on
// curves that are not circles.
#pragma once

#include "QELAnnMeasure.h"
#include "QELMathVector2D.h"

class QELAnnCurvature : public QELAnnMeasure {
 public:
  QELAnnCurvature(int nbGeometry, const QELAnn2DGeometry* geometries,
                  const std::optional<Pair>* pickPoints,
                  const QELAnnAssociativity* associativities);
  ~QELAnnCurvature() override;

  // A DISTANCE; both geometries must be points ("InvalidEltTypeError"). A representation
  // outside 1 to 4 gives no extension-line direction: the dimension line then joins the
  // two points.
  QELAnnDescription Compute(int nbRecords, QELAnnAssociativity* records) override;

 private:
  // The unit direction of the extension lines; null outside representations 1 to 4.
  QELMathVector2D ExtLineDirection(const QELMathPoint2D& first, const QELMathPoint2D& second);
};
