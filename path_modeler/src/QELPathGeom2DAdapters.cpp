/*
 * Answers the sketcher's 2D circle, ellipse, line, point and curve queries for a path object. Each
 * query goes to the path's root element, and the answer is mapped from the element's coordinates
 * into those of the path's top. Positions go through the whole placement with MapPoint, while
 * directions and derivatives go through MapVector. Points given in top coordinates go the other
 * way, through the inverse placement. Parameters, lengths, dimensions and periodicity come back
 * from the element unchanged. The placement comes from GetTransfoToApply, which composes it again
 * only when the path object's counter has moved.
 */
#include "QELPathGeom2DAdapters.h"

#include <cmath>
#include <vector>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMEllipse2D.h"
#include "IDMLine2D.h"
#include "IDMPoint2D.h"
#include "QELTie.h"
#include "TIE_IDMCircle2D.h"
#include "TIE_IDMCurve2D.h"
#include "TIE_IDMEllipse2D.h"
#include "TIE_IDMLine2D.h"
#include "TIE_IDMPoint2D.h"

// The circle adapter extends path objects of the circle kind only.
QEL_IMPLEMENT_CLASS(QELPathGeom2DCircle, QELBaseUnknown, DataExtension, "DraftingFeature", "QELPath2DCircle")
QEL_TIE(IDMCircle2D, QELPathGeom2DCircle, 5);
// One curve adapter serves line, circle and ellipse path objects, but not point path objects.
QEL_IMPLEMENT_CLASS(QELPathGeom2DCurve, QELBaseUnknown, DataExtension, "DraftingFeature", "QELPath2DLine",
                    "QELPath2DCircle", "QELPath2DEllipse")
QEL_TIE(IDMCurve2D, QELPathGeom2DCurve, 5);
QEL_IMPLEMENT_CLASS(QELPathGeom2DEllipse, QELPathGeom2D, DataExtension, "DraftingFeature", "QELPath2DEllipse")
QEL_TIE(IDMEllipse2D, QELPathGeom2DEllipse, 5);
QEL_IMPLEMENT_CLASS(QELPathGeom2DLine, QELPathGeom2D, DataExtension, "DraftingFeature", "QELPath2DLine")
QEL_TIE(IDMLine2D, QELPathGeom2DLine, 5);
QEL_IMPLEMENT_CLASS(QELPathGeom2DPoint, QELPathGeom2D, DataExtension, "DraftingFeature", "QELPath2DPoint")
QEL_TIE(IDMPoint2D, QELPathGeom2DPoint, 5);

namespace {

// The same query on the path's root element; empty when there is none.
template <class Handle>
Handle RootQuery(QELBaseUnknown* adapterObject) {
  QELPathObject* object = dynamic_cast<QELPathObject*>(adapterObject);
  if (!object) return Handle();
  return Handle(object->GetRootElement());
}

// Maps a position, written back in place into p[0] and p[1].
void MapPoint(const QELMathTransformation2D& t, double* p) {
  QELMathPoint2D q = t * QELMathPoint2D(p[0], p[1]);
  p[0] = q.GetX();
  p[1] = q.GetY();
}

// Maps a direction or derivative in place, as a vector rather than as a position.
void MapVector(const QELMathTransformation2D& t, double* v) {
  QELMathVector2D w = t * QELMathVector2D(v[0], v[1]);
  v[0] = w.GetX();
  v[1] = w.GetY();
}

// Scales v to length 1, for example (3, 4) to (0.6, 0.8); a zero vector is left as it is, with no
// division.
void Unit(double* v) {
  double n = std::hypot(v[0], v[1]);
  if (n > 0) {
    v[0] /= n;
    v[1] /= n;
  }
}

// A null array is skipped, so callers may leave an optional output out; points are packed as x, y
// pairs.
void MapPoints(const QELMathTransformation2D& t, unsigned int count, double* points) {
  if (points)
    for (unsigned int i = 0; i < count; ++i) MapPoint(t, points + 2 * i);
}

void MapVectors(const QELMathTransformation2D& t, unsigned int count, double* vectors) {
  if (vectors)
    for (unsigned int i = 0; i < count; ++i) MapVector(t, vectors + 2 * i);
}

}  // namespace

