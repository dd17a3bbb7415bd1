/*
 * Answers IDMCurve2D queries for a drawn edge from the geometry of the item it extends. SetImpl
 * caches that geometry and a typed view of it for each of line, circle, ellipse and spline. Each
 * query branches on which view is set, checking line, then circle, then the general curve. Circle
 * and line data come from the same object's IDMCircle2D and IDMLine2D interfaces. Points and
 * vectors go in and out as x, y pairs. When no kind is recognised, most queries give E_FAIL, and
 * the range cached by GetParamRange drives the sampled projection used for ellipses and splines.
 */
#include "QELDrawEdgeIDMCurve2DExt.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMEllipse2D.h"
#include "IDMLine2D.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELIDrawItem.h"
#include "QELMathConstants.h"
#include "QELTie.h"
#include "TIE_IDMCurve2D.h"

QEL_IMPLEMENT_CLASS(QELDrawEdgeIDMCurve2DExt, QELBaseUnknown, DataExtension, "DraftingGenUI",
                    "QELEarlyGenItem")
QEL_TIE(IDMCurve2D, QELDrawEdgeIDMCurve2DExt, 5);

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr int Samples = 20;  // intervals of each sampling pass of the projection
constexpr double LineDirectionLimit = 0.001;

void Put(const QELMathPoint2D& p, double* out) {
  out[0] = p.GetX();
  out[1] = p.GetY();
}

void Put(const QELMathVector2D& v, double* out) {
  out[0] = v.GetX();
  out[1] = v.GetY();
}

// The modeler is never asked at a parameter that is no number: a spline would look
// for it among its knots.
bool Finite(unsigned int count, const double* params) {
  for (unsigned int i = 0; i < count; ++i)
    if (!std::isfinite(params[i])) return false;
  return true;
}

void Put(double x, double y, double* out) {
  out[0] = x;
  out[1] = y;
}

}  // namespace

QELDrawEdgeIDMCurve2DExt::QELDrawEdgeIDMCurve2DExt() {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDrawEdgeIDMCurve2DExt::QELDrawEdgeIDMCurve2DExt");
}

QELDrawEdgeIDMCurve2DExt::~QELDrawEdgeIDMCurve2DExt() {
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDrawEdgeIDMCurve2DExt::~QELDrawEdgeIDMCurve2DExt");
  _curve = nullptr;
}

// Must run before any query: each typed view is null when the geometry is not of that kind, and an
// item with no drawn item leaves all of them null.
void QELDrawEdgeIDMCurve2DExt::SetImpl(QELBaseUnknown* implementation) {
  QELBaseUnknown::SetImpl(implementation);
  QELIDrawItem_var item(GetImpl());
  _curve = item ? item->GetGeom() : nullptr;
  _spline = QELPSpline_var(_curve);
  _line = QELPLine_var(_curve);
  _circle = QELPCircle_var(_curve);
  _ellipse = QELPEllipse_var(_curve);
}

bool QELDrawEdgeIDMCurve2DExt::Recognised() const { return _line || _circle || _ellipse || _spline; }

// Centre and radius come through the object's IDMCircle2D interface, not from _circle; the result
// is false when that interface is missing or its call fails.
bool QELDrawEdgeIDMCurve2DExt::CircleData(double* centre, double* radius) {
  IDMCircle2D_var circle(GetImpl());
  return circle && SUCCEEDED(circle->GetCircleData(centre, radius));
}

// The line's origin is read but thrown away.
bool QELDrawEdgeIDMCurve2DExt::LineDirection(double* direction) {
  IDMLine2D_var line(GetImpl());
  double origin[2];
  return line && SUCCEEDED(line->GetLineData(origin, direction));
}

HRESULT QELDrawEdgeIDMCurve2DExt::GetCurveKind(IID* kind) {
  if (!kind) return E_INVALIDARG;
  *kind = _line      ? IID_IDMLine2D
          : _circle  ? IID_IDMCircle2D
          : _ellipse ? IID_IDMEllipse2D
          : _spline  ? IID_IDMCurve2D
                     : IID_QELBaseUnknown;
  return S_OK;
}

HRESULT QELDrawEdgeIDMCurve2DExt::GetParamBox(double* low, double* high) {
  // Recognition is checked before the outputs, so an unrecognised curve gives E_FAIL even when the
  // outputs are null.
  if (!Recognised()) return E_FAIL;
  if (!low || !high) return E_INVALIDARG;
  QELMathBox2D box = _curve->GetUVBox();
  if (box.IsEmpty()) return E_FAIL;
  Put(box.GetLow(), low);
  Put(box.GetHigh(), high);
  return S_OK;
}

