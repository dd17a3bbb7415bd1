// Projection of curves on planes, and canonical recognition of curves.
#include <GeomAPI.hxx>
#include <GeomProjLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <gce_MakeCirc.hxx>
#include <gce_MakeCirc2d.hxx>
#include <ElCLib.hxx>
#include <cmath>

#include "QELGeoOperators.h"
#include "QELOccBridge.h"

namespace {
// Points sampled along [first, last].
template <class C, class P>
std::vector<P> Sample(const C& curve, double first, double last, int n = 16) {
  std::vector<P> points;
  // n intervals give n + 1 samples including both ends; with the default 16, pts[8] is the middle
  // and pts[4] the quarter point used below.
  for (int i = 0; i <= n; ++i) points.push_back(curve->Value(first + (last - first) * i / n));
  return points;
}
}  // namespace

QELProjectionCrvSur::QELProjectionCrvSur(QELGeoFactory* factory, QELGeometry* curve,
                                         QELSurface* surface)
    : QELGeoOperator(factory, nullptr), _curve(curve), _surface(surface) {}

QELPCurve* QELProjectionCrvSur::GetSolution(int index) const {
  // Indexes out of range give null instead of raising.
  return index >= 0 && index < GetNbSolutions() ? _solutions[static_cast<size_t>(index)] : nullptr;
}

HRESULT QELProjectionCrvSur::Run() {
  // Each run starts from no solutions, and at most one branch below pushes one.
  _solutions.clear();
  double first = 0, last = 0;
  Handle(Geom_Curve) c = QELOcc3DCurve(_curve, first, last);
  auto plane = Handle(Geom_Plane)::DownCast(QELOccSurface(_surface));
  // Needs a curve with a 3D form (a 3D curve or a plane-supported 2D curve), a plane target and a
  // factory, whose resolution is the tolerance for every test below.
  if (c.IsNull() || plane.IsNull() || !_factory) return E_INVALIDARG;
  gp_Pln pln = plane->Pln();
  double tol = _factory->GetResolution();
  try {
    Handle(Geom_Curve) trimmed = new Geom_TrimmedCurve(c, first, last);
    // Projecting along the plane's own normal gives the orthogonal projection; the trimmed copy
    // limits it to the curve's range.
    Handle(Geom_Curve) onPlane =
        GeomProjLib::ProjectOnPlane(trimmed, plane, pln.Axis().Direction(), Standard_True);
    Handle(Geom2d_Curve) c2d = GeomAPI::To2d(onPlane, pln);
    double f = onPlane->FirstParameter(), l = onPlane->LastParameter();
    // Recognition of the projected shape: a line, a circle, else as the modeler gave it.
    auto pts = Sample<Handle(Geom2d_Curve), gp_Pnt2d>(c2d, f, l);
    // a and b are the projected ends and m the middle sample; together they seed the circle fit.
    gp_Pnt2d a = pts.front(), m = pts[pts.size() / 2], b = pts.back();
    auto onLine = [&](gp_Pnt2d p, gp_Pnt2d q) {
      if (p.Distance(q) < tol) return false;
      gp_Lin2d line(p, gp_Dir2d(gp_Vec2d(p, q)));
      for (auto& x : pts)
        if (line.Distance(x) > tol) return false;
      return true;
    };
    // The sample farthest from a gives the line's direction, so a closed curve, whose b lies on a,
    // still yields a usable direction.
    gp_Pnt2d far = a;
    for (auto& x : pts)
      if (x.Distance(a) > far.Distance(a)) far = x;
    if (onLine(a, far)) {
      // Seen edge-on a closed curve folds back: the covered segment.
      gp_Dir2d d(gp_Vec2d(a, far));
      double lo = 0, hi = 0;
      // Positions along d are measured from a, which itself gives 0, so lo ≤ 0 ≤ hi. Samples at
      // −1, 0 and 3 give the segment from a − d to a + 3d.
      for (auto& x : pts) {
        double s = gp_Vec2d(a, x).Dot(gp_Vec2d(d));
        lo = std::min(lo, s);
        hi = std::max(hi, s);
      }
      gp_Pnt2d p0 = a.Translated(gp_Vec2d(d) * lo), p1 = a.Translated(gp_Vec2d(d) * hi);
      if (a.Distance(b) > tol) {  // an open curve keeps its own run
        p0 = a;
        p1 = b;
      }
      _solutions.push_back(_factory->CreatePLine(QELMathPoint2D(p0.X(), p0.Y()),
                                                 QELMathPoint2D(p1.X(), p1.Y()), _surface));
    } else if (c2d->IsKind(STANDARD_TYPE(Geom2d_Circle)) ||
               c2d->IsKind(STANDARD_TYPE(Geom2d_Ellipse))) {
      // An exact circle or ellipse from the projection is wrapped as it is, with the projected
      // curve's parameters.
      _solutions.push_back(QELOccMakePCurve(_factory, c2d, f, l, _surface));
    } else {
      // Three points fix the circle: a, m and b, or the quarter point instead of b when the curve
      // closes and b lies on a.
      gce_MakeCirc2d circle(a, m, b.Distance(a) < tol ? pts[pts.size() / 4] : b);
      bool isCircle = circle.IsDone();
      // Every sample must lie within tolerance of the fitted circle, or the projected curve is
      // kept as it came.
      if (isCircle)
        for (auto& x : pts)
          if (std::abs(circle.Value().Distance(x)) > tol) isCircle = false;
      // A closed fit becomes a full circle from 0 to 2π around the fitted centre; an open one
      // becomes the arc through a, m and b.
      if (isCircle && a.Distance(b) < tol)
        _solutions.push_back(_factory->CreatePCircle(
            QELMathPoint2D(circle.Value().Location().X(), circle.Value().Location().Y()),
            circle.Value().Radius(), 0.0, 2.0 * M_PI, _surface));
      else if (isCircle)
        _solutions.push_back(_factory->CreatePCircle(QELMathPoint2D(a.X(), a.Y()),
                                                     QELMathPoint2D(m.X(), m.Y()),
                                                     QELMathPoint2D(b.X(), b.Y()), _surface));
      else
        _solutions.push_back(QELOccMakePCurve(_factory, c2d, f, l, _surface));
    }
  } catch (const Standard_Failure& failure) {
    // OpenCASCADE failures become the operators' error, so Run either returns a code or raises
    // that error.
    QELOccRaise(failure.GetMessageString());
  }
  // A factory creator may return null; that solution is dropped, and Run then reports E_FAIL.
  if (!_solutions.empty() && !_solutions.back()) _solutions.pop_back();
  return _solutions.empty() ? E_FAIL : S_OK;
}