HRESULT QELPathGeom2DCircle::GetCircleData(double* centre, double* radius) {
  if (!centre || !radius) return E_INVALIDARG;
  IDMCircle2D_var root = RootQuery<IDMCircle2D_var>(GetImpl());
  if (!root) return E_FAIL;
  root->GetCircleData(centre, radius);
  QELMathTransformation2D t = GetTransfoToApply();
  // For a uniform scale of 3 the determinant is 9 and the radius grows by 3; for a mirror of x the
  // determinant is -1 and the radius keeps its size.
  MapPoint(t, centre);
  // A mirrored placement has a negative determinant; the circle's size is unchanged
  // by the mirror, so its absolute value gives the radius.
  *radius *= std::sqrt(std::fabs(t.Determinant()));
  return S_OK;
}

HRESULT QELPathGeom2DEllipse::GetEllipseData(double* centre, double* firstAxis, double* secondAxis) {
  if (!centre || !firstAxis || !secondAxis) return E_INVALIDARG;
  IDMEllipse2D_var root = RootQuery<IDMEllipse2D_var>(GetImpl());
  if (!root) return E_FAIL;
  root->GetEllipseData(centre, firstAxis, secondAxis);
  QELMathTransformation2D t = GetTransfoToApply();
  MapPoint(t, centre);
  // The axes are mapped as vectors without being scaled back, so a scaled placement changes their
  // lengths along with the ellipse.
  MapVector(t, firstAxis);
  MapVector(t, secondAxis);
  return S_OK;
}

HRESULT QELPathGeom2DLine::GetLineData(double* point, double* direction) {
  if (!point || !direction) return E_INVALIDARG;
  IDMLine2D_var root = RootQuery<IDMLine2D_var>(GetImpl());
  if (!root) return E_FAIL;
  root->GetLineData(point, direction);
  QELMathTransformation2D t = GetTransfoToApply();
  MapPoint(t, point);
  // Normalised before mapping, so the element's direction length does not matter, and again after,
  // because a scale changes it. With a scale of 2, (3, 4) becomes (0.6, 0.8), then (1.2, 1.6),
  // then (0.6, 0.8).
  Unit(direction);
  MapVector(t, direction);
  Unit(direction);
  return S_OK;
}

HRESULT QELPathGeom2DPoint::GetPointData(double* point) {
  if (!point) return E_INVALIDARG;
  IDMPoint2D_var root = RootQuery<IDMPoint2D_var>(GetImpl());
  if (!root) return E_FAIL;
  root->GetPointData(point);
  MapPoint(GetTransfoToApply(), point);
  return S_OK;
}

// ================================================================ QELPathGeom2DCurve

#define QEL_CURVE_ROOT                                                \
  IDMCurve2D_var root = RootQuery<IDMCurve2D_var>(GetImpl()); \
  if (!root) return E_FAIL

HRESULT QELPathGeom2DCurve::GetCurveKind(IID* kind) {
  QEL_CURVE_ROOT;
  return root->GetCurveKind(kind);
}

// Shared by GetParamBox and GetEndPoints: it calls the given two-output operation on the root,
// then maps both outputs as positions.
HRESULT QELPathGeom2DCurve::TwoPoints(HRESULT (IDMCurve2D::*operation)(double*, double*), double* first,
                                      double* second) {
  if (!first || !second) return E_INVALIDARG;
  QEL_CURVE_ROOT;
  (root.operator->()->*operation)(first, second);
  QELMathTransformation2D t = GetTransfoToApply();
  MapPoint(t, first);
  MapPoint(t, second);
  return S_OK;
}

HRESULT QELPathGeom2DCurve::GetParamBox(double* low, double* high) {
  return TwoPoints(&IDMCurve2D::GetParamBox, low, high);
}

