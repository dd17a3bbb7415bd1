/*
 * Builds radius and diameter dimensions of a cylinder, either from one 3D cylindrical face with a
 * required orientation in the working plane, or from two 2D segments whose normals are parallel.
 * For the face, DispatchOperator3D2D attaches a 3D-to-2D operator, Generate3D computes two
 * silhouette lines into geometries3D, and Generate2D projects them into geometries2D[0] and [1].
 * Segments are read straight into geometries2D. Place orients a normal from the first geometry,
 * finds an anchor on each line and a positioning point, and returns them as a Placement. The
 * radius subclass spans from the first anchor to the midpoint of both anchors; the diameter
 * subclass spans both anchors.
 */
#include "QELAnnExpDimCylinder.h"

#include <cmath>
#include <memory>

#include "QELAnn3D2DSelection.h"
#include "QELAnnAnnotable.h"
#include "QELAnnExpertPlacement.h"
#include "QELAnnExpertTrace.h"
#include "QELAnnLine.h"
#include "QELAnnLine2D.h"
#include "QELAnnOperator3D2D.h"
#include "QELAnnWCyl.h"

using namespace QELAnnPlacement;

QELAnnExpDimCylinder::QELAnnExpDimCylinder(QELDrwDimType type, const QELMathPlane& plane,
                                           int& nbAnnotables, QELAnnAnnotable** annotables,
                                           const QELMathPoint2D* point, QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, point, mode) {
  description = QELAnnDescription(type);
  // Every associativity record starts with CellFlag cleared; both constructors do the same.
  for (QELAnnAssociativity& record : associativities) record.CellFlag = 0;
}

QELAnnExpDimCylinder::QELAnnExpDimCylinder(QELDrwDimType type, const QELMathPlane& plane,
                                           int& nbAnnotables, QELAnnAnnotable** annotables,
                                           double givenValue, QELDimPositioningDomain domain,
                                           QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, givenValue, domain, mode) {
  description = QELAnnDescription(type);
  for (QELAnnAssociativity& record : associativities) record.CellFlag = 0;
}

QELAnnExpDimCylinder::~QELAnnExpDimCylinder() = default;

HRESULT QELAnnExpDimCylinder::CheckLocalRules() {
  if (nbSelection == 1) {
    QELAnnType type = QELAnnTypeUndetermined;
    QELAnn3DType kind = QELAnn3DNone;
    QELAnnSurfType surface = QELAnnSurfUndef;
    QELAnnViewing viewing = QELAnnViewing3;
    // The getters' results are ignored. If a getter leaves its output unchanged, the starting
    // values fail the test below.
    selections[0]->GetType(type);
    selections[0]->Get3DType(kind);
    selections[0]->GetSurfType(surface);
    selections[0]->GetOrientation(WorkingPlane(0), viewing);
    return type == QELAnnType3D && kind == QELAnn3DFace && surface == QELAnnSurfCylinder &&
                   viewing == QELAnnViewing1
               ? S_OK
               : E_FAIL;
  }
  // Besides one face, only a pair of selections is accepted, and both must pass Is2DSegment with
  // trueLength.
  if (nbSelection != 2) return E_FAIL;
  return Is2DSegment(*selections[0], trueLength) && Is2DSegment(*selections[1], trueLength)
             ? S_OK
             : E_FAIL;
}

HRESULT QELAnnExpDimCylinder::DispatchOperator3D2D() {
  for (int i = 0; i < nbSelection; ++i) {
    QELAnnType type = QELAnnTypeUndetermined;
    selections[i]->GetType(type);
    // Only 3D selections get an operator, and one already present is kept. Generate2D uses whether
    // operators[i] is set to choose projection or direct reading.
    if (type == QELAnnType3D && !operators[i])
      operators[i] = std::make_unique<QELAnnOperator3D2D>(WorkingPlane(i), selections[i].get());
  }
  return S_OK;
}

HRESULT QELAnnExpDimCylinder::Generate3D() {
  // Two 2D segments need no 3D work and succeed here.
  if (nbSelection != 1) return S_OK;
  QELAnn3DType kind = QELAnn3DNone;
  QELAnnSurfType surface = QELAnnSurfUndef;
  selections[0]->Get3DType(kind);
  selections[0]->GetSurfType(surface);
  if (kind != QELAnn3DFace || surface != QELAnnSurfCylinder) return E_FAIL;
  QELAnnWCyl wire(WorkingPlane(0), selections[0].get());
  // SilhouettePair fills both geometries3D slots and associativities[0] from the cylinder's wire.
  // IsExactly tests the selection's exact class.
  return SilhouettePair(wire, *selections[0], IsExactly(0, "QELAnn3D2DSelection"), Right,
                        geometries3D[0], geometries3D[1], associativities[0]);
}

