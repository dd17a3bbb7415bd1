// The radius measure: from the centre of a circle or arc to the point of the circle in
// the dimension direction.
#pragma once

#include "QELAnnMeasure.h"
#include "QELMathVector2D.h"

class QELAnnCircle2D;

class QELAnnRadius : public QELAnnMeasure {
 public:
  QELAnnRadius(int nbGeometry, const QELAnn2DGeometry* geometries,
               const std::optional<Pair>* pickPoints, const QELAnnAssociativity* associativities);
  ~QELAnnRadius() override;

  // A RADIUS; the first geometry must be a circle ("InvalidEltTypeError"). A
  // representation outside 1 to 5 gives no direction, hence "NullValueError".
  QELAnnDescription Compute(int nbRecords, QELAnnAssociativity* records) override;

 private:
  // The unit direction from the centre to the dimension line's far end.
  QELMathVector2D Direction(const QELAnnCircle2D& circle);
};
