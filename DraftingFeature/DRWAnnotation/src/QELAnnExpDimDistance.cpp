/*
 * Builds a length dimension from one line or a distance dimension from two elements, choosing the
 * type once at construction. Two circles with identical centres go to ComputeConcentric, which
 * measures along a radius. Other inputs follow a fixed chain. GetFrame sets W for the dimension
 * line, N for its normal and L for the extension lines. GetAnchors finds the points measured from,
 * Position finds the positioning point and may re-anchor, PlaceLines meets each extension line
 * with the dimension line to fill ldc1 and ldc2, and SuppressExtLines hides extension lines lying
 * on measured lines. positioningValue and positioningDomain are read when there is no positioning
 * point and written back from the point when there is one.
 */
#include "QELAnnExpDimDistance.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "QELAnnAnnotable.h"
#include "QELAnnCircle2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnOrientation.h"
#include "QELAnnSelection.h"
#include "QELDrwTolerance.h"
#include "QELMathLine2D.h"

namespace {

using Pair = QELAnnExpert::Pair;

// Length tolerance from the drawing settings, used for the zero-length and parallel tests below.
double Tol() { return GetDrwTolerance(DRW_TOL_LENGTH); }

// A quarter turn counter-clockwise.
Pair Turned(const Pair& v) { return {-v[1], v[0]}; }

// Every frame vector passes through AnnOrientNormal, so W, N and L all follow its orientation
// rule.
Pair Oriented(const Pair& v) {
  Pair oriented;
  AnnOrientNormal(v[0], v[1], oriented.data());
  return oriented;
}

QELMathPoint2D AsPoint(const Pair& p) { return {p[0], p[1]}; }
Pair AsPair(const QELMathPoint2D& p) { return {p.GetX(), p.GetY()}; }

// Returns QELAnn2DNone if GetGeometryType leaves the kind unset.
QELAnn2DType KindOf(const QELAnn2DGeometry& geometry) {
  QELAnn2DType kind = QELAnn2DNone;
  geometry.GetGeometryType(kind);
  return kind;
}

// The extension line through the point along the (unit) direction.
QELMathLine2D LineAlong(const Pair& point, const Pair& direction) {
  return QELMathLine2D(AsPoint(point), QELMathDirection2D(direction[0], direction[1]));
}

}  // namespace

QELAnnExpDimDistance::QELAnnExpDimDistance(const QELMathPlane& plane, int& nbAnnotables,
                                           QELAnnAnnotable** annotables,
                                           const QELMathPoint2D* point, QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, point, mode) {
  // One selection makes a length; any other count makes a distance.
  description = QELAnnDescription(nbSelection == 1 ? QELDrwDimTypeLength : QELDrwDimTypeDistance);
}

QELAnnExpDimDistance::QELAnnExpDimDistance(const QELMathPlane& plane, int& nbAnnotables,
                                           QELAnnAnnotable** annotables, double givenValue,
                                           QELDimPositioningDomain domain,
                                           QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, givenValue, domain, mode) {
  description = QELAnnDescription(nbSelection == 1 ? QELDrwDimTypeLength : QELDrwDimTypeDistance);
}

QELAnnExpDimDistance::~QELAnnExpDimDistance() = default;

HRESULT QELAnnExpDimDistance::ComputeDimension() {
  // Only when the first two geometries are both circles with centres that AreIdentical reports
  // equal; otherwise the general path runs.
  if (nbSelection >= 2) {
    std::unique_ptr<QELAnnCircle2D> first(geometries2D[0].AsCircle());
    std::unique_ptr<QELAnnCircle2D> second(geometries2D[1].AsCircle());
    if (first && second) {
      const Pair c1 = AsPair(first->GetCenter().AsPoint()),
                 c2 = AsPair(second->GetCenter().AsPoint());
      if (AreIdentical(c1.data(), c2.data())) return ComputeConcentric(*first, *second);
    }
  }
  Frame frame;
  Pair anchors[2], position;
  // The first frame is built from pick points, and the anchors are found along its L.
  if (FAILED(GetFrame(false, frame)) || FAILED(GetAnchors(frame.L, anchors))) return E_FAIL;
  const bool alongElements =
      lineRepresentation == QELDrwDimReprAlong || lineRepresentation == QELDrwDimReprTrueLength;
  // For Along and TrueLength without an explicit extension direction, the frame is rebuilt from
  // the records and the extension lines take N. The anchors stay the ones found with the first
  // frame.
  if (alongElements && !extLineDirection) {
    if (FAILED(GetFrame(true, frame))) return E_FAIL;
    frame.L = frame.N;
  }
  if (FAILED(Position(frame, anchors, position)) || FAILED(PlaceLines(frame, anchors, position)))
    return E_FAIL;
  SuppressExtLines();
  return S_OK;
}

