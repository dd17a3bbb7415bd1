/*
 * Wraps the geometry engine's surfaces as QEL surface objects and converts QEL planes and
 * transformations to and from the engine's axes and transforms. QELOccMakeSurface unwraps any
 * rectangular trims, clamps the parameter limits to the factory's model size, and picks a QEL
 * class by the kind of the remaining basis surface. Each object owns an Impl holding the engine
 * handle and those limits, and the typed getters downcast that handle to the engine class their
 * object was chosen for. GetUnderlyingSurface builds a second surface once, for offset surfaces
 * only, and caches it in the same Impl.
 */
#include "QELSurface.h"

#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_Failure.hxx>
#include <algorithm>
#include <cmath>

#include "QELOccBridge.h"

// Cylinder, cone, sphere and torus are registered under QELRevolutionSurface, and the plane
// directly under QELSurface, matching the classes QELOccMakeSurface creates.
QEL_IMPLEMENT_CLASS(QELSurface, QELGeometry, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELPlane, QELSurface, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELRevolutionSurface, QELSurface, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELCylinder, QELRevolutionSurface, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELCone, QELRevolutionSurface, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELSphere, QELRevolutionSurface, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELTorus, QELRevolutionSurface, Implementation, "QELGeometry")

gp_Ax3 QELOccAx3(const QELMathPlane& plane) {
  // gp_Ax3 takes the normal as its main direction and the plane's first direction as X; the engine
  // derives Y from those two, so the plane's second direction is not passed.
  return gp_Ax3(QELOccPnt(plane.GetOrigin()), QELOccDir(plane.GetNormal()),
                QELOccDir(plane.GetFirstDirection()));
}

QELMathPlane QELOccPlane(const gp_Ax3& axis) {
  // The axis's X and Y become the plane's two directions, so a plane sent through QELOccAx3 comes
  // back with the engine-derived second direction.
  return QELMathPlane(QELOccPoint(axis.Location()), QELOccDirection(axis.XDirection()),
                      QELOccDirection(axis.YDirection()));
}

gp_Trsf QELOccTrsf(const QELMathTransformation& t) {
  const QELMath3x3Matrix& m = t.GetMatrix();
  const QELMathVector& v = t.GetVector();
  gp_Trsf trsf;
  // SetValues takes the 3x4 matrix row by row, three rotation coefficients then that row's
  // translation: a pure shift by (5,0,0) gives rows (1,0,0,5), (0,1,0,0), (0,0,1,0).
  trsf.SetValues(m.GetCoef(1, 1), m.GetCoef(1, 2), m.GetCoef(1, 3), v.GetX(), m.GetCoef(2, 1),
                 m.GetCoef(2, 2), m.GetCoef(2, 3), v.GetY(), m.GetCoef(3, 1), m.GetCoef(3, 2),
                 m.GetCoef(3, 3), v.GetZ());
  return trsf;
}

QELSurface* QELOccMakeSurface(QELGeoFactory* factory, const Handle(Geom_Surface)& surface,
                              double uMin, double uMax, double vMin, double vMax) {
  if (!factory || surface.IsNull()) return nullptr;
  Handle(Geom_Surface) basis = surface;
  while (auto t = Handle(Geom_RectangularTrimmedSurface)::DownCast(basis)) basis = t->BasisSurface();
  double e = factory->GetModelSize();
  // Unbounded limits are clamped to plus or minus the model size: with a model size of 1000,
  // limits of -1e100 and 1e100 become -1000 and 1000.
  auto clip = [e](double x) { return std::clamp(x, -e, e); };
  auto* data = new QELSurface::Impl{basis, clip(uMin), clip(uMax), clip(vMin), clip(vMax)};
  // The new object takes ownership of data; a kind not tested below, such as an offset surface,
  // becomes a plain QELSurface.
  if (basis->IsKind(STANDARD_TYPE(Geom_Plane))) return new QELPlane(factory, data);
  if (basis->IsKind(STANDARD_TYPE(Geom_CylindricalSurface))) return new QELCylinder(factory, data);
  if (basis->IsKind(STANDARD_TYPE(Geom_ConicalSurface))) return new QELCone(factory, data);
  if (basis->IsKind(STANDARD_TYPE(Geom_SphericalSurface))) return new QELSphere(factory, data);
  if (basis->IsKind(STANDARD_TYPE(Geom_ToroidalSurface))) return new QELTorus(factory, data);
  if (basis->IsKind(STANDARD_TYPE(Geom_SurfaceOfRevolution)))
    return new QELRevolutionSurface(factory, data);
  return new QELSurface(factory, data);
}

Handle(Geom_Surface) QELOccSurface(const QELSurface* surface) {
  // A null surface gives a null handle, so callers must test IsNull.
  return surface ? surface->GetImplData()->surface : Handle(Geom_Surface)();
}

QELSurface::QELSurface(QELGeoFactory* factory, Impl* data) : QELGeometry(factory), _data(data) {}
QELSurface::~QELSurface() { delete _data; }

void QELSurface::GetLimits(double& uMin, double& uMax, double& vMin, double& vMax) const {
  uMin = _data->uMin;
  uMax = _data->uMax;
  vMin = _data->vMin;
  vMax = _data->vMax;
}

