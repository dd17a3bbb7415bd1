/*
 * Dimensions a single circle between two anchors, with extension lines parallel to a direction
 * taken from the line representation rather than from the geometry. ComputeDimension checks the
 * selection, gets that direction from ExtensionDirection and asks the selection for its anchors.
 * It then obtains the position from geometry 0 or geometry 1 according to positioningMode, and
 * lays the dimension line across. Position either hands a given point to the geometry or has the
 * geometry compute a reference point from the stored value and domain.
 */
#include "QELAnnExpDimTangent.h"

#include "QELAnnExpertPlacement.h"

using namespace QELAnnPlacement;

QELAnnExpDimTangent::QELAnnExpDimTangent(QELDrwDimType type, const QELMathPlane& plane,
                                         int& nbAnnotables, QELAnnAnnotable** annotables,
                                         const QELMathPoint2D* point, QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, point, mode) {
  description = QELAnnDescription(type);
}

QELAnnExpDimTangent::QELAnnExpDimTangent(QELDrwDimType type, const QELMathPlane& plane,
                                         int& nbAnnotables, QELAnnAnnotable** annotables,
                                         double givenValue, QELDimPositioningDomain domain,
                                         QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, givenValue, domain, mode) {
  description = QELAnnDescription(type);
}

QELAnnExpDimTangent::~QELAnnExpDimTangent() = default;

HRESULT QELAnnExpDimTangent::ComputeDimension() {
  // The rules are checked here, not in CheckLocal2DRules: exactly one selection, whose projected
  // geometry is a circle.
  if (nbSelection != 1 || KindOf(geometries2D[0]) != QELAnn2DCircle) return E_FAIL;
  Pair N;
  if (FAILED(ExtensionDirection(N))) return E_FAIL;
  double points[4] = {};
  const Pair* pick = pickPoints[0] ? &*pickPoints[0] : nullptr;
  if (!AnchorOf(*selections[0], geometries2D[0], description.GetMode(), pick, N, associativities[0],
                points))
    return E_FAIL;
  const Pair anchors[2] = {{points[0], points[1]}, {points[2], points[3]}};
  Pair position = {0, 0};
  switch (positioningMode) {
    case QELDimPositioningFirst:
    case QELDimPositioningFirstToo:
      position = anchors[0];
      // The first modes read geometry 0 and the first anchor; the first anchor is only the
      // starting value of the position.
      Position(0, anchors[0], N, position);
      break;
    case QELDimPositioningSecond:
      // The second geometry is empty for one circle: the line stays at the origin.
      Position(1, anchors[1], N, position);
      break;
    default:
      // Any other mode fails before the description is touched.
      return E_FAIL;
  }
  computedPositioningPoint = QELMathPoint2D(position[0], position[1]);
  PlaceAcross(description, position, anchors[0], anchors[1], N);
  return S_OK;
}

// Extension lines run perpendicular to the dimension line: Horizontal and Along give (0,1) and
// Vertical gives (1,0). Direction turns lineDirection a quarter turn, so (1,0) gives (0,1).
// TrueLength and any other representation give E_FAIL. The result is made unit and oriented.
HRESULT QELAnnExpDimTangent::ExtensionDirection(Pair& direction) const {
  switch (lineRepresentation) {
    case QELDrwDimReprHorizontal:
    case QELDrwDimReprAlong:
      direction = {0, 1};
      break;
    case QELDrwDimReprVertical:
      direction = {1, 0};
      break;
    case QELDrwDimReprDirection:
      direction = Turned({lineDirection[0], lineDirection[1]});
      break;
    default:
      return E_FAIL;
  }
  direction = Oriented(direction);
  return S_OK;
}

// Geometry i is asked for the position. With a positioning point, that point is the position, and
// the geometry receives it with the direction and the stored value and domain. Otherwise the
// geometry writes a reference point computed from the anchor, the value and the domain.
void QELAnnExpDimTangent::Position(int i, const Pair& anchor, const Pair& direction,
                                   Pair& position) {
  const QELDrwDimType type = description.GetMode();
  if (positioningPoint) {
    position = {positioningPoint->GetX(), positioningPoint->GetY()};
    geometries2D[i].GetPositioningData(type, position.data(), direction.data(), associativities[i],
                                       positioningValue, positioningDomain);
    return;
  }
  geometries2D[i].GetRefPoint(type, anchor.data(), direction.data(), positioningValue,
                              positioningDomain, associativities[i], position.data());
}