HRESULT QELAnnExpDimCylinder::Generate2D() {
  int produced = 0;
  for (int i = 0; i < nbSelection; ++i) {
    if (operators[i]) {
      const QELMathPlane plane = WorkingPlane(i);
      // A face writes both silhouettes into slots 0 and 1 whatever i is, so it fits only as the
      // sole selection.
      for (int k = 0; k < 2; ++k) geometries3D[k].ProjectOnPlane(plane, geometries2D[k]);
      produced += 2;
    } else {
      selections[i]->Get2DGeometry(geometries2D[i], trueLength);
      ++produced;
    }
  }
  // One face or two segments both produce 2; every produced geometry must then have a known 2D
  // kind.
  if (produced < 1 || produced > MaxSelections) return E_FAIL;
  for (int i = 0; i < produced; ++i)
    if (KindOf(geometries2D[i]) == QELAnn2DNone) return E_FAIL;
  return S_OK;
}

HRESULT QELAnnExpDimCylinder::CheckLocal2DRules() {
  // Both geometries must be lines and give normals for the dimension mode.
  std::unique_ptr<QELAnnLine2D> first(geometries2D[0].AsLine()), second(geometries2D[1].AsLine());
  if (!first || !second) return E_FAIL;
  Pair n1, n2;
  const QELDrwDimType type = description.GetMode();
  if (!geometries2D[0].GetNormal(type, n1.data()) || !geometries2D[1].GetNormal(type, n2.data()))
    return E_FAIL;
  // The normals' cross product must be below Tol(). Opposite normals such as (0,1) and (0,-1) give
  // 0 and pass.
  return std::fabs(n1[0] * n2[1] - n1[1] * n2[0]) < Tol() ? S_OK : E_FAIL;
}

QELAnnExpDimCylinder::Placement QELAnnExpDimCylinder::Place() {
  // A representation outside the Horizontal to TrueLength range raises instead of returning a
  // failure code.
  if (lineRepresentation < QELDrwDimReprHorizontal || lineRepresentation > QELDrwDimReprTrueLength)
    QELAnnExpertRaise("InvalidEnumValueError", __LINE__);
  Placement placement;
  // The normal comes from the first geometry only and is then passed through Oriented; both
  // anchoring paths read it.
  geometries2D[0].GetNormal(description.GetMode(), placement.N.data());
  placement.N = Oriented(placement.N);
  if (positioningPoint)
    PlaceAtPoint(placement);
  else
    PlaceByValue(placement);
  // The final P is stored as computedPositioningPoint.
  computedPositioningPoint = QELMathPoint2D(placement.P[0], placement.P[1]);
  return placement;
}

int QELAnnExpDimCylinder::PositioningIndex() const {
  // First and FirstToo pick geometry 0 and Second picks 1; Both and any other mode raise.
  switch (positioningMode) {
    case QELDimPositioningFirst:
    case QELDimPositioningFirstToo:
      return 0;
    case QELDimPositioningSecond:
      return 1;
    case QELDimPositioningBoth:
      QELAnnExpertRaise("NotYetImplemented", __LINE__);
    default:
      QELAnnExpertRaise("InvalidEnumValueError", __LINE__);
  }
}

void QELAnnExpDimCylinder::PlaceAtPoint(Placement& placement) {
  const QELDrwDimType type = description.GetMode();
  // P is the given point. GetPositioningData derives positioningValue and positioningDomain from
  // it against the chosen geometry.
  placement.P = {positioningPoint->GetX(), positioningPoint->GetY()};
  Pair* anchors[2] = {&placement.A1, &placement.A2};
  for (int i = 0; i < 2; ++i) {
    double points[4] = {};
    // Each line is anchored from P along N; only the first two of the four returned doubles are
    // kept.
    geometries2D[i].GetAnchorPoint(type, placement.P.data(), placement.N.data(), points,
                                   associativities[i]);
    *anchors[i] = {points[0], points[1]};
  }
  const int chosen = PositioningIndex();
  geometries2D[chosen].GetPositioningData(type, placement.P.data(), placement.N.data(),
                                          associativities[chosen], positioningValue,
                                          positioningDomain);
}

void QELAnnExpDimCylinder::PlaceByValue(Placement& placement) {
  const QELDrwDimType type = description.GetMode();
  // Anchors come first because the reference point is moved from the chosen anchor.
  Anchor(0, placement.N, placement.A1);
  Anchor(1, placement.N, placement.A2);
  const int chosen = PositioningIndex();
  const Pair& anchor = chosen == 0 ? placement.A1 : placement.A2;
  placement.P = anchor;
  // GetRefPoint writes into P, starting from the anchor and applying positioningValue and
  // positioningDomain.
  geometries2D[chosen].GetRefPoint(type, anchor.data(), placement.N.data(), positioningValue,
                                   positioningDomain, associativities[chosen], placement.P.data());
  // Segments along the extension lines are anchored at their ends nearer the line.
  Pair* anchors[2] = {&placement.A1, &placement.A2};
  for (int i = 0; i < 2; ++i) {
    std::unique_ptr<QELAnnLine2D> line(geometries2D[i].AsLine());
    if (!line) continue;
    const QELMathDirection2D d = line->GetDirection();
    // Only lines whose direction is parallel to N within Tol() squared are re-anchored from the
    // final P; the others keep their first anchor.
    if (std::fabs(d.GetX() * placement.N[1] - d.GetY() * placement.N[0]) >= Tol() * Tol()) continue;
    double points[4] = {};
    if (geometries2D[i].GetAnchorPoint(type, placement.P.data(), placement.N.data(), points,
                                       associativities[i]))
      *anchors[i] = {points[0], points[1]};
  }
}

