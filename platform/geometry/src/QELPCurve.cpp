#include "QELPCurve.h"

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

#include "QELOccBridge.h"

QEL_IMPLEMENT_CLASS(QELPCurve, QELGeometry, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELPLine, QELPCurve, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELPCircle, QELPCurve, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELPEllipse, QELPCurve, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELPSpline, QELPCurve, Implementation, "QELGeometry")

QELPCurve* QELOccMakePCurve(QELGeoFactory* factory, const Handle(Geom2d_Curve)& curve,
                            double first, double last, QELSurface* support) {
  if (!factory || curve.IsNull()) return nullptr;
  Handle(Geom2d_Curve) basis = curve;
  while (auto t = Handle(Geom2d_TrimmedCurve)::DownCast(basis)) basis = t->BasisCurve();
  auto* data = new QELPCurve::Impl{basis, first, last, nullptr};
  QELPCurve* result = nullptr;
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
  if (!p || !p->GetSupport()) return {};
  auto plane = Handle(Geom_Plane)::DownCast(QELOccSurface(p->GetSupport()));
  if (plane.IsNull()) return {};
  p->GetLimits(first, last);
  // To3d keeps the parametrization of the 2D curve.
  return GeomAPI::To3d(p->GetImplData()->curve, plane->Pln());
}

QELPCurve::QELPCurve(QELGeoFactory* factory, Impl* data) : QELGeometry(factory), _data(data) {}
QELPCurve::~QELPCurve() {
  if (_data->support) _data->support->Release();
  delete _data;
}

QELSurface* QELPCurve::GetSupport() const { return _data->support; }

void QELPCurve::SetSupport(QELSurface* surface) {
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
    Geom2dAPI_ProjectPointOnCurve projection(p, _data->curve, _data->first, _data->last);
    if (projection.NbPoints() > 0) return projection.LowerDistanceParameter();
  } catch (const Standard_Failure&) {
  }
  return p.Distance(_data->curve->Value(_data->first)) <= p.Distance(_data->curve->Value(_data->last))
             ? _data->first
             : _data->last;
}

int QELPCurve::IsClosed() const {
  return _data->curve->Value(_data->first).Distance(_data->curve->Value(_data->last)) < 1e-6 ? 1 : 0;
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
  return (a.XDirection().Crossed(a.YDirection()) > 0) ? GetImplData()->first + offset : offset - GetImplData()->last;
}
double QELPCircle::GetEndAngle() const {
  return GetStartAngle() + (GetImplData()->last - GetImplData()->first);
}

QELMathPoint2D QELPEllipse::GetCenter() const { return Pt(As<Geom2d_Ellipse>(this)->Location()); }
double QELPEllipse::GetMajorRadius() const { return As<Geom2d_Ellipse>(this)->MajorRadius(); }
double QELPEllipse::GetMinorRadius() const { return As<Geom2d_Ellipse>(this)->MinorRadius(); }
double QELPEllipse::GetAxisAngle() const {
  gp_Dir2d x = As<Geom2d_Ellipse>(this)->Position().XDirection();
  return std::atan2(x.Y(), x.X());
}
double QELPEllipse::GetStartAngle() const {
  const gp_Ax22d& a = As<Geom2d_Ellipse>(this)->Position();
  return (a.XDirection().Crossed(a.YDirection()) > 0) ? GetImplData()->first : -GetImplData()->last;
}
double QELPEllipse::GetEndAngle() const {
  return GetStartAngle() + (GetImplData()->last - GetImplData()->first);
}
