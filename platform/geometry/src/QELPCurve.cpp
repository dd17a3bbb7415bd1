/*
 * Implements 2D curves in a surface's parameter space on top of an OpenCASCADE 2D curve kept
 * untrimmed, with its limits stored apart. QELOccMakePCurve peels off trims, picks the line,
 * circle, ellipse or spline class by the basis kind and attaches the support. QELOcc3DCurve lifts
 * such a curve to 3D when its support is a plane. Evaluation, projection, bounds, derivatives and
 * arc length all work on the stored curve and limits, and 3D points come from the support when
 * there is one. The subclass accessors read the placement of the basis circle or ellipse to give
 * centres, radii and angles.
 */
#include "QELPCurve.h"

#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAPI.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <cmath>
#include <utility>

#include "QELOccBridge.h"

QEL_IMPLEMENT_CLASS(QELPCurve, QELGeometry, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELPLine, QELPCurve, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELPCircle, QELPCurve, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELPEllipse, QELPCurve, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELPSpline, QELPCurve, Implementation, "QELGeometry")

QELPCurve* QELOccMakePCurve(QELGeoFactory* factory, const Handle(Geom2d_Curve)& curve,
                            double first, double last, QELSurface* support) {
  // A missing factory or curve gives null instead of raising; the projection operator drops such a
  // null result.
  if (!factory || curve.IsNull()) return nullptr;
  // Trims may nest, so every layer is peeled; the limits kept are those passed in, not those of
  // the trims.
  Handle(Geom2d_Curve) basis = curve;
  while (auto t = Handle(Geom2d_TrimmedCurve)::DownCast(basis)) basis = t->BasisCurve();
  // The support starts null and is attached through SetSupport, so it takes its reference the same
  // way as any later change.
  auto* data = new QELPCurve::Impl{basis, first, last, nullptr};
  QELPCurve* result = nullptr;
  // Any basis other than a line, circle or ellipse, such as an offset or Bézier curve, becomes a
  // QELPSpline.
  if (basis->IsKind(STANDARD_TYPE(Geom2d_Line))) result = new QELPLine(factory, data);
  else if (basis->IsKind(STANDARD_TYPE(Geom2d_Circle))) result = new QELPCircle(factory, data);
  else if (basis->IsKind(STANDARD_TYPE(Geom2d_Ellipse))) result = new QELPEllipse(factory, data);
  else result = new QELPSpline(factory, data);
  result->SetSupport(support);
  return result;
}

Handle(Geom_Curve) QELOcc3DCurve(const QELGeometry* object, double& first, double& last) {
  if (auto* c = dynamic_cast<const QELCurve*>(object)) {
    c->GetLimits(first, last);
    return QELOccCurve(c);
  }
  auto* p = dynamic_cast<const QELPCurve*>(object);
  // Only a curve on a plane has a 3D form here. A curve with no support, or on another kind of
  // surface, gives a null handle and leaves first and last unset.
  if (!p || !p->GetSupport()) return {};
  auto plane = Handle(Geom_Plane)::DownCast(QELOccSurface(p->GetSupport()));
  if (plane.IsNull()) return {};
  p->GetLimits(first, last);
  // To3d keeps the parametrization of the 2D curve.
  return GeomAPI::To3d(p->GetImplData()->curve, plane->Pln());
}

QELPCurve::QELPCurve(QELGeoFactory* factory, Impl* data) : QELGeometry(factory), _data(data) {}
// Drops the one reference SetSupport took on the support and frees the Impl this object owns.
QELPCurve::~QELPCurve() {
  if (_data->support) _data->support->Release();
  delete _data;
}

QELSurface* QELPCurve::GetSupport() const { return _data->support; }

void QELPCurve::SetSupport(QELSurface* surface) {
  // Taking the new reference before releasing the old keeps the surface alive when the same
  // support is set again.
  if (surface) surface->AddRef();
  if (_data->support) _data->support->Release();
  _data->support = surface;
}

void QELPCurve::GetLimits(double& start, double& end) const {
  start = _data->first;
  end = _data->last;
}

HRESULT QELPCurve::SetLimits(double start, double end) {
  return QELOccSetLimits(_data->curve, start, end, _data->first, _data->last);
}

QELMathPoint2D QELPCurve::EvalUV(double t) const {
  gp_Pnt2d p = _data->curve->Value(t);
  return QELMathPoint2D(p.X(), p.Y());
}

QELMathPoint QELPCurve::Eval(double t) const {
  QELMathPoint2D uv = EvalUV(t);
  // Without a support the uv point is placed in the plane z = 0, e.g. uv (2, 3) gives (2, 3, 0).
  return _data->support ? _data->support->Eval(uv.GetX(), uv.GetY())
                        : QELMathPoint(uv.GetX(), uv.GetY(), 0.0);
}

void QELPCurve::GetExtremities(QELMathPoint2D& start, QELMathPoint2D& end) const {
  start = EvalUV(_data->first);
  end = EvalUV(_data->last);
}

double QELPCurve::GetParam(const QELMathPoint2D& uv) const {
  gp_Pnt2d p(uv.GetX(), uv.GetY());
  try {
    // Projection is limited to [first, last]. If it throws or finds no foot, the parameter of the
    // nearer limit point is returned; with limits 0 and 10, a point closer to Value(10) gives 10.
    Geom2dAPI_ProjectPointOnCurve projection(p, _data->curve, _data->first, _data->last);
    if (projection.NbPoints() > 0) return projection.LowerDistanceParameter();
  } catch (const Standard_Failure&) {
  }
  return p.Distance(_data->curve->Value(_data->first)) <= p.Distance(_data->curve->Value(_data->last))
             ? _data->first
             : _data->last;
}

