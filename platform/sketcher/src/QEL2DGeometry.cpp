/*
 * Answers the 2D point, line, circle and curve queries for the sketch elements and the transient
 * curves, all through the shared QEL2DCurveAnswers methods. Every answer calls Geometry() afresh,
 * which either reads the element's stored values through QELSketchElementData or returns the
 * values the transient curve was built with. It then rejects kind 0 and computes its result from
 * those values. Derivative is the single evaluator behind the point, tangent and derivative
 * answers, and Range gives the parameter limits that the end points and projections use.
 */
#include "QEL2DGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "IDMPoint2D.h"
#include "QELSketchExtISpecObject.h"
#include "QELTie.h"
#include "TIE_IDMCircle2D.h"
#include "TIE_IDMCurve2D.h"
#include "TIE_IDMLine2D.h"
#include "TIE_IDMPoint2D.h"

// Points are tied only to the point query; lines and circles are tied to their own query and to
// the curve query.
QEL_IMPLEMENT_CLASS(QELSketch2DPoint, QELBaseUnknown, CodeExtension, "Sketcher", "2DPoint")
QEL_TIE(IDMPoint2D, QELSketch2DPoint, 5);
QEL_IMPLEMENT_CLASS(QELSketch2DLine, QELBaseUnknown, CodeExtension, "Sketcher", "2DLine")
QEL_TIE(IDMLine2D, QELSketch2DLine, 5);
QEL_TIE(IDMCurve2D, QELSketch2DLine, 5);
QEL_IMPLEMENT_CLASS(QELSketch2DCircle, QELBaseUnknown, CodeExtension, "Sketcher", "2DCircle")
QEL_TIE(IDMCircle2D, QELSketch2DCircle, 5);
QEL_TIE(IDMCurve2D, QELSketch2DCircle, 5);
QEL_IMPLEMENT_CLASS(QELDftFurtiveLine, QELBaseUnknown, Implementation, "Sketcher")
QEL_TIE(IDMLine2D, QELDftFurtiveLine, 5);
QEL_TIE(IDMCurve2D, QELDftFurtiveLine, 5);
QEL_IMPLEMENT_CLASS(QELDftFurtiveCircle, QELBaseUnknown, Implementation, "Sketcher")
QEL_TIE(IDMCircle2D, QELDftFurtiveCircle, 5);
QEL_TIE(IDMCurve2D, QELDftFurtiveCircle, 5);

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// The distance from start to end; a line whose start and end coincide has length 0.
double Length(const QEL2DCurveData& c) { return std::hypot(c.values[2] - c.values[0], c.values[3] - c.values[1]); }

// The parameter range: a line by length from its start, a circle by angle.
void Range(const QEL2DCurveData& c, double& start, double& end) {
  // A line (0, 0)-(3, 4) runs from 0 to 5; a circle runs from 0 to 2 pi whatever its radius.
  start = 0.0;
  end = c.kind == 1 ? Length(c) : TwoPi;
}

}  // namespace

QEL2DCurveData QELSketch2DLine::Geometry() const {
  QEL2DCurveData data;
  // Fewer than four values leave kind 0, so every curve answer then returns E_FAIL.
  if (QELSketchElementData(GetImpl(), data.values, 4) == 4) data.kind = 1;
  return data;
}

QEL2DCurveData QELSketch2DCircle::Geometry() const {
  QEL2DCurveData data;
  // Only centre and radius are read, so the fourth value stays 0.
  if (QELSketchElementData(GetImpl(), data.values, 3) == 3) data.kind = 2;
  return data;
}

bool QELSketch2DPoint::PointGeometry(double* point) const { return QELSketchElementData(GetImpl(), point, 2) == 2; }

void QEL2DCurveAnswers::Derivative(const QEL2DCurveData& c, double t, int order, double* out) {
  if (c.kind == 1) {
    double length = Length(c);
    // A zero-length line gets direction (0, 0), so every parameter gives its start and its tangent
    // is (0, 0).
    double ux = length > 0 ? (c.values[2] - c.values[0]) / length : 0.0;
    double uy = length > 0 ? (c.values[3] - c.values[1]) / length : 0.0;
    // For the line (1, 1)-(4, 5) the length is 5 and u is (0.6, 0.8), so t = 2.5 gives the point
    // (2.5, 3) and the tangent (0.6, 0.8).
    out[0] = order == 0 ? c.values[0] + t * ux : order == 1 ? ux : 0.0;
    out[1] = order == 0 ? c.values[1] + t * uy : order == 1 ? uy : 0.0;
    return;
  }
  // The k-th derivative of r (cos t, sin t) is r (cos(t + k pi/2), sin(t + k pi/2)).
  double r = c.values[2], a = t + order * std::numbers::pi / 2.0;
  // Any kind other than 1 is treated as a circle, so callers reject kind 0 first. Only order 0
  // adds the centre: at t = 0, order 1 gives (0, r).
  out[0] = (order == 0 ? c.values[0] : 0.0) + r * std::cos(a);
  out[1] = (order == 0 ? c.values[1] : 0.0) + r * std::sin(a);
}

