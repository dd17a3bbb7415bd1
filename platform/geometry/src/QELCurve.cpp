/*
 * Wraps an OpenCASCADE curve with a parameter range so it can be used as a geometry object.
 * QELOccMakeCurve strips any trimming down to the basis curve, keeps the trim as first/last
 * limits, and picks the most specific wrapper class from the basis type. Every evaluation,
 * projection and length query runs on that untrimmed basis, and the limits are applied only where
 * a method reads them. The line, circle and ellipse getters rely on that class choice when they
 * downcast the stored curve.
 */
#include "QELCurve.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>

#include "QELOccBridge.h"

// Registers the curve classes and their parents: circle and ellipse derive from the conic class,
// which derives from the curve class, matching the order of the kind tests in QELOccMakeCurve.
QEL_IMPLEMENT_CLASS(QELCurve, QELGeometry, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELLine, QELCurve, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELConic, QELCurve, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELCircle, QELConic, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELEllipse, QELConic, Implementation, "QELGeometry")

QELCurve* QELOccMakeCurve(QELGeoFactory* factory, const Handle(Geom_Curve)& curve, double first,
                          double last) {
  // A null factory or null curve yields no object rather than an exception.
  if (!factory || curve.IsNull()) return nullptr;
  Handle(Geom_Curve) basis = curve;
  while (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(basis)) basis = trimmed->BasisCurve();
  // The new object owns this Impl; the destructor deletes it.
  auto* data = new QELCurve::Impl{basis, first, last};
  // Order matters: circles and ellipses are conics, so they are tested before Geom_Conic; a
  // parabola or hyperbola becomes a QELConic, and anything else, such as a B-spline, a plain
  // QELCurve.
  if (basis->IsKind(STANDARD_TYPE(Geom_Line))) return new QELLine(factory, data);
  if (basis->IsKind(STANDARD_TYPE(Geom_Circle))) return new QELCircle(factory, data);
  if (basis->IsKind(STANDARD_TYPE(Geom_Ellipse))) return new QELEllipse(factory, data);
  if (basis->IsKind(STANDARD_TYPE(Geom_Conic))) return new QELConic(factory, data);
  return new QELCurve(factory, data);
}

Handle(Geom_Curve) QELOccCurve(const QELCurve* curve) {
  // Returns the untrimmed basis curve; its range comes only from GetLimits.
  return curve ? curve->GetImplData()->curve : Handle(Geom_Curve)();
}

QELCurve::QELCurve(QELGeoFactory* factory, Impl* data) : QELGeometry(factory), _data(data) {}
QELCurve::~QELCurve() { delete _data; }

void QELCurve::GetLimits(double& start, double& end) const {
  start = _data->first;
  end = _data->last;
}

HRESULT QELCurve::SetLimits(double start, double end) {
  // The stored first/last and the requested range go to QELOccSetLimits, whose HRESULT is returned
  // unchanged.
  return QELOccSetLimits(_data->curve, start, end, _data->first, _data->last);
}

// Evaluates the basis curve, so t is not clamped to the limits.
QELMathPoint QELCurve::Eval(double t) const { return QELOccPoint(_data->curve->Value(t)); }
QELMathPoint QELCurve::GetStartPoint() const { return Eval(_data->first); }
QELMathPoint QELCurve::GetEndPoint() const { return Eval(_data->last); }

void QELCurve::EvalDerivatives(double t, QELMathVector* d1, QELMathVector* d2,
                               QELMathVector* d3) const {
  gp_Pnt p;
  gp_Vec v1, v2, v3;
  // One D3 call yields the point and all three derivatives; only the vectors whose output pointers
  // are non-null are converted.
  _data->curve->D3(t, p, v1, v2, v3);
  if (d1) *d1 = QELOccVector(v1);
  if (d2) *d2 = QELOccVector(v2);
  if (d3) *d3 = QELOccVector(v3);
}