// With one face both silhouettes are anchored by its pick (or record); with two
// segments each is anchored by its own selection.
void QELAnnExpDimCylinder::Anchor(int i, const Pair& direction, Pair& anchor) {
  // With one face both silhouettes use selection 0's pick point and record.
  const int owner = nbSelection >= 2 ? i : 0;
  const QELAnnAnnotable& selection = *selections[owner];
  const Pair* pick = pickPoints[owner] ? &*pickPoints[owner] : nullptr;
  QELAnnAssociativity read = associativities[owner];
  // For a QELAnnParent selection AnchorOf writes into a copy, leaving associativities untouched;
  // otherwise it writes associativities[i].
  QELAnnAssociativity& record = selection.IsAKindOf("QELAnnParent") ? read : associativities[i];
  double points[4] = {};
  AnchorOf(selection, geometries2D[i], description.GetMode(), pick, direction, record, points);
  anchor = {points[0], points[1]};
}

bool QELAnnExpDimCylinder::OnSegment(int i, const double* point) const {
  std::unique_ptr<QELAnnLine2D> line(geometries2D[i].AsLine());
  // False when geometry i is not a line or the point lies off it.
  return line && line->IsIncluded(point);
}

QELAnnExpDimRadiusCylinder::QELAnnExpDimRadiusCylinder(const QELMathPlane& plane, int& nbAnnotables,
                                                       QELAnnAnnotable** annotables,
                                                       const QELMathPoint2D* point,
                                                       QELDimPositioningMode mode)
    : QELAnnExpDimCylinder(QELDrwDimTypeRadiusCylinder, plane, nbAnnotables, annotables, point,
                           mode) {}

QELAnnExpDimRadiusCylinder::QELAnnExpDimRadiusCylinder(const QELMathPlane& plane, int& nbAnnotables,
                                                       QELAnnAnnotable** annotables,
                                                       double givenValue,
                                                       QELDimPositioningDomain domain,
                                                       QELDimPositioningMode mode)
    : QELAnnExpDimCylinder(QELDrwDimTypeRadiusCylinder, plane, nbAnnotables, annotables, givenValue,
                           domain, mode) {}

QELAnnExpDimRadiusCylinder::~QELAnnExpDimRadiusCylinder() = default;

HRESULT QELAnnExpDimRadiusCylinder::ComputeDimension() {
  const Placement placement = Place();
  // The midpoint of the two silhouette anchors serves as the axis end of the radius.
  const Pair axis = Middle(placement.A1, placement.A2);
  PlaceAcross(description, placement.P, axis, placement.A1, placement.N);
  // Only ldc2 is tested, against the first line.
  if (OnSegment(0, description.ldc2)) description.extLine2Display = 2;
  return S_OK;
}

QELAnnExpDimDiameterCylinder::QELAnnExpDimDiameterCylinder(const QELMathPlane& plane,
                                                           int& nbAnnotables,
                                                           QELAnnAnnotable** annotables,
                                                           const QELMathPoint2D* point,
                                                           QELDimPositioningMode mode)
    : QELAnnExpDimCylinder(QELDrwDimTypeDiameterCylinder, plane, nbAnnotables, annotables, point,
                           mode) {}

QELAnnExpDimDiameterCylinder::QELAnnExpDimDiameterCylinder(
    const QELMathPlane& plane, int& nbAnnotables, QELAnnAnnotable** annotables, double givenValue,
    QELDimPositioningDomain domain, QELDimPositioningMode mode)
    : QELAnnExpDimCylinder(QELDrwDimTypeDiameterCylinder, plane, nbAnnotables, annotables,
                           givenValue, domain, mode) {}

QELAnnExpDimDiameterCylinder::~QELAnnExpDimDiameterCylinder() = default;

HRESULT QELAnnExpDimDiameterCylinder::ComputeDimension() {
  const Placement placement = Place();
  PlaceAcross(description, placement.P, placement.A1, placement.A2, placement.N);
  // Each dimension end is tested against its own line, and display value 2 is set when it lies on
  // it.
  if (OnSegment(0, description.ldc1)) description.extLine1Display = 2;
  if (OnSegment(1, description.ldc2)) description.extLine2Display = 2;
  return S_OK;
}