HRESULT QEL2DCurveAnswers::GetPointData(double* point) {
  if (!point) return E_INVALIDARG;
  return PointGeometry(point) ? S_OK : E_FAIL;
}

HRESULT QEL2DCurveAnswers::GetLineData(double* point, double* direction) {
  if (!point || !direction) return E_INVALIDARG;
  QEL2DCurveData c = Geometry();
  if (c.kind != 1) return E_FAIL;
  point[0] = c.values[0];
  point[1] = c.values[1];
  // The direction is not normalised, so it carries the segment's length.
  direction[0] = c.values[2] - c.values[0];
  direction[1] = c.values[3] - c.values[1];
  return S_OK;
}

HRESULT QEL2DCurveAnswers::GetCircleData(double* centre, double* radius) {
  if (!centre || !radius) return E_INVALIDARG;
  QEL2DCurveData c = Geometry();
  if (c.kind != 2) return E_FAIL;
  centre[0] = c.values[0];
  centre[1] = c.values[1];
  *radius = c.values[2];
  return S_OK;
}

HRESULT QEL2DCurveAnswers::GetCurveKind(IID* kind) {
  if (!kind) return E_INVALIDARG;
  int type = Geometry().kind;
  *kind = type == 1 ? IID_IDMLine2D : type == 2 ? IID_IDMCircle2D : IID_QELBaseUnknown;
  return S_OK;
}

HRESULT QEL2DCurveAnswers::GetParamBox(double* low, double* high) {
  if (!low || !high) return E_INVALIDARG;
  QEL2DCurveData c = Geometry();
  if (!c.kind) return E_FAIL;
  if (c.kind == 1) {
    low[0] = std::min(c.values[0], c.values[2]);
    low[1] = std::min(c.values[1], c.values[3]);
    high[0] = std::max(c.values[0], c.values[2]);
    high[1] = std::max(c.values[1], c.values[3]);
    return S_OK;
  }
  // fabs keeps the box ordered even for a negative stored radius.
  double r = std::fabs(c.values[2]);
  low[0] = c.values[0] - r;
  low[1] = c.values[1] - r;
  high[0] = c.values[0] + r;
  high[1] = c.values[1] + r;
  return S_OK;
}

HRESULT QEL2DCurveAnswers::GetEndPoints(double* start, double* end) {
  if (!start || !end) return E_INVALIDARG;
  QEL2DCurveData c = Geometry();
  if (!c.kind) return E_FAIL;
  double t0, t1;
  // For a circle both end points are (cx + r, cy), since 0 and 2 pi evaluate to the same point.
  Range(c, t0, t1);
  Derivative(c, t0, 0, start);
  Derivative(c, t1, 0, end);
  return S_OK;
}

HRESULT QEL2DCurveAnswers::GetParamRange(double* start, double* end) {
  if (!start || !end) return E_INVALIDARG;
  QEL2DCurveData c = Geometry();
  if (!c.kind) return E_FAIL;
  Range(c, *start, *end);
  return S_OK;
}

// Lines and circles are projected exactly: guesses are not needed.
HRESULT QEL2DCurveAnswers::GetParamsOfPoints(unsigned int count, const double* points, const double*,
                                             double* distances, double* params, int* flags) {
  // With count 0 the arrays may be null and nothing is written.
  if (count > 0 && (!points || !params)) return E_INVALIDARG;
  QEL2DCurveData c = Geometry();
  if (!c.kind) return E_FAIL;
  double t0, t1;
  Range(c, t0, t1);
  for (unsigned int i = 0; i < count; ++i) {
    double x = points[2 * i] - c.values[0], y = points[2 * i + 1] - c.values[1], t, d;
    if (c.kind == 1) {
      double u[2];
      Derivative(c, 0.0, 1, u);
      // The projection is clamped to [0, length], so points beyond an end map to that end. For the
      // line (0, 0)-(3, 4) and the point (6, 8), the dot product 10 is clamped to 5 and the
      // distance is hypot(3, 4) = 5.
      t = std::clamp(x * u[0] + y * u[1], t0, t1);
      d = std::hypot(x - t * u[0], y - t * u[1]);
    } else {
      // atan2 lies in (-pi, pi], and the shift maps it into [0, 2 pi). The centre itself gives
      // parameter 0 and distance r.
      t = std::atan2(y, x);
      if (t < 0) t += TwoPi;
      d = std::fabs(std::hypot(x, y) - c.values[2]);
    }
    params[i] = t;
    if (distances) distances[i] = d;
    if (flags) flags[i] = 0;
  }
  return S_OK;
}