HRESULT QELPathGeom2DCurve::GetEndPoints(double* start, double* end) {
  return TwoPoints(&IDMCurve2D::GetEndPoints, start, end);
}

HRESULT QELPathGeom2DCurve::GetParamRange(double* start, double* end) {
  QEL_CURVE_ROOT;
  return root->GetParamRange(start, end);
}

HRESULT QELPathGeom2DCurve::GetParamsOfPoints(unsigned int count, const double* points, const double* guesses,
                                              double* distances, double* params, int* flags) {
  // A null points array is allowed only with a count of 0, where the copy below is empty.
  if (count > 0 && !points) return E_INVALIDARG;
  QEL_CURVE_ROOT;
  QELMathTransformation2D inverse = GetInverseTransfoToApply();
  // The caller's points are in top coordinates. A copy is taken back into the element's
  // coordinates with the inverse placement, leaving the caller's array unchanged. Guesses are
  // parameters and are passed as they are.
  std::vector<double> local(points, points + 2 * static_cast<size_t>(count));
  MapPoints(inverse, count, local.data());
  return root->GetParamsOfPoints(count, local.data(), guesses, distances, params, flags);
}

HRESULT QELPathGeom2DCurve::EvalPoints(unsigned int count, const double* params, double* points) {
  QEL_CURVE_ROOT;
  HRESULT rc = root->EvalPoints(count, params, points);
  // Outputs are mapped only when the root succeeded, so a failure leaves them as the root wrote
  // them.
  if (SUCCEEDED(rc)) MapPoints(GetTransfoToApply(), count, points);
  return rc;
}

HRESULT QELPathGeom2DCurve::EvalTangents(unsigned int count, const double* params, double* tangents) {
  QEL_CURVE_ROOT;
  HRESULT rc = root->EvalTangents(count, params, tangents);
  if (SUCCEEDED(rc)) MapVectors(GetTransfoToApply(), count, tangents);
  return rc;
}

HRESULT QELPathGeom2DCurve::EvalNormalsAndCurvatures(unsigned int count, const double* params, double* normals,
                                                     double* curvatures) {
  QEL_CURVE_ROOT;
  HRESULT rc = root->EvalNormalsAndCurvatures(count, params, normals, curvatures);
  if (SUCCEEDED(rc)) MapVectors(GetTransfoToApply(), count, normals);
  return rc;
}

HRESULT QELPathGeom2DCurve::Eval(unsigned int count, const double* params, double* first, double* second,
                                 double* third) {
  QEL_CURVE_ROOT;
  // first, second and third receive derivatives, so each is mapped as vectors; any null one is
  // skipped.
  HRESULT rc = root->Eval(count, params, first, second, third);
  if (SUCCEEDED(rc)) {
    QELMathTransformation2D t = GetTransfoToApply();
    MapVectors(t, count, first);
    MapVectors(t, count, second);
    MapVectors(t, count, third);
  }
  return rc;
}

HRESULT QELPathGeom2DCurve::GetParamAtLength(double from, double length, double* param) {
  QEL_CURVE_ROOT;
  return root->GetParamAtLength(from, length, param);
}

HRESULT QELPathGeom2DCurve::GetLength(double from, double to, double* length) {
  QEL_CURVE_ROOT;
  return root->GetLength(from, to, length);
}

HRESULT QELPathGeom2DCurve::GetSpaceDimension(int* dimension) {
  QEL_CURVE_ROOT;
  return root->GetSpaceDimension(dimension);
}

HRESULT QELPathGeom2DCurve::GetPeriodicity(double* periods, unsigned char* flag) {
  QEL_CURVE_ROOT;
  return root->GetPeriodicity(periods, flag);
}

HRESULT QELPathGeom2DCurve::GetCurveDimension(int* dimension) {
  QEL_CURVE_ROOT;
  return root->GetCurveDimension(dimension);
}