int QELPCurve::IsClosed() const {
  // Closed means the two limit points lie within 1e-6 in uv, whatever the curve's periodicity.
  return _data->curve->Value(_data->first).Distance(_data->curve->Value(_data->last)) < 1e-6 ? 1 : 0;
}

QELMathBox2D QELPCurve::GetUVBox() const {
  Bnd_Box2d box;
  // The optimal box, not the control polygon's: a spline's box hugs its points.
  BndLib_Add2dCurve::AddOptimal(_data->curve, _data->first, _data->last, 0.0, box);
  QELMathBox2D result;
  // A void box yields an empty QELMathBox2D instead of one spanning zeros.
  if (box.IsVoid()) return result;
  double uMin = 0., vMin = 0., uMax = 0., vMax = 0.;
  box.Get(uMin, vMin, uMax, vMax);
  result.AddInside(QELMathPoint2D(uMin, vMin));
  result.AddInside(QELMathPoint2D(uMax, vMax));
  return result;
}

QELMathVector2D QELPCurve::EvalUVDerivative(double t, int order) const {
  // Order and parameter are checked first, and a failure inside DN is turned into the same error,
  // so callers see only the operators' error and never an OpenCASCADE exception.
  if (order < 1 || order > 3) QELOccRaise("QELPCurve::EvalUVDerivative: order not 1, 2 or 3");
  if (!std::isfinite(t)) QELOccRaise("QELPCurve::EvalUVDerivative: parameter not finite");
  gp_Vec2d d;
  try {
    d = _data->curve->DN(t, order);
  } catch (const Standard_Failure&) {
    QELOccRaise("QELPCurve::EvalUVDerivative: the curve has no such derivative");
  }
  return QELMathVector2D(d.X(), d.Y());
}

double QELPCurve::GetLengthFromParams(double first, double second) const {
  if (!std::isfinite(first) || !std::isfinite(second))
    QELOccRaise("QELPCurve::GetLengthFromParams: parameter not finite");
  // Parameters may come in either order. Length is measured on the basis curve without clamping to
  // the limits; a failing or non-finite measure raises.
  if (first > second) std::swap(first, second);
  try {
    Geom2dAdaptor_Curve adaptor(_data->curve);
    double length = GCPnts_AbscissaPoint::Length(adaptor, first, second);
    if (std::isfinite(length)) return length;
  } catch (const Standard_Failure&) {
  }
  QELOccRaise("QELPCurve::GetLengthFromParams: the length cannot be measured");
}

double QELPCurve::GetParamFromLength(double from, double length) const {
  if (!std::isfinite(from) || !std::isfinite(length))
    QELOccRaise("QELPCurve::GetParamFromLength: value not finite");
  try {
    Geom2dAdaptor_Curve adaptor(_data->curve);
    // Walks length along the basis curve from the parameter from; a negative length walks towards
    // lower parameters.
    GCPnts_AbscissaPoint abscissa(adaptor, length, from);
    if (abscissa.IsDone() && std::isfinite(abscissa.Parameter())) return abscissa.Parameter();
  } catch (const Standard_Failure&) {
  }
  QELOccRaise("QELPCurve::GetParamFromLength: no parameter at that length");
}

namespace {
template <class T>
Handle(T) As(const QELPCurve* c) {
  return Handle(T)::DownCast(c->GetImplData()->curve);
}
QELMathPoint2D Pt(const gp_Pnt2d& p) { return QELMathPoint2D(p.X(), p.Y()); }
}  // namespace

QELMathPoint2D QELPCircle::GetCenter() const { return Pt(As<Geom2d_Circle>(this)->Location()); }
double QELPCircle::GetRadius() const { return As<Geom2d_Circle>(this)->Radius(); }
// The circle's own x axis may be turned; angles are given from the u direction.
double QELPCircle::GetStartAngle() const {
  const gp_Ax22d& a = As<Geom2d_Circle>(this)->Position();
  double offset = std::atan2(a.XDirection().Y(), a.XDirection().X());
  // A direct frame gives the start limit plus the x axis angle. An indirect frame runs clockwise,
  // so its start is the offset minus last. E.g. x axis at π/2 with limits 0 to π/2: direct gives
  // π/2, indirect gives 0. Either way the end adds last − first.
  return (a.XDirection().Crossed(a.YDirection()) > 0) ? GetImplData()->first + offset : offset - GetImplData()->last;
}
double QELPCircle::GetEndAngle() const {
  return GetStartAngle() + (GetImplData()->last - GetImplData()->first);
}

QELMathPoint2D QELPEllipse::GetCenter() const { return Pt(As<Geom2d_Ellipse>(this)->Location()); }
double QELPEllipse::GetMajorRadius() const { return As<Geom2d_Ellipse>(this)->MajorRadius(); }
double QELPEllipse::GetMinorRadius() const { return As<Geom2d_Ellipse>(this)->MinorRadius(); }
// Angle of the major axis from the u direction, from atan2, so in (−π, π].
double QELPEllipse::GetAxisAngle() const {
  gp_Dir2d x = As<Geom2d_Ellipse>(this)->Position().XDirection();
  return std::atan2(x.Y(), x.X());
}
double QELPEllipse::GetStartAngle() const {
  const gp_Ax22d& a = As<Geom2d_Ellipse>(this)->Position();
  // Unlike the circle, no x axis offset is added here. An indirect frame again takes the negated
  // end limit as its start.
  return (a.XDirection().Crossed(a.YDirection()) > 0) ? GetImplData()->first : -GetImplData()->last;
}
double QELPEllipse::GetEndAngle() const {
  return GetStartAngle() + (GetImplData()->last - GetImplData()->first);
}
