/*
 * Builds a radius dimension for one selection, choosing a measure object by the kind of its
 * projected 2D geometry. The placement helpers are not used here: the measure's own computation
 * supplies the description, and its value is kept in the expert. GetPositioningData is overridden
 * to report no positioning data.
 */
#include "QELAnnExpDimRadius.h"

#include <memory>

#include "QELAnnCurvature.h"
#include "QELAnnExpertPlacement.h"
#include "QELAnnRadius.h"

QELAnnExpDimRadius::QELAnnExpDimRadius(const QELMathPlane& plane, int& nbAnnotables,
                                       QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                                       QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, point, mode) {
  description = QELAnnDescription(QELDrwDimTypeRadius);
}

QELAnnExpDimRadius::QELAnnExpDimRadius(const QELMathPlane& plane, int& nbAnnotables,
                                       QELAnnAnnotable** annotables, double givenValue,
                                       QELDimPositioningDomain domain, QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, givenValue, domain, mode) {
  description = QELAnnDescription(QELDrwDimTypeRadius);
}

QELAnnExpDimRadius::~QELAnnExpDimRadius() = default;

// Returns 0 and leaves both outputs untouched, where the base returns 1 with the stored value and
// domain.
int QELAnnExpDimRadius::GetPositioningData(double&, QELDimPositioningDomain&) const { return 0; }

// A circle has its radius; an ellipse or a curve is handed to the curvature measure,
// which refuses it; anything else gives no description, which the run then refuses.
HRESULT QELAnnExpDimRadius::ComputeDimension() {
  if (nbSelection != 1) return E_FAIL;
  const QELAnn2DType kind = QELAnnPlacement::KindOf(geometries2D[0]);
  std::unique_ptr<QELAnnMeasure> measure;
  if (kind == QELAnn2DCircle)
    measure = std::make_unique<QELAnnRadius>(1, geometries2D.data(), pickPoints.data(),
                                             associativities.data());
  else if (kind == QELAnn2DEllipse || kind == QELAnn2DCurve)
    measure = std::make_unique<QELAnnCurvature>(1, geometries2D.data(), pickPoints.data(),
                                                associativities.data());
  // Returning S_OK hands the description set by the constructor, unchanged, on to CheckDimension.
  if (!measure) return S_OK;
  // The measure receives the positioning point when there is one and the line layout, then
  // computes with one record, associativities[0], which it may rewrite.
  description = QELAnnPlacement::Measured(*measure, positioningPoint, lineRepresentation,
                                          lineDirection, 1, associativities.data());
  // value keeps the measure's own number; ComputeValue later writes the distance between the
  // description's ends into the description separately.
  value = measure->GetValue();
  return S_OK;
}
