// The computation of a dimension: the steps of Run and the choice of the plane in
// which the dimension is measured.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "QELAnnAnnotable.h"
#include "QELAnnExpert.h"
#include "QELAnnOperator3D2D.h"
#include "QELAnnOrientation.h"
#include "QELAnnParent.h"
#include "QELDrwTolerance.h"
#include "QELMathLine.h"
#include "QELMathTransformation.h"

namespace {

// Same view: origins within the tolerance, each direction component too.
bool IsSameView(const QELMathPlane& first, const QELMathPlane& other, double t) {
  // The origins and the two in-plane directions are compared component by component; no normal is
  // compared on its own.
  if (first.GetOrigin().DistanceTo(other.GetOrigin()) > t) return false;
  const QELMathDirection* a[] = {&first.GetFirstDirection(), &first.GetSecondDirection()};
  const QELMathDirection* b[] = {&other.GetFirstDirection(), &other.GetSecondDirection()};
  for (int k = 0; k < 2; ++k)
    if (std::fabs(a[k]->GetX() - b[k]->GetX()) > t || std::fabs(a[k]->GetY() - b[k]->GetY()) > t ||
        std::fabs(a[k]->GetZ() - b[k]->GetZ()) > t)
      return false;
  return true;
}

// The point (u, v) of the view plane seen along the view's normal on the other plane,
// in that plane's parameters; false when that line runs along the other plane.
bool CarryAlongNormal(const QELMathPlane& view, const QELMathPlane& target, const double* in,
                      double* out) {
  QELMathPoint met;
  // The line runs through the view point along the view normal; Intersect fails when that line is
  // parallel to the target.
  if (!target.Intersect(QELMathLine(view.EvalPoint(in[0], in[1]), view.GetNormal()), met))
    return false;
  target.GetParams(met, out[0], out[1]);
  return true;
}

}  // namespace

// The steps run in this fixed order and stop at the first failure, returning 0; the order matters.
// CheckRules sets viewPlane. DispatchOperator3D2D creates the operators Generate3D uses.
// Generate2D fills geometries2D for CheckLocal2DRules and ComputeDimension. CheckDimension and
// ComputeValue read the ends ComputeDimension wrote, and Project comes last.
int QELAnnExpert::Run() {
  using Step = HRESULT (QELAnnExpert::*)();
  static constexpr Step steps[] = {&QELAnnExpert::RoundUp,
                                   &QELAnnExpert::CheckRules,
                                   &QELAnnExpert::DispatchOperator3D2D,
                                   &QELAnnExpert::Generate3D,
                                   &QELAnnExpert::Generate2D,
                                   &QELAnnExpert::CheckLocal2DRules,
                                   &QELAnnExpert::ComputeDimension,
                                   &QELAnnExpert::CheckDimension,
                                   &QELAnnExpert::ComputeValue,
                                   &QELAnnExpert::Project};
  for (Step step : steps)
    if (FAILED((this->*step)())) return 0;
  return 1;
}

// A parent's record may have changed since the expert was made; the cell flag is the
// expert's own.
HRESULT QELAnnExpert::RoundUp() {
  // Only slots holding exactly a QELAnnParent are reread; the CellFlag is saved before the reread
  // and put back after it.
  for (int i = 0; i < nbSelection; ++i) {
    if (!IsExactly(i, "QELAnnParent")) continue;
    const int cellFlag = associativities[i].CellFlag;
    static_cast<const QELAnnParent&>(*selections[i]).GetAssociativity(associativities[i]);
    associativities[i].CellFlag = cellFlag;
  }
  return S_OK;
}

HRESULT QELAnnExpert::CheckRules() {
  QELMathPlane first;
  // With no selection, or an empty first slot, first stays default-constructed; with one selection
  // nothing is compared and viewPlane becomes that selection's plane.
  if (nbSelection > 0 && selections[0]) selections[0]->GetViewPlane(first);
  const double t = GetDrwTolerance(DRW_TOL_LENGTH);
  for (int i = 1; i < nbSelection; ++i) {
    if (!selections[i]) return E_FAIL;
    QELMathPlane other;
    selections[i]->GetViewPlane(other);
    // A selection in a different view, or an empty slot after the first, fails the run.
    if (!IsSameView(first, other, t)) return E_FAIL;
  }
  viewPlane = first;
  // The subclass hook runs only after viewPlane has been set.
  return CheckLocalRules();
}

