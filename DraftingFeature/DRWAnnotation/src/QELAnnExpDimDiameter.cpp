/*
 * Builds a diameter dimension for exactly one 2D circle. ComputeDimension passes the geometry,
 * pick point and record to a QELAnnDiameter measure, replaces description with the placed result
 * from Measured, and takes value from the measure.
 */
#include "QELAnnExpDimDiameter.h"

#include "QELAnnDiameter.h"
#include "QELAnnExpertPlacement.h"

QELAnnExpDimDiameter::QELAnnExpDimDiameter(const QELMathPlane& plane, int& nbAnnotables,
                                           QELAnnAnnotable** annotables,
                                           const QELMathPoint2D* point, QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, point, mode) {
  description = QELAnnDescription(QELDrwDimTypeDiameter);
}

QELAnnExpDimDiameter::QELAnnExpDimDiameter(const QELMathPlane& plane, int& nbAnnotables,
                                           QELAnnAnnotable** annotables, double givenValue,
                                           QELDimPositioningDomain domain,
                                           QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, givenValue, domain, mode) {
  description = QELAnnDescription(QELDrwDimTypeDiameter);
}

QELAnnExpDimDiameter::~QELAnnExpDimDiameter() = default;

// Reports 0 and leaves both outputs untouched.
int QELAnnExpDimDiameter::GetPositioningData(double&, QELDimPositioningDomain&) const { return 0; }

HRESULT QELAnnExpDimDiameter::ComputeDimension() {
  if (nbSelection != 1 || QELAnnPlacement::KindOf(geometries2D[0]) != QELAnn2DCircle) return E_FAIL;
  QELAnnDiameter measure(1, geometries2D.data(), pickPoints.data(), associativities.data());
  // The description built in the constructor is replaced wholesale, and the count of 1 matches the
  // single circle.
  description = QELAnnPlacement::Measured(measure, positioningPoint, lineRepresentation,
                                          lineDirection, 1, associativities.data());
  value = measure.GetValue();
  return S_OK;
}