QELProjectionCrvSur* CreateProjection(QELGeoFactory* factory, QELGeometry* curve,
                                      QELSurface* surface) {
  return new QELProjectionCrvSur(factory, curve, surface);
}

QELCurveToCanonic::QELCurveToCanonic(QELGeoFactory* factory, QELCurve* curve, double tolerance)
    : QELGeoOperator(factory, nullptr), _curve(curve), _tolerance(tolerance) {}

HRESULT QELCurveToCanonic::Run() {
  _result = nullptr;
  if (!_curve || !_factory) return E_INVALIDARG;
  // Curves already canonical are returned as they are, not copied.
  if (_curve->IsAKindOf("QELLine") || _curve->IsAKindOf("QELCircle") ||
      _curve->IsAKindOf("QELEllipse")) {
    _result = _curve;
    return S_OK;
  }
  double first = 0, last = 0;
  _curve->GetLimits(first, last);
  // 32 intervals give 33 samples; a, m and b are the ends and the middle.
  auto pts = Sample<Handle(Geom_Curve), gp_Pnt>(QELOccCurve(_curve), first, last, 32);
  gp_Pnt a = pts.front(), m = pts[pts.size() / 2], b = pts.back();
  // A line is tried only when the ends are more than the tolerance apart, and every sample must
  // lie within tolerance of the line through them.
  if (a.Distance(b) > _tolerance) {
    gp_Lin line(a, gp_Dir(gp_Vec(a, b)));
    bool straight = true;
    for (auto& x : pts) straight = straight && line.Distance(x) <= _tolerance;
    if (straight) {
      _result = _factory->CreateLine(QELOccPoint(a), QELOccPoint(b));
      // S_FALSE here means the factory made no line, leaving _result null.
      return _result ? S_OK : S_FALSE;
    }
  }
  gce_MakeCirc circle(a, m, a.Distance(b) < _tolerance ? pts[pts.size() / 4] : b);
  // A curve that is neither straight nor circular within tolerance leaves _result null and returns
  // S_FALSE.
  if (!circle.IsDone()) return S_FALSE;
  gp_Circ circ = circle.Value();
  for (auto& x : pts)
    if (std::abs(circ.Distance(x)) > _tolerance) return S_FALSE;
  Handle(Geom_Circle) gc = new Geom_Circle(circ);
  double s = ElCLib::Parameter(circ, a), e = ElCLib::Parameter(circ, b);
  double mid = ElCLib::Parameter(circ, m);
  // A closed curve gives a full turn from a's parameter. Otherwise e and mid are raised above s by
  // whole turns to see which way the arc runs. E.g. s = 0, e = π/2, mid = 3π/2: the middle lies
  // past the end.
  if (a.Distance(b) < _tolerance) e = s + 2.0 * M_PI;
  else {
    while (e <= s) e += 2.0 * M_PI;
    while (mid < s) mid += 2.0 * M_PI;
    if (mid > e) {  // the arc runs the other way round: flip the circle's axis
      gp_Ax2 axis = circ.Position();
      axis.SetDirection(axis.Direction().Reversed());
      circ.SetPosition(axis);
      gc = new Geom_Circle(circ);
      // Parameters are taken again on the flipped circle, where going from a to b passes through
      // the middle sample.
      s = ElCLib::Parameter(circ, a);
      e = ElCLib::Parameter(circ, b);
      while (e <= s) e += 2.0 * M_PI;
    }
  }
  _result = QELOccMakeCurve(_factory, gc, s, e);
  return S_OK;
}

QELCurveToCanonic* CreateCurveToCanonic(QELGeoFactory* factory, QELCurve* curve,
                                        double tolerance) {
  return new QELCurveToCanonic(factory, curve, tolerance);
}