HRESULT QELAnnExpert::CheckLocalRules() { return S_OK; }

HRESULT QELAnnExpert::CheckLocal2DRules() { return S_OK; }

QELMathPlane QELAnnExpert::WorkingPlane(int i) const {
  QELMathTransformation placement;
  // The dimension plane is carried into the selection's own frame by the inverse of its assembly
  // placement; an empty slot or a failed query keeps dimensionPlane as it is.
  if (!selections[i] || FAILED(selections[i]->GetAssemblyTransfo(placement))) return dimensionPlane;
  try {
    return placement.Inverse() * dimensionPlane;
  } catch (const std::domain_error&) {
    return dimensionPlane;  // a singular placement carries nothing
  }
}

HRESULT QELAnnExpert::DispatchOperator3D2D() {
  for (int i = 0; i < nbSelection; ++i) {
    QELAnnType type = QELAnnTypeUndetermined;
    selections[i]->GetType(type);
    // Only 3D selections need an operator; 2D ones give their geometry directly in Generate2D.
    if (type != QELAnnType3D) continue;
    // Exact 3D2D selections already carry their 3D geometry. Other 3D selections get an operator
    // only once, so a second Run reuses the existing operator.
    if (IsExactly(i, "QELAnn3D2DSelection"))
      selections[i]->Get3DWFGeometry(geometries3D[i]);
    else if (!operators[i])
      operators[i] = std::make_unique<QELAnnOperator3D2D>(WorkingPlane(i), selections[i].get());
  }
  return S_OK;
}

HRESULT QELAnnExpert::Generate3D() {
  for (int i = 0; i < nbSelection; ++i)
    if (operators[i]) operators[i]->View(geometries3D[i], associativities[i]);
  return S_OK;
}

HRESULT QELAnnExpert::Generate2D() {
  // An expert with no selection fails here, before anything is projected.
  if (nbSelection < 1) return E_FAIL;
  for (int i = 0; i < nbSelection; ++i) {
    if (operators[i])
      operators[i]->Project(geometries2D[i]);
    else
      selections[i]->Get2DGeometry(geometries2D[i], trueLength);
    QELAnn2DType kind = QELAnn2DNone;
    geometries2D[i].GetGeometryType(kind);
    // Any slot whose geometry has no kind fails the run.
    if (kind == QELAnn2DNone) return E_FAIL;
  }
  return S_OK;
}

HRESULT QELAnnExpert::CheckDimension() {
  // Coinciding ends mean a dimension line of no length, which fails the run before ComputeValue.
  return AreIdentical(description.ldc1, description.ldc2) ? E_FAIL : S_OK;
}

bool QELAnnExpert::MeasuresInPlane() const {
  // Both conditions are needed: TrueLength is the representation requested, and trueLength 1 is
  // set by SetMeasurePlane once a plane is in place.
  return lineRepresentation == QELDrwDimReprTrueLength && trueLength == 1;
}

HRESULT QELAnnExpert::SetLineDirection(QELDrwDimRepresentation representation,
                                       const double* direction, const QELMathPlane* plane) {
  // Any representation other than TrueLength resets trueLength to 0 and the dimension plane back
  // to the view plane.
  lineRepresentation = representation;
  if (representation == QELDrwDimReprTrueLength) return SetMeasurePlane(plane);
  trueLength = 0;
  dimensionPlane = viewPlane;
  // Horizontal through Along in enum order need no direction.
  if (representation >= QELDrwDimReprHorizontal && representation <= QELDrwDimReprAlong)
    return S_OK;
  if (representation == QELDrwDimReprDirection && direction) {
    std::copy(direction, direction + 2, lineDirection);
    // The direction goes to the expert and to the description alike.
    std::copy(direction, direction + 2, description.ldcDirection);
    return S_OK;
  }
  // A Direction without a pointer, or any unlisted representation, falls back to Along with
  // E_FAIL.
  lineRepresentation = QELDrwDimReprAlong;
  return E_FAIL;
}