HRESULT QELDrawEdgeIDMCurve2DExt::GetEndPoints(double* start, double* end) {
  if (!Recognised()) return E_FAIL;
  if (!start || !end) return E_INVALIDARG;
  // Circle end points are computed from its centre, radius and start and end angles; other kinds
  // use the geometry's extremities.
  if (_circle) {
    double c[2], r = 0.0;
    if (!CircleData(c, &r)) return E_FAIL;
    double a0 = _circle->GetStartAngle(), a1 = _circle->GetEndAngle();
    Put(c[0] + r * std::cos(a0), c[1] + r * std::sin(a0), start);
    Put(c[0] + r * std::cos(a1), c[1] + r * std::sin(a1), end);
    return S_OK;
  }
  QELMathPoint2D first, last;
  _curve->GetExtremities(first, last);
  Put(first, start);
  Put(last, end);
  return S_OK;
}

// A circle's range is in angles, moved into the positive turn when it starts below 0.
HRESULT QELDrawEdgeIDMCurve2DExt::GetParamRange(double* start, double* end) {
  if (!Recognised()) return E_FAIL;
  if (!start || !end) return E_INVALIDARG;
  if (_circle) {
    *start = _circle->GetStartAngle();
    *end = _circle->GetEndAngle();
    // Both ends move together to keep the sweep: -pi/2..pi/2 becomes 3pi/2..5pi/2.
    if (*start < 0.0) {
      *start += TwoPi;
      *end += TwoPi;
    }
  } else {
    _curve->GetLimits(*start, *end);
  }
  // Only the first call stores the range; later calls return current values but leave the cache as
  // it was.
  if (!_rangeCached) {
    _rangeStart = *start;
    _rangeEnd = *end;
    _rangeCached = 1;
  }
  return S_OK;
}

// Straight-line distance from the point to the curve at parameter t.
double QELDrawEdgeIDMCurve2DExt::Distance(const double* point, double t) const {
  QELMathPoint2D p = _curve->EvalUV(t);
  return std::hypot(p.GetX() - point[0], p.GetY() - point[1]);
}

// Two sampling passes: the whole range (or the guess's neighbourhood), then the
// interval of the two best samples; no further iteration.
double QELDrawEdgeIDMCurve2DExt::Nearest(const double* point, const double* guess, double* distance) {
  // step is 1/20 of the cached range, so the first pass takes 21 samples from s to e.
  double s = _rangeStart, e = _rangeEnd, step = 0.05 * (e - s);
  double low = s, high = e;
  if (guess) {
    low = std::max(*guess - step, s);
    high = std::min(*guess + step, e);
  } else {
    // best and second start equal at s, so the first sample that does not improve still becomes
    // the second best.
    double best = s, bestD = Distance(point, s), second = s, secondD = bestD;
    for (int i = 1; i <= Samples; ++i) {
      // The last sample is forced to e, so rounding never leaves the range end unsampled.
      double t = i == Samples ? e : s + i * step, d = Distance(point, t);
      if (d < bestD) {
        second = best, secondD = bestD;
        best = t, bestD = d;
      } else if (d < secondD || second == best) {
        second = t, secondD = d;
      }
    }
    // The second pass spans the two best samples, which need not be neighbours. On range [0, 1]
    // with best 0.40 and second 0.45, it samples 0.40 to 0.45 in steps of 0.0025.
    low = std::min(best, second);
    high = std::max(best, second);
  }
  // With a guess, the window is guess plus or minus one step, clipped to the range, so fine is a
  // tenth of step.
  double fine = 0.05 * (high - low), best = low, bestD = Distance(point, low);
  for (int i = 1; i <= Samples; ++i) {
    double t = low + i * fine, d = Distance(point, t);
    if (d < bestD) best = t, bestD = d;
  }
  *distance = bestD;
  return best;
}

