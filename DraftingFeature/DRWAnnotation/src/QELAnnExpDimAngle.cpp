/*
 * Builds an angle dimension either between two straight selections or across the two silhouettes
 * of a single cone seen side on. With one selection the steps take the cone path: the cone check,
 * an operator for the selection, a silhouette pair as the 3D geometries, and their projection into
 * geometries2D. With two selections most steps defer to the base expert. ComputeDimension measures
 * the angle between the two 2D lines and stores the value and the sector it computed.
 */
#include "QELAnnExpDimAngle.h"

#include <memory>

#include "QELAnn3D2DSelection.h"
#include "QELAnnAngLineLine.h"
#include "QELAnnExpertPlacement.h"
#include "QELAnnLine.h"
#include "QELAnnOperator3D2D.h"
#include "QELAnnWCone.h"

namespace {

// The 3D kinds that give a direction to measure an angle from.
bool HasDirection(QELAnn3DType kind) {
  // The range test relies on QELAnn3DLine through QELAnn3DSurface being consecutive in the
  // enumeration, with edges and faces accepted as well.
  return (kind >= QELAnn3DLine && kind <= QELAnn3DSurface) || kind == QELAnn3DEdge ||
         kind == QELAnn3DFace;
}

}  // namespace

QELAnnExpDimAngle::QELAnnExpDimAngle(const QELMathPlane& plane, int& nbAnnotables,
                                     QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                                     QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, point, mode) {
  description = QELAnnDescription(QELDrwDimTypeAngle);
}

QELAnnExpDimAngle::QELAnnExpDimAngle(const QELMathPlane& plane, int& nbAnnotables,
                                     QELAnnAnnotable** annotables, double givenValue,
                                     QELDimPositioningDomain domain, QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, givenValue, domain, mode) {
  description = QELAnnDescription(QELDrwDimTypeAngle);
}

QELAnnExpDimAngle::~QELAnnExpDimAngle() = default;

// Reports no positioning data and leaves both outputs untouched.
int QELAnnExpDimAngle::GetPositioningData(double&, QELDimPositioningDomain&) const { return 0; }

void QELAnnExpDimAngle::SetAngleCreationMode(QELDrwDimAngleSector sector) {
  angleSector = sector;
  // Only the automatic sector lets the measure choose the sector; any other value fixes it.
  autoSector = sector == QELDrwDimAngleSectorAuto ? 1 : 0;
}

QELDrwDimAngleSector QELAnnExpDimAngle::GetComputedAngleSector() const { return angleSector; }

HRESULT QELAnnExpDimAngle::CheckLocalRules() {
  if (nbSelection == 1) {
    if (!IsConeSeenSideOn()) return E_FAIL;
    // Both silhouettes come from the one cone, so every associativity has its CellFlag cleared.
    for (QELAnnAssociativity& record : associativities) record.CellFlag = 0;
    return S_OK;
  }
  if (nbSelection != 2) return E_FAIL;
  return IsStraightCandidate(0) && IsStraightCandidate(1) ? S_OK : E_FAIL;
}

bool QELAnnExpDimAngle::IsConeSeenSideOn() const {
  // These defaults fail the test, so a query that leaves them unset rejects the cone.
  QELAnnSurfType surface = QELAnnSurfUndef;
  QELAnnViewing viewing = QELAnnViewing3;
  selections[0]->GetSurfType(surface);
  // The face lies in its part's frame: so must the plane it is seen in.
  selections[0]->GetOrientation(WorkingPlane(0), viewing);
  return surface == QELAnnSurfCone && viewing == QELAnnViewing1;
}

bool QELAnnExpDimAngle::IsStraightCandidate(int i) const {
  QELAnnType type = QELAnnTypeUndetermined;
  selections[i]->GetType(type);
  if (type == QELAnnType3D) {
    QELAnn3DType kind = QELAnn3DNone;
    selections[i]->Get3DType(kind);
    return HasDirection(kind);
  }
  // Any type other than 3D, including an undetermined one, is judged as a 2D segment.
  return QELAnnPlacement::Is2DSegment(*selections[i], trueLength);
}

HRESULT QELAnnExpDimAngle::DispatchOperator3D2D() {
  if (nbSelection < 1 || nbSelection > 2) return E_FAIL;
  for (int i = 0; i < nbSelection; ++i) {
    QELAnnType type = QELAnnTypeUndetermined;
    selections[i]->GetType(type);
    // A single cone always needs an operator. With two selections, only 3D ones that are not
    // exactly QELAnn3D2DSelection need one, and an existing operator is kept.
    const bool needed =
        nbSelection == 1 || (type == QELAnnType3D && !IsExactly(i, "QELAnn3D2DSelection"));
    if (needed && !operators[i])
      operators[i] = std::make_unique<QELAnnOperator3D2D>(WorkingPlane(i), selections[i].get());
  }
  return S_OK;
}

HRESULT QELAnnExpDimAngle::Generate3D() {
  if (nbSelection == 1) return GenerateCone();
  return QELAnnExpert::Generate3D();
}

HRESULT QELAnnExpDimAngle::GenerateCone() {
  QELAnnWCone wire(WorkingPlane(0), selections[0].get());
  return QELAnnPlacement::SilhouettePair(wire, *selections[0], IsExactly(0, "QELAnn3D2DSelection"),
                                         QELAnnPlacement::Left, geometries3D[0],
                                         geometries3D[1], associativities[0]);
}

HRESULT QELAnnExpDimAngle::Generate2D() {
  if (nbSelection != 1) return QELAnnExpert::Generate2D();
  // Without an operator the 2D geometries are used as they stand; if either one has no kind, the
  // step fails.
  if (operators[0]) {
    const QELMathPlane plane = WorkingPlane(0);
    for (int k = 0; k < 2; ++k) geometries3D[k].ProjectOnPlane(plane, geometries2D[k]);
  }
  for (int k = 0; k < 2; ++k)
    if (QELAnnPlacement::KindOf(geometries2D[k]) == QELAnn2DNone) return E_FAIL;
  return S_OK;
}

// A cone's silhouettes come from one pick, which says nothing of the sector.
HRESULT QELAnnExpDimAngle::ComputeDimension() {
  if (QELAnnPlacement::KindOf(geometries2D[0]) != QELAnn2DLine ||
      QELAnnPlacement::KindOf(geometries2D[1]) != QELAnn2DLine)
    return E_FAIL;
  const bool cone = nbSelection == 1;
  QELAnnAngLineLine measure(2, geometries2D.data(), cone ? nullptr : pickPoints.data(),
                            associativities.data());
  if (!cone)
    measure.SetAngleMode(
        autoSector ? QELAnnAngLineLine::AutomaticSector : QELAnnAngLineLine::FixedSector,
        angleSector);
  description = QELAnnPlacement::Measured(measure, positioningPoint, lineRepresentation,
                                          lineDirection, 2, associativities.data());
  value = measure.GetValue();
  // angleSector now holds the sector the measure settled on, and GetComputedAngleSector reports it
  // from here on.
  angleSector = measure.GetComputedSector();
  return S_OK;
}