// Concentric circles are measured along a radius; the dimension line lies on it.
HRESULT QELAnnExpDimDistance::ComputeConcentric(const QELAnnCircle2D& first,
                                                const QELAnnCircle2D& second) {
  Pair D;
  if (FAILED(RadialDirection(first, second, D))) return E_FAIL;
  const Pair L = Oriented(Turned(D));
  const Pair centre = AsPair(first.GetCenter().AsPoint());
  Pair anchors[2];
  const double radii[2] = {first.GetRadius(), second.GetRadius()};
  // Anchors lie where the radius D from the shared centre meets each circle: centre (0,0), radii
  // 10 and 15 and D (1,0) give (10,0) and (15,0).
  for (int k = 0; k < 2; ++k)
    anchors[k] = {centre[0] + radii[k] * D[0], centre[1] + radii[k] * D[1]};
  Pair position;
  if (FAILED(PositionOnRadius(L, anchors, position))) return E_FAIL;
  computedPositioningPoint = AsPoint(position);
  std::copy(anchors[0].begin(), anchors[0].end(), description.ldr1);
  std::copy(anchors[1].begin(), anchors[1].end(), description.ldr2);
  // Each end is the position projected onto the extension line through its anchor. Taking L as
  // (0,1), anchors (10,0) and (15,0) and position (12,4) give ldc1 (10,4) and ldc2 (15,4).
  const QELMathPoint2D ldc1 = LineAlong(anchors[0], L).Project(AsPoint(position));
  const QELMathPoint2D ldc2 = LineAlong(anchors[1], L).Project(AsPoint(position));
  ldc1.GetCoord(description.ldc1[0], description.ldc1[1]);
  ldc2.GetCoord(description.ldc2[0], description.ldc2[1]);
  return S_OK;
}

// Without a positioning point, the dimension line runs through the chosen circle's
// point on the radius.
HRESULT QELAnnExpDimDistance::PositionOnRadius(const Pair& L, const Pair (&anchors)[2],
                                               Pair& position) {
  const int chosen = PositioningIndex();
  // Modes other than First, FirstToo and Second give -1 and fail.
  if (chosen < 0) return E_FAIL;
  const QELAnn2DGeometry& circle = geometries2D[chosen];
  if (positioningPoint) {
    position = AsPair(*positioningPoint);
    circle.GetPositioningData(Type(), position.data(), L.data(), associativities[chosen],
                              positioningValue, positioningDomain);
    return S_OK;
  }
  // The offset is reset to zero and Inside, so any value given at construction is discarded before
  // GetRefPoint.
  positioningValue = 0.0;
  positioningDomain = QELDimPositioningInside;
  position = anchors[chosen];
  circle.GetRefPoint(Type(), anchors[chosen].data(), L.data(), positioningValue, positioningDomain,
                     associativities[chosen], position.data());
  return S_OK;
}

// The unit radius along which concentric circles are measured; a true length has none.
HRESULT QELAnnExpDimDistance::RadialDirection(const QELAnnCircle2D& first,
                                              const QELAnnCircle2D& second, Pair& direction) const {
  switch (lineRepresentation) {
    case QELDrwDimReprHorizontal:
      direction = {1, 0};
      break;
    case QELDrwDimReprVertical:
      direction = {0, 1};
      break;
    case QELDrwDimReprDirection:
      direction = {lineDirection[0], lineDirection[1]};
      break;
    case QELDrwDimReprAlong:
      // Two full circles are measured along a horizontal radius.
      if (first.IsClosed() && second.IsClosed()) {
        direction = {1, 0};
      } else {
        // Towards the middle of the chord of the shorter arc.
        const bool firstShorter =
            first.GetRadius() * first.GetAngle() <= second.GetRadius() * second.GetAngle();
        const QELAnnCircle2D& arc = firstShorter ? first : second;
        const QELMathPoint2D start = arc.GetStartPoint().AsPoint();
        const QELMathPoint2D end = arc.GetEndPoint().AsPoint();
        const QELMathPoint2D centre = arc.GetCenter().AsPoint();
        direction = {(start.GetX() + end.GetX()) / 2 - centre.GetX(),
                     (start.GetY() + end.GetY()) / 2 - centre.GetY()};
      }
      break;
    default:
      return E_FAIL;
  }
  // A half circle's chord passes through the centre and gives no direction.
  const double length = std::hypot(direction[0], direction[1]);
  // Normalised to unit length, e.g. (3,4) becomes (0.6,0.8).
  if (length < Tol()) return E_FAIL;
  direction = {direction[0] / length, direction[1] / length};
  return S_OK;
}