HRESULT QELDrawEdgeIDMCurve2DExt::GetParamsOfPoints(unsigned int count, const double* points, const double* guesses,
                                                    double* distances, double* params, int* flags) {
  if (!Recognised()) return E_FAIL;
  // Zero points need no arrays; otherwise points and params must be present and every coordinate
  // finite.
  if (count > 0 && (!points || !params || !Finite(2 * count, points))) return E_INVALIDARG;
  double centre[2], radius = 0.0, start[2] = {0, 0}, direction[2] = {0, 0};
  if (_circle && !CircleData(centre, &radius)) return E_FAIL;
  if (_line) {
    QELMathPoint2D first, last;
    _curve->GetExtremities(first, last);
    // A line's parameter is the signed distance along the unit direction from the point at
    // parameter 0. A direction shorter than QELEpsilon is left unnormalised.
    Put(_curve->EvalUV(0.0), start);
    Put(last - first, direction);
    double n = std::hypot(direction[0], direction[1]);
    if (n >= QELEpsilon) Put(direction[0] / n, direction[1] / n, direction);
  }
  // Nearest reads the cached range, so it is filled here before any ellipse or spline point is
  // projected.
  if ((_spline || _ellipse) && !_rangeCached) {
    double s, e;
    GetParamRange(&s, &e);
  }
  for (unsigned int i = 0; i < count; ++i) {
    const double* p = points + 2 * i;
    double t = 0.0;
    if (_line) {
      t = (p[0] - start[0]) * direction[0] + (p[1] - start[1]) * direction[1];
    } else if (_circle) {
      // A circle's parameter is the angle from the +x axis, moved into 0..2pi: a point straight
      // below the centre gives -pi/2, stored as 3pi/2.
      t = QELMathVector2D(1.0, 0.0).GetAngleTo(QELMathVector2D(p[0] - centre[0], p[1] - centre[1]));
      if (t < 0.0) t += TwoPi;
    } else {
      double d = 0.0;
      // Each point uses its own guess only when it is finite; otherwise the whole range is
      // sampled.
      const double* guess = guesses && std::isfinite(guesses[i]) ? guesses + i : nullptr;
      t = Nearest(p, guess, &d);
    }
    params[i] = t;
    if (flags) flags[i] = 0;
    if (distances) {
      double q[2];
      // The distance is measured again from the point evaluated at the found parameter, whatever
      // the branch.
      EvalPoints(1, &t, q);
      distances[i] = std::hypot(q[0] - p[0], q[1] - p[1]);
    }
  }
  return S_OK;
}

HRESULT QELDrawEdgeIDMCurve2DExt::EvalPoints(unsigned int count, const double* params, double* points) {
  if (!Recognised()) return E_FAIL;
  if (count > 0 && (!params || !points || !Finite(count, params))) return E_INVALIDARG;
  double c[2], r = 0.0;
  if (_circle && !CircleData(c, &r)) return E_FAIL;
  for (unsigned int i = 0; i < count; ++i) {
    double t = params[i];
    // For a circle the parameter is an angle, evaluated from centre and radius.
    if (_circle)
      Put(c[0] + r * std::cos(t), c[1] + r * std::sin(t), points + 2 * i);
    else
      Put(_curve->EvalUV(t), points + 2 * i);
  }
  return S_OK;
}

// A circle's tangent is the unit one, whatever its radius.
HRESULT QELDrawEdgeIDMCurve2DExt::EvalTangents(unsigned int count, const double* params, double* tangents) {
  if (!Recognised()) return E_FAIL;
  if (count > 0 && (!params || !tangents || !Finite(count, params))) return E_INVALIDARG;
  double direction[2];
  if (_line && !LineDirection(direction)) return E_FAIL;
  for (unsigned int i = 0; i < count; ++i) {
    double t = params[i];
    // A line gives its direction at every parameter. An ellipse or spline gives the raw first
    // derivative, whose length depends on its parameterisation.
    if (_line)
      Put(direction[0], direction[1], tangents + 2 * i);
    else if (_circle)
      Put(-std::sin(t), std::cos(t), tangents + 2 * i);
    else
      Put(_curve->EvalUVDerivative(t, 1), tangents + 2 * i);
  }
  return S_OK;
}

HRESULT QELDrawEdgeIDMCurve2DExt::EvalNormalsAndCurvatures(unsigned int count, const double* params,
                                                           double* normals, double* curvatures) {
  if (!Recognised()) return E_FAIL;
  if (count > 0 && (!params || !Finite(count, params))) return E_INVALIDARG;
  double c[2], r = 0.0;
  // A zero radius fails here, since the curvature would be 1/r.
  if (_circle && (!CircleData(c, &r) || r == 0.0)) return E_FAIL;
  for (unsigned int i = 0; i < count; ++i) {
    double t = params[i], normal[2] = {0.0, 0.0}, curvature = 0.0;
    if (_circle) {
      double p[2];
      EvalPoints(1, &t, p);
      // A circle's normal points from the centre to the point, and its curvature is 1/r: radius 4
      // gives 0.25.
      double dx = p[0] - c[0], dy = p[1] - c[1], n = std::hypot(dx, dy);
      if (n == 0.0) n = 1.0;
      Put(dx / n, dy / n, normal);
      curvature = 1.0 / r;
    } else if (!_line) {
      // Other curves take the first derivative turned a quarter turn to the left as the normal,
      // and |d1 x d2| / |d1|^3 as the curvature. A zero first derivative is taken as length 1 to
      // avoid dividing by zero. A line keeps a zero normal and zero curvature.
      QELMathVector2D d1 = _curve->EvalUVDerivative(t, 1), d2 = _curve->EvalUVDerivative(t, 2);
      double n = std::hypot(d1.GetX(), d1.GetY());
      if (n == 0.0) n = 1.0;
      Put(-d1.GetY() / n, d1.GetX() / n, normal);
      curvature = std::fabs(d1.GetX() * d2.GetY() - d1.GetY() * d2.GetX()) / (n * n * n);
    }
    if (normals) Put(normal[0], normal[1], normals + 2 * i);
    if (curvatures) curvatures[i] = curvature;
  }
  return S_OK;
}