int QELCurve::IsClosed() const {
  // Closed when the end points are nearer than the container's resolution, or 0.001 without a
  // container: a circle on 0..2π gives distance 0 and returns 1, a unit half circle on 0..π gives
  // 2 and returns 0.
  return _data->curve->Value(_data->first).Distance(_data->curve->Value(_data->last)) <
                 (GetContainer() ? GetContainer()->GetResolution() : 0.001)
             ? 1
             : 0;
}

// Comes from the basis curve, whatever the limits: a quarter arc of a circle still returns 1.
int QELCurve::IsPeriodic() const { return _data->curve->IsPeriodic() ? 1 : 0; }

double QELCurve::GetLength(double from, double to) const {
  GeomAdaptor_Curve adaptor(_data->curve);
  // Integrates from the smaller to the larger parameter, then restores the sign, so from=2, to=1
  // gives a negative length.
  double length = GCPnts_AbscissaPoint::Length(adaptor, std::min(from, to), std::max(from, to));
  return to >= from ? length : -length;
}

double QELCurve::GetParamFromLength(double from, double length) const {
  GeomAdaptor_Curve adaptor(_data->curve);
  // Walks the given arc length from parameter `from`; if the search fails, `from` itself is
  // returned.
  GCPnts_AbscissaPoint point(adaptor, length, from);
  return point.IsDone() ? point.Parameter() : from;
}

double QELCurve::GetParam(const QELMathPoint& point) const {
  try {
    // The projection is restricted to the limits; an exception from it falls through to the
    // end-point choice below.
    GeomAPI_ProjectPointOnCurve projection(QELOccPnt(point), _data->curve, _data->first,
                                           _data->last);
    // The foot nearest to the point among those found.
    if (projection.NbPoints() > 0) return projection.LowerDistanceParameter();
  } catch (const Standard_Failure&) {
  }
  // No perpendicular foot inside the limits: the nearer end.
  gp_Pnt p = QELOccPnt(point);
  // On equal distances the first limit wins.
  return p.Distance(_data->curve->Value(_data->first)) <= p.Distance(_data->curve->Value(_data->last))
             ? _data->first
             : _data->last;
}

QELMathPoint QELLine::GetOrigin() const {
  // The DownCast holds because QELOccMakeCurve builds a QELLine only for a Geom_Line basis.
  return QELOccPoint(Handle(Geom_Line)::DownCast(GetImplData()->curve)->Position().Location());
}
QELMathDirection QELLine::GetDirection() const {
  return QELOccDirection(Handle(Geom_Line)::DownCast(GetImplData()->curve)->Position().Direction());
}

QELMathPlane QELCircle::GetPlane() const {
  // The circle's local frame becomes the plane, whose origin is the centre.
  return QELOccPlane(gp_Ax3(Handle(Geom_Circle)::DownCast(GetImplData()->curve)->Position()));
}
QELMathPoint QELCircle::GetCenter() const { return GetPlane().GetOrigin(); }
double QELCircle::GetRadius() const {
  return Handle(Geom_Circle)::DownCast(GetImplData()->curve)->Radius();
}
// A circle is parametrized by angle in radians, so its limits are the start and end angles.
double QELCircle::GetStartAngle() const { return GetImplData()->first; }
double QELCircle::GetEndAngle() const { return GetImplData()->last; }

QELMathPlane QELEllipse::GetPlane() const {
  return QELOccPlane(gp_Ax3(Handle(Geom_Ellipse)::DownCast(GetImplData()->curve)->Position()));
}
QELMathPoint QELEllipse::GetCenter() const { return GetPlane().GetOrigin(); }
double QELEllipse::GetMajorRadius() const {
  return Handle(Geom_Ellipse)::DownCast(GetImplData()->curve)->MajorRadius();
}
double QELEllipse::GetMinorRadius() const {
  return Handle(Geom_Ellipse)::DownCast(GetImplData()->curve)->MinorRadius();
}
// As for the circle, the ellipse's limits are its parametric angles.
double QELEllipse::GetStartAngle() const { return GetImplData()->first; }
double QELEllipse::GetEndAngle() const { return GetImplData()->last; }