QELMathPoint QELSurface::Eval(double u, double v) const {
  return QELOccPoint(_data->surface->Value(u, v));
}

QELMathVector QELSurface::EvalNormal(double u, double v) const {
  // First derivatives suffice for the normal; where the tangents degenerate within 1e-9, as at a
  // cone's apex, a zero vector is returned.
  GeomLProp_SLProps props(_data->surface, u, v, 1, 1e-9);
  if (!props.IsNormalDefined()) return QELMathVector();
  return QELOccVector(gp_Vec(props.Normal()));
}

void QELSurface::GetParams(const QELMathPoint& point, double& u, double& v) const {
  // The lower limits are the answer when the projection finds no point or the engine throws; with
  // several projections the nearest is taken.
  u = _data->uMin;
  v = _data->vMin;
  try {
    GeomAPI_ProjectPointOnSurf projection(QELOccPnt(point), _data->surface);
    if (projection.NbPoints() > 0) projection.LowerDistanceParameters(u, v);
  } catch (const Standard_Failure&) {
  }
}

namespace {
QELAxis AxisOf(const gp_Ax3& a) {
  // QELAxis is filled as origin, X direction, Y direction, then main direction.
  return {QELOccPoint(a.Location()), QELOccDirection(a.XDirection()),
          QELOccDirection(a.YDirection()), QELOccDirection(a.Direction())};
}
template <class T>
Handle(T) As(const QELSurface* s) {
  // Gives a null handle when the stored surface is not a T; callers are the classes
  // QELOccMakeSurface chose for that kind.
  return Handle(T)::DownCast(s->GetImplData()->surface);
}
}  // namespace

QELMathPlane QELPlane::GetMathPlane() const { return QELOccPlane(As<Geom_Plane>(this)->Position()); }
QELAxis QELPlane::GetAxis() const { return AxisOf(As<Geom_Plane>(this)->Position()); }

QELSurface* QELSurface::GetUnderlyingSurface() const {
  auto offset = Handle(Geom_OffsetSurface)::DownCast(_data->surface);
  if (offset.IsNull()) return const_cast<QELSurface*>(this);
  // Built once with the same clamped limits and cached in the Impl; later calls return the same
  // object.
  if (!_data->underlying)
    _data->underlying = QELOccMakeSurface(GetContainer(), offset->BasisSurface(), _data->uMin,
                                          _data->uMax, _data->vMin, _data->vMax);
  return _data->underlying;
}

QELAxis QELRevolutionSurface::GetAxis() const {
  const Handle(Geom_Surface)& surface = GetImplData()->surface;
  if (auto elementary = Handle(Geom_ElementarySurface)::DownCast(surface))
    return AxisOf(elementary->Position());
  gp_Ax1 axis = Handle(Geom_SurfaceOfRevolution)::DownCast(surface)->Axis();
  // A surface of revolution knows only a line axis, so gp_Ax3 chooses an X direction perpendicular
  // to it.
  return AxisOf(gp_Ax3(axis.Location(), axis.Direction()));
}

QELAxis QELCylinder::GetAxis() const { return AxisOf(As<Geom_CylindricalSurface>(this)->Position()); }
double QELCylinder::GetRadius() const { return As<Geom_CylindricalSurface>(this)->Radius(); }
void QELCylinder::GetHeightLimits(double& start, double& end) const {
  // A cylinder's v parameter runs along its axis, so its height limits are the clamped v limits.
  start = GetImplData()->vMin;
  end = GetImplData()->vMax;
}

QELAxis QELCone::GetAxis() const { return AxisOf(As<Geom_ConicalSurface>(this)->Position()); }
double QELCone::GetSemiAngle() const { return As<Geom_ConicalSurface>(this)->SemiAngle(); }
double QELCone::GetRefRadius() const { return As<Geom_ConicalSurface>(this)->RefRadius(); }
void QELCone::GetGeneratrixLimits(double& startLength, double& endLength) const {
  // A cone's v parameter is length along the generatrix from the reference circle.
  startLength = GetImplData()->vMin;
  endLength = GetImplData()->vMax;
}
double QELCone::GetRadiusAtLength(double length) const {
  // The radius grows by the sine of the semi-angle per unit of generatrix length: reference radius
  // 10, semi-angle 30 degrees and length 4 give 10 + 4 * 0.5 = 12; negative lengths move toward
  // the apex.
  return GetRefRadius() + length * std::sin(GetSemiAngle());
}
QELMathPoint QELCone::GetApex() const { return QELOccPoint(As<Geom_ConicalSurface>(this)->Apex()); }

QELAxis QELSphere::GetAxis() const { return AxisOf(As<Geom_SphericalSurface>(this)->Position()); }
QELMathPoint QELSphere::GetCenter() const { return GetAxis().origin; }
double QELSphere::GetRadius() const { return As<Geom_SphericalSurface>(this)->Radius(); }

QELAxis QELTorus::GetAxis() const { return AxisOf(As<Geom_ToroidalSurface>(this)->Position()); }
QELMathPoint QELTorus::GetCenter() const { return GetAxis().origin; }
double QELTorus::GetMajorRadius() const { return As<Geom_ToroidalSurface>(this)->MajorRadius(); }
double QELTorus::GetMinorRadius() const { return As<Geom_ToroidalSurface>(this)->MinorRadius(); }