HRESULT QELDrawEdgeIDMCurve2DExt::Eval(unsigned int count, const double* params, double* first, double* second,
                                       double* third) {
  if (!Recognised()) return E_FAIL;
  if (count > 0 && (!params || !Finite(count, params))) return E_INVALIDARG;
  double c[2], r = 0.0, direction[2];
  if (_circle && (!CircleData(c, &r) || r == 0.0)) return E_FAIL;
  if (_line && !LineDirection(direction)) return E_FAIL;
  // Each derivative order writes to its own array; a null array skips that order.
  double* arrays[3] = {first, second, third};
  for (int order = 1; order <= 3; ++order) {
    double* out = arrays[order - 1];
    for (unsigned int i = 0; out && i < count; ++i) {
      double t = params[i];
      if (_line) {
        // A line's first derivative is its direction; higher ones are zero.
        Put(order == 1 ? direction[0] : 0.0, order == 1 ? direction[1] : 0.0, out + 2 * i);
      } else if (_circle) {
        // The k-th derivative of r (cos t, sin t) is r (cos(t + k pi/2), sin(t + k pi/2)).
        double a = t + order * std::numbers::pi / 2.0;
        // With r = 2 and t = 0, the second derivative uses a = pi and gives (-2, 0).
        Put(r * std::cos(a), r * std::sin(a), out + 2 * i);
      } else {
        Put(_curve->EvalUVDerivative(t, order), out + 2 * i);
      }
    }
  }
  return S_OK;
}

// A modeler error of the drafting family ends the measure with E_FAIL; any other error
// goes on to the mechanism's handler.
template <class Measure>
HRESULT QELDrawEdgeIDMCurve2DExt::Measured(double* out, Measure measure) {
  // Only the cached geometry is needed here, so Recognised is not checked. An exception without an
  // error object is rethrown.
  if (!_curve || !out) return E_FAIL;
  try {
    *out = measure(*_curve);
  } catch (QELException& e) {
    if (!e.Error()) throw;
    if (!e.Error()->IsAKindOf("QELDrwError") && !e.Error()->IsAKindOf("QELTopOpIntError")) throw;
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QELDrawEdgeIDMCurve2DExt::GetParamAtLength(double from, double length, double* param) {
  // Gives the parameter reached after travelling length from the parameter from.
  return Measured(param, [&](const QELPCurve& c) { return c.GetParamFromLength(from, length); });
}

HRESULT QELDrawEdgeIDMCurve2DExt::GetLength(double from, double to, double* length) {
  // Gives the curve length between the two parameters.
  return Measured(length, [&](const QELPCurve& c) { return c.GetLengthFromParams(from, to); });
}

HRESULT QELDrawEdgeIDMCurve2DExt::GetSpaceDimension(int* dimension) {
  if (!Recognised()) return E_FAIL;
  if (!dimension) return E_INVALIDARG;
  *dimension = 2;
  return S_OK;
}

HRESULT QELDrawEdgeIDMCurve2DExt::GetPeriodicity(double* periods, unsigned char* flag) {
  if (!Recognised()) return E_FAIL;
  if (!periods || !flag) return E_INVALIDARG;
  // Circles and ellipses report a period of 2pi in the first entry; all other kinds report 0. The
  // second entry and the flag are always 0.
  Put(_circle || _ellipse ? TwoPi : 0.0, 0.0, periods);
  *flag = 0;
  return S_OK;
}

HRESULT QELDrawEdgeIDMCurve2DExt::GetCurveDimension(int* dimension) {
  if (!Recognised()) return E_FAIL;
  if (!dimension) return E_INVALIDARG;
  *dimension = 1;
  return S_OK;
}