HRESULT QELAnnExpDimDistance::GetFrame(bool fromRecords, Frame& frame) const {
  Pair W, N;
  // Horizontal gives W (1,0) and N (0,1); Vertical swaps them; Direction takes W as given and N as
  // its quarter turn; Along and TrueLength derive N from the elements and W as its quarter turn.
  // fromRecords matters only in that last case.
  switch (lineRepresentation) {
    case QELDrwDimReprHorizontal:
      W = {1, 0}, N = {0, 1};
      break;
    case QELDrwDimReprVertical:
      W = {0, 1}, N = {1, 0};
      break;
    case QELDrwDimReprDirection:
      W = {lineDirection[0], lineDirection[1]}, N = Turned(W);
      break;
    case QELDrwDimReprAlong:
    case QELDrwDimReprTrueLength:
      N = ElementsNormal(fromRecords), W = Turned(N);
      break;
    default:
      return E_FAIL;
  }
  frame.W = Oriented(W);
  frame.N = Oriented(N);
  // L is the explicit extension direction if one is set, otherwise N.
  frame.L = Oriented(extLineDirection ? *extLineDirection : N);
  return S_OK;
}

// The extension lines follow a measured line; else they cross the line joining the
// two elements.
Pair QELAnnExpDimDistance::ElementsNormal(bool fromRecords) const {
  Pair normal;
  // The first geometry that reports a normal wins.
  for (int i = 0; i < 2; ++i)
    if (geometries2D[i].GetNormal(Type(), normal.data())) return normal;
  Pair first, second;
  // Fallback: for points (0,0) and (4,0) the join (4,0) turns to (0,4), so N runs square to the
  // join. Without two points N defaults to (0,1).
  if (nbSelection >= 2 && GetCarPoint(0, fromRecords, first.data()) &&
      GetCarPoint(1, fromRecords, second.data()))
    return Turned({second[0] - first[0], second[1] - first[1]});
  return {0, 1};
}

bool QELAnnExpDimDistance::GetCarPoint(int i, bool fromRecords, double* point) const {
  // With fromRecords the point comes from the stored record; otherwise from the pick, which is
  // dropped for an element picked as a whole.
  if (fromRecords) return SUCCEEDED(geometries2D[i].GetCarPoint(associativities[i], point));
  const double* pick = pickPoints[i] && !IsPickedAsWhole(i) ? pickPoints[i]->data() : nullptr;
  return SUCCEEDED(geometries2D[i].GetCarPoint(pick, point));
}

bool QELAnnExpDimDistance::IsPickedAsWhole(int i) const {
  const QELAnn2DType kind = KindOf(geometries2D[i]);
  const QELAnnAnnotable* selection = selections[i].get();
  // True for a circle or ellipse selected through a QELAnnSelection whose info is QELAnnInfoAxis.
  return (kind == QELAnn2DCircle || kind == QELAnn2DEllipse) && selection &&
         selection->IsAKindOf("QELAnnSelection") &&
         static_cast<const QELAnnSelection*>(selection)->GetInfo() == QELAnnInfoAxis;
}

// One element gives both ends (a line's length); two give one point each.
HRESULT QELAnnExpDimDistance::GetAnchors(const Pair& L, Pair (&anchors)[2]) {
  double points[2][4] = {};
  const int count = std::min(nbSelection, 2);
  if (count < 1) return E_FAIL;
  for (int i = 0; i < count; ++i)
    if (FAILED(GetAnchor(i, L, points[i]))) return E_FAIL;
  // A single element must be a line, whose four doubles hold both ends.
  if (count == 1 && KindOf(geometries2D[0]) != QELAnn2DLine) return E_FAIL;
  // With one line the second anchor is read from doubles 2 and 3 of the same result.
  const double* second = count == 2 ? points[1] : points[0] + 2;
  anchors[0] = {points[0][0], points[0][1]};
  anchors[1] = {second[0], second[1]};
  return S_OK;
}

HRESULT QELAnnExpDimDistance::GetAnchor(int i, const Pair& L, double* points) {
  const QELAnnAnnotable* selection = selections[i].get();
  if (IsPickedAsWhole(i)) {
    // The record gets PointKind 2 and the anchor is the element's car point without a pick.
    associativities[i].PointKind = 2;
    return geometries2D[i].GetCarPoint(static_cast<const double*>(nullptr), points);
  }
  bool found = false;
  if (selection && selection->IsAKindOf("QELAnnSelection")) {
    const double* pick = pickPoints[i] ? pickPoints[i]->data() : nullptr;
    found = geometries2D[i].GetAnchorPoint(Type(), pick, L.data(), points, associativities[i]);
  } else if (selection && selection->IsAKindOf("QELAnnParent")) {
    // QELAnnParent selections are anchored from their record alone. A selection of neither kind
    // finds nothing and fails.
    found = geometries2D[i].GetAnchorPoint(Type(), associativities[i], L.data(), points);
  }
  return found ? S_OK : E_FAIL;
}