HRESULT QELAnnExpert::SetMeasurePlane(const QELMathPlane* plane) {
  // Every selection must be 3D; a single 2D selection fails before any plane is read.
  for (int i = 0; i < nbSelection; ++i) {
    QELAnnType type = QELAnnTypeUndetermined;
    selections[i]->GetType(type);
    if (type != QELAnnType3D) return E_FAIL;
  }
  if (plane) {
    dimensionPlane = measurePlane = *plane;
  } else {
    // found starts from the previous measure plane. The plane comes from GetRefPlane over one or
    // two selection geometries; three selections fail, and a failure resets the representation to
    // Along.
    QELMathPlane found = measurePlane;
    QELBaseUnknown_var first, second;
    if (nbSelection >= 1) selections[0]->GetGeometry(first);
    if (nbSelection >= 2) selections[1]->GetGeometry(second);
    const HRESULT hr = nbSelection == 1   ? GetRefPlane(viewPlane, first, found)
                       : nbSelection == 2 ? GetRefPlane(viewPlane, first, second, found)
                                          : E_FAIL;
    if (FAILED(hr)) {
      lineRepresentation = QELDrwDimReprAlong;
      return E_FAIL;
    }
    measurePlane = found;
    // Each selection is told the found plane; a plane given by the caller is taken without this
    // step.
    for (int i = 0; i < nbSelection; ++i) selections[i]->SetMeasPlane(measurePlane);
    dimensionPlane = measurePlane;
  }
  trueLength = 1;
  return CarryPointsToMeasurePlane();
}

// Positioning and pick points are moved from view-plane parameters to measure-plane parameters
// along the view normal. A positioning point that cannot be carried fails; a pick that cannot be
// carried keeps its view value.
HRESULT QELAnnExpert::CarryPointsToMeasurePlane() {
  if (positioningPoint) {
    const double in[2] = {positioningPoint->GetX(), positioningPoint->GetY()};
    double out[2];
    if (!CarryAlongNormal(viewPlane, measurePlane, in, out)) return E_FAIL;
    positioningPoint = QELMathPoint2D(out[0], out[1]);
  }
  for (std::optional<Pair>& pick : pickPoints) {
    Pair carried;
    if (pick && CarryAlongNormal(viewPlane, measurePlane, pick->data(), carried.data()))
      pick = carried;
  }
  return S_OK;
}

HRESULT QELAnnExpert::ComputeValue() {
  const QELDrwDimType type = description.GetMode();
  double result = 0.0;
  // Distance, Length and the enum range Radius to DiameterEdge use the length of the dimension
  // line. For example, ends (0,5) and (10,5) give 10; any type not covered gives E_FAIL.
  if (type == QELDrwDimTypeDistance || type == QELDrwDimTypeLength ||
      (type >= QELDrwDimTypeRadius && type <= QELDrwDimTypeDiameterEdge))
    result = std::hypot(description.ldc2[0] - description.ldc1[0],
                        description.ldc2[1] - description.ldc1[1]);
  else if (type == QELDrwDimTypeAngle)
    result = ComputeAngle();
  else
    return E_FAIL;
  description.SetValue(result);
  return S_OK;
}

