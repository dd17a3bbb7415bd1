/*
 * Dimensions one 2D segment across its two anchor points. The constructor records the dimension
 * type it was made for. After projection, CheckLocal2DRules requires that the single selection is
 * a line. ComputeDimension then lays the dimension line through the given positioning point, or
 * through a reference point the geometry derives from the positioning value and domain. Everything
 * it reads (geometries2D, pickPoints, associativities, the positioning fields) is base-expert
 * state that the earlier Run steps have filled.
 */
#include "QELAnnExpDimEdge.h"

#include "QELAnnExpertPlacement.h"

using namespace QELAnnPlacement;

QELAnnExpDimEdge::QELAnnExpDimEdge(QELDrwDimType type, const QELMathPlane& plane, int& nbAnnotables,
                                   QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                                   QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, point, mode) {
  // The factory table builds this class for both the radius-edge and the diameter-edge types;
  // ComputeDimension reads the mode back from here to ask the geometry for its normal and anchors.
  description = QELAnnDescription(type);
}

QELAnnExpDimEdge::QELAnnExpDimEdge(QELDrwDimType type, const QELMathPlane& plane, int& nbAnnotables,
                                   QELAnnAnnotable** annotables, double givenValue,
                                   QELDimPositioningDomain domain, QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, givenValue, domain, mode) {
  description = QELAnnDescription(type);
}

QELAnnExpDimEdge::~QELAnnExpDimEdge() = default;

HRESULT QELAnnExpDimEdge::CheckLocal2DRules() {
  // This runs after Generate2D, so geometries2D[0] already holds the projected geometry; a count
  // other than one fails too.
  return nbSelection == 1 && KindOf(geometries2D[0]) == QELAnn2DLine ? S_OK : E_FAIL;
}

// The extension lines cross the segment; the dimension line runs along it. A true
// length has no meaning for a segment read as a diameter.
HRESULT QELAnnExpDimEdge::ComputeDimension() {
  // Only representations from Horizontal to Direction in enum order pass; anything outside fails
  // before any geometry is read.
  if (lineRepresentation < QELDrwDimReprHorizontal || lineRepresentation > QELDrwDimReprDirection)
    return E_FAIL;
  if (positioningMode != QELDimPositioningFirst && positioningMode != QELDimPositioningFirstToo)
    return E_FAIL;
  const QELDrwDimType type = description.GetMode();
  Pair N;
  // The segment's normal for this type becomes the extension direction; Oriented makes it unit and
  // turns it into the reading half-plane.
  if (!geometries2D[0].GetNormal(type, N.data())) return E_FAIL;
  N = Oriented(N);
  double points[4] = {};
  const Pair* pick = pickPoints[0] ? &*pickPoints[0] : nullptr;
  // points receives the two anchors as x1, y1, x2, y2, taken from the pick for a selection or from
  // the record for a parent; the record may be rewritten.
  if (!AnchorOf(*selections[0], geometries2D[0], type, pick, N, associativities[0], points))
    return E_FAIL;
  const Pair anchors[2] = {{points[0], points[1]}, {points[2], points[3]}};
  Pair position = anchors[0];
  if (positioningPoint) {
    position = {positioningPoint->GetX(), positioningPoint->GetY()};
    // With a given point, the point is the position and the geometry receives it with the stored
    // value and domain; without one, the geometry computes the position from the first anchor, the
    // value and the domain.
    geometries2D[0].GetPositioningData(type, position.data(), N.data(), associativities[0],
                                       positioningValue, positioningDomain);
  } else {
    geometries2D[0].GetRefPoint(type, anchors[0].data(), N.data(), positioningValue,
                                positioningDomain, associativities[0], position.data());
  }
  computedPositioningPoint = QELMathPoint2D(position[0], position[1]);
  // For example, anchors (0,0) and (10,0), N (0,1) and position (3,5) give ends (0,5) and (10,5),
  // which ComputeValue later measures as 10.
  PlaceAcross(description, position, anchors[0], anchors[1], N);
  return S_OK;
}