int QELAnnExpDimDistance::PositioningIndex() const {
  switch (positioningMode) {
    case QELDimPositioningFirst:
    case QELDimPositioningFirstToo:
      return 0;
    case QELDimPositioningSecond:
      return 1;
    default:
      return -1;
  }
}

// In true length the offset asked for in the view is spread over the measure plane,
// where the extension lines are foreshortened by the sine of their angle to the view's
// normal.
HRESULT QELAnnExpDimDistance::Position(const Frame& frame, Pair (&anchors)[2], Pair& position) {
  const int chosen = PositioningIndex();
  if (chosen < 0) return E_FAIL;
  // Foreshortening applies only when placing by value and MeasuresInPlane holds.
  const bool foreshortened = !positioningPoint && MeasuresInPlane();
  if (foreshortened) {
    const double sine = std::sin(GetForeshorteningAngle(viewPlane, measurePlane, frame.N.data()));
    // A sine near zero fails instead of dividing by it.
    if (std::fabs(sine) < GetDrwTolerance(DRW_TOL_ANGLE)) return E_FAIL;
    positioningValue /= sine;
  }
  const QELAnn2DGeometry& geometry = geometries2D[chosen];
  if (positioningPoint) {
    position = AsPair(*positioningPoint);
    geometry.GetPositioningData(Type(), position.data(), frame.L.data(), associativities[chosen],
                                positioningValue, positioningDomain);
  } else {
    position = anchors[chosen];
    geometry.GetRefPoint(Type(), anchors[chosen].data(), frame.L.data(), positioningValue,
                         positioningDomain, associativities[chosen], position.data());
  }
  // Only distances are re-anchored; a length keeps the line's ends.
  if (Type() == QELDrwDimTypeDistance) ReAnchorAlong(frame.L, position, anchors);
  if (foreshortened)
    positioningValue *= std::sin(GetForeshorteningAngle(viewPlane, measurePlane, frame.L.data()));
  return S_OK;
}

void QELAnnExpDimDistance::ReAnchorAlong(const Pair& L, const Pair& position, Pair (&anchors)[2]) {
  const double t = Tol();
  for (int i = 0; i < std::min(nbSelection, 2); ++i) {
    std::unique_ptr<QELAnnLine2D> line(geometries2D[i].AsLine());
    if (!line) continue;
    const QELMathDirection2D d = line->GetDirection();
    // Only lines parallel to L within Tol() squared are re-anchored from the position; the others
    // keep their anchors.
    if (std::fabs(d.GetX() * L[1] - d.GetY() * L[0]) >= t * t) continue;
    Pair anchor;
    if (geometries2D[i].GetAnchorPoint(Type(), position.data(), L.data(), anchor.data(),
                                       associativities[i]))
      anchors[i] = anchor;
  }
}

HRESULT QELAnnExpDimDistance::PlaceLines(const Frame& frame, const Pair (&anchors)[2],
                                         const Pair& position) {
  computedPositioningPoint = AsPoint(position);
  std::copy(anchors[0].begin(), anchors[0].end(), description.ldr1);
  std::copy(anchors[1].begin(), anchors[1].end(), description.ldr2);
  // The dimension line runs through the position along W, and each extension line through its
  // anchor along L. If W and L are parallel, Intersect fails and so does the placement.
  const QELMathLine2D dimensionLine = LineAlong(position, frame.W);
  QELMathPoint2D ends[2];
  for (int k = 0; k < 2; ++k)
    if (!LineAlong(anchors[k], frame.L).Intersect(dimensionLine, ends[k])) return E_FAIL;
  ends[0].GetCoord(description.ldc1[0], description.ldc1[1]);
  ends[1].GetCoord(description.ldc2[0], description.ldc2[1]);
  return S_OK;
}

// An extension line that would run along the measured line itself is not drawn.
void QELAnnExpDimDistance::SuppressExtLines() {
  // A single-element length keeps both extension lines displayed.
  if (nbSelection < 2) return;
  const double* ends[2] = {description.ldc1, description.ldc2};
  int* displays[2] = {&description.extLine1Display, &description.extLine2Display};
  for (int i = 0; i < 2; ++i) {
    std::unique_ptr<QELAnnLine2D> line(geometries2D[i].AsLine());
    // Display value 2 is set when an end lies on its own element's line.
    if (line && line->IsIncluded(ends[i])) *displays[i] = 2;
  }
}