HRESULT QEL2DCurveAnswers::EvalPoints(unsigned int count, const double* params, double* points) {
  return Evaluate(count, params, points, 0);
}

HRESULT QEL2DCurveAnswers::EvalTangents(unsigned int count, const double* params, double* tangents) {
  return Evaluate(count, params, tangents, 1);
}

HRESULT QEL2DCurveAnswers::Evaluate(unsigned int count, const double* params, double* out, int order) {
  if (count > 0 && (!params || !out)) return E_INVALIDARG;
  QEL2DCurveData c = Geometry();
  if (!c.kind) return E_FAIL;
  // Each parameter fills two doubles of out, at offset 2 i.
  for (unsigned int i = 0; i < count; ++i) Derivative(c, params[i], order, out + 2 * i);
  return S_OK;
}

// A line has no normal ((0, 0)) and no curvature; a circle's normal points away from
// its centre and its curvature is 1 / r, which a zero radius does not have.
HRESULT QEL2DCurveAnswers::EvalNormalsAndCurvatures(unsigned int count, const double* params, double* normals,
                                                    double* curvatures) {
  if (count > 0 && !params) return E_INVALIDARG;
  QEL2DCurveData c = Geometry();
  // A circle whose radius is zero, negative or NaN fails, because 1 / r would be meaningless.
  if (!c.kind || (c.kind == 2 && !(c.values[2] > 0))) return E_FAIL;
  for (unsigned int i = 0; i < count; ++i) {
    if (normals) {
      // A circle's parameter is its angle, so (cos t, sin t) is already the outward unit normal.
      normals[2 * i] = c.kind == 2 ? std::cos(params[i]) : 0.0;
      normals[2 * i + 1] = c.kind == 2 ? std::sin(params[i]) : 0.0;
    }
    if (curvatures) curvatures[i] = c.kind == 2 ? 1.0 / c.values[2] : 0.0;
  }
  return S_OK;
}

HRESULT QEL2DCurveAnswers::Eval(unsigned int count, const double* params, double* first, double* second,
                                double* third) {
  if (count > 0 && !params) return E_INVALIDARG;
  QEL2DCurveData c = Geometry();
  if (!c.kind) return E_FAIL;
  double* arrays[3] = {first, second, third};
  // Each requested order is evaluated over all parameters, with two doubles per parameter; null
  // arrays are skipped.
  for (int order = 1; order <= 3; ++order)
    if (arrays[order - 1])
      for (unsigned int i = 0; i < count; ++i) Derivative(c, params[i], order, arrays[order - 1] + 2 * i);
  return S_OK;
}

HRESULT QEL2DCurveAnswers::GetParamAtLength(double from, double length, double* param) {
  if (!param) return E_INVALIDARG;
  QEL2DCurveData c = Geometry();
  if (!c.kind || (c.kind == 2 && !(c.values[2] > 0))) return E_FAIL;
  *param = from + (c.kind == 2 ? length / c.values[2] : length);
  return S_OK;
}

HRESULT QEL2DCurveAnswers::GetLength(double from, double to, double* length) {
  if (!length) return E_INVALIDARG;
  QEL2DCurveData c = Geometry();
  if (!c.kind) return E_FAIL;
  *length = std::fabs(to - from) * (c.kind == 2 ? c.values[2] : 1.0);
  return S_OK;
}

HRESULT QEL2DCurveAnswers::GetSpaceDimension(int* dimension) {
  if (!dimension) return E_INVALIDARG;
  if (!Geometry().kind) return E_FAIL;
  *dimension = 2;
  return S_OK;
}

HRESULT QEL2DCurveAnswers::GetPeriodicity(double* periods, unsigned char* flag) {
  if (!periods || !flag) return E_INVALIDARG;
  QEL2DCurveData c = Geometry();
  if (!c.kind) return E_FAIL;
  // Only circles are periodic, with period 2 pi.
  periods[0] = c.kind == 2 ? TwoPi : 0.0;
  periods[1] = 0.0;
  *flag = 0;
  return S_OK;
}

HRESULT QEL2DCurveAnswers::GetCurveDimension(int* dimension) {
  if (!dimension) return E_INVALIDARG;
  if (!Geometry().kind) return E_FAIL;
  *dimension = 1;
  return S_OK;
}