double QELAnnExpert::ComputeAngle() const {
  const double a[2] = {description.ldc1[0] - description.ldcc[0],
                       description.ldc1[1] - description.ldcc[1]};
  const double b[2] = {description.ldc2[0] - description.ldcc[0],
                       description.ldc2[1] - description.ldcc[1]};
  // The counter-clockwise angle from ldc1 to ldc2 about the vertex ldcc. For example, a (1,0) and
  // b (0,1) give π/2; swapped they give -π/2, which the last line turns into 3π/2.
  double angle = std::atan2(a[0] * b[1] - a[1] * b[0], a[0] * b[0] + a[1] * b[1]);
  if (MeasuresInPlane()) {
    // Measured in space, about the measure plane's normal turned towards the viewer.
    const QELMathDirection& u = measurePlane.GetFirstDirection();
    const QELMathDirection& v = measurePlane.GetSecondDirection();
    const QELMathVector first = u * a[0] + v * a[1], second = u * b[0] + v * b[1];
    QELMathVector normal = measurePlane.GetNormal() * 1.0;
    // The normal is flipped to face the viewer, so the turning sense in space matches what the
    // view shows.
    if (normal.Dot(viewPlane.GetNormal()) < 0) normal = normal * -1.0;
    angle = std::atan2(first.Cross(second).Dot(normal), first.Dot(second));
  }
  return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// The results, computed in the dimension plane, seen in the view.
HRESULT QELAnnExpert::Project() {
  ProjectGeometries();
  if (MeasuresInPlane()) CarryDescriptionToView();
  return S_OK;
}

void QELAnnExpert::ProjectGeometries() {
  // Every slot is copied, including unused ones. When measuring in the plane, a slot with a 3D
  // geometry is replaced by that geometry projected on the view plane.
  for (int i = 0; i < MaxSelections; ++i) {
    projected2D[i] = geometries2D[i];
    QELAnn3DType kind = QELAnn3DNone;
    geometries3D[i].GetGeometryType(kind);
    if (MeasuresInPlane() && kind != QELAnn3DNone)
      geometries3D[i].ProjectOnPlane(viewPlane, projected2D[i]);
  }
}

namespace {

// A point of the measure plane seen in the view plane.
void MeasureToView(const QELMathPlane& measure, const QELMathPlane& view, const double* in,
                   double* out) {
  view.GetParams(measure.EvalPoint(in[0], in[1]), out[0], out[1]);
}

double Distance(const double* p, const double* q) { return std::hypot(q[0] - p[0], q[1] - p[1]); }

}  // namespace

void QELAnnExpert::CarryDescriptionToView() {
  // The description's points are seven pairs (14 doubles), each mapped through its 3D point from
  // measure-plane to view-plane parameters.
  double inMeasure[14], inView[14];
  description.GetPoints(inMeasure);
  for (int k = 0; k < 14; k += 2) MeasureToView(measurePlane, viewPlane, inMeasure + k, inView + k);
  if (description.GetMode() == QELDrwDimTypeAngle) PutAngleEndsOnOneCircle(inMeasure, inView);
  description.SetPoints(inView);
}

// A foreshortened angle's ends no longer lie on one arc about its vertex: both are put
// back at one view radius, along their own directions.
void QELAnnExpert::PutAngleEndsOnOneCircle(const double* inMeasure, double* inView) const {
  // The third pair, at offset 4, is the vertex.
  const double* vertex = inView + 4;
  double radius = 0.0;
  // The positioning point was carried into the measure plane by SetMeasurePlane, so it is mapped
  // back before its distance from the vertex is taken.
  if (positioningPoint) {
    const double point[2] = {positioningPoint->GetX(), positioningPoint->GetY()};
    double seen[2];
    MeasureToView(measurePlane, viewPlane, point, seen);
    radius = Distance(vertex, seen);
  } else if (!ArcRadiusInView(inMeasure, inView, radius)) {
    return;
  }
  for (double* end : {inView, inView + 2}) {
    const double length = Distance(vertex, end);
    // An end on the vertex has no direction and is left in place.
    if (length == 0.0) continue;
    // For example, vertex (0,0), end (3,4) and radius 10 give (6,8).
    for (int c = 0; c < 2; ++c) end[c] = vertex[c] + (end[c] - vertex[c]) * radius / length;
  }
}

// The view radius of the measure-plane arc through the first end, taken in the
// direction of the middle of the two ends seen in the view.
bool QELAnnExpert::ArcRadiusInView(const double* inMeasure, const double* inView,
                                   double& radius) const {
  const double middle[2] = {(inView[0] + inView[2]) / 2, (inView[1] + inView[3]) / 2};
  double back[2];
  // The middle of the view ends is carried back into the measure plane; this fails when the view
  // normal runs along that plane.
  if (!CarryAlongNormal(viewPlane, measurePlane, middle, back)) return false;
  const double* centre = inMeasure + 4;
  const double toBack = Distance(centre, back);
  // A middle that falls on the centre has no direction, so no radius is given.
  if (toBack == 0.0) return false;
  const double scale = Distance(centre, inMeasure) / toBack;
  // For example, centre (0,0), first end at distance 5 and middle (0,2) give scale 2.5 and the arc
  // point (0,5).
  const double onArc[2] = {centre[0] + (back[0] - centre[0]) * scale,
                           centre[1] + (back[1] - centre[1]) * scale};
  double seen[2];
  MeasureToView(measurePlane, viewPlane, onArc, seen);
  // The radius is the view distance of that arc point from the view vertex.
  radius = Distance(inView + 4, seen);
  return true;
}
