// The diameter measure: across a circle or arc through its centre, along the dimension
// direction.
#pragma once

#include "QELAnnMeasure.h"
#include "QELMathVector2D.h"

class QELAnnCircle2D;

class QELAnnDiameter : public QELAnnMeasure {
 public:
  QELAnnDiameter(int nbGeometry, const QELAnn2DGeometry* geometries,
                 const std::optional<Pair>* pickPoints, const QELAnnAssociativity* associativities);
  ~QELAnnDiameter() override;

  // A DIAMETER; the first geometry must be a circle ("InvalidEltTypeError") and the
  // representation one of 1 to 5 ("InvalidEnumValueError"). The records are not written.
  QELAnnDescription Compute(int nbRecords, QELAnnAssociativity* records) override;

 private:
  // The unit direction from the centre to the dimension line's far end.
  QELMathVector2D Direction(const QELAnnCircle2D& circle);
};
