/*
 * Creates and owns geometry objects: curves, planes, curves on surfaces, points and solid bodies,
 * each checked against the resolution and built through OpenCASCADE. Every creator returns nullptr
 * for degenerate input instead of raising, and the spline and revolution creators also catch
 * OpenCASCADE failures. Objects are held by tag in the Impl maps until Remove or the destructor
 * drops the factory's reference. The destructor first detaches every object, then releases cells,
 * then other geometry, then bodies.
 */
#include "QELGeoFactory.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopoDS_Edge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <gce_MakeCirc2d.hxx>
#include <cmath>

#include "QELCell.h"
#include "QELCurve.h"
#include "QELOccBridge.h"
#include "QELPCurve.h"
#include "QELPoint.h"
#include "QELSurface.h"

QELMetaClass* QELGeoFactory::MetaObject() {
  // Built by hand: the class carries the identifier geometry containers are asked for.
  static QELMetaClass* meta =
      QELMetaClass::CreateClass("QELGeoFactory", QELBaseUnknown::MetaObject(), QELClassKind::Implementation,
                                "", "QELGeometry", nullptr, IID_QELGeoFactory);
  return meta;
}
const char* QELGeoFactory::ClassName() { return MetaObject()->IsA(); }
QELMetaClass* QELGeoFactory::GetMetaObject() const { return MetaObject(); }

// The resolution is the smallest length that the creators below accept.
QELGeoFactory::QELGeoFactory(double resolution) : _data(new Impl), _resolution(resolution) {}

QELGeoFactory::~QELGeoFactory() {
  // Detach everything first so that objects dying here do not call back.
  std::vector<QELGeometry*> all;
  // Objects are copied out and their back pointers cleared before the maps are emptied, so
  // releasing them never touches the maps or the factory.
  for (auto& [tag, object] : _data->objects) {
    object->_factory = nullptr;
    all.push_back(object);
  }
  _data->objects.clear();
  _data->bodies.clear();
  // Cells first, bodies last; the kinds are read before anything goes.
  std::vector<QELGeometry*> byRank[3];
  for (QELGeometry* o : all)
    byRank[o->IsAKindOf("QELCell") ? 0 : o->IsAKindOf("QELBody") ? 2 : 1].push_back(o);
  // A cell someone else still holds outlives the factory: it forgets its body, curve
  // and surface, which die here.
  for (QELGeometry* o : byRank[0]) static_cast<QELCell*>(o)->DetachFromFactory();
  for (auto& rank : byRank)
    for (QELGeometry* o : rank) o->Release();
  delete _data;
}

HRESULT QELGeoFactory::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  // Any other IID is left to the base class; this one adds a reference to the factory.
  if (iid != IID_QELGeoFactory) return QELBaseUnknown::QueryInterface(iid, out);
  AddRef();
  *out = this;
  return S_OK;
}

QELGeometry* QELGeoFactory::FindObjectFromTag(ULONG tag) const {
  // An unknown tag gives nullptr; the object found gets no added reference.
  auto it = _data->objects.find(tag);
  return it == _data->objects.end() ? nullptr : it->second;
}

int QELGeoFactory::GetNbObjects() const { return static_cast<int>(_data->objects.size()); }

HRESULT QELGeoFactory::Remove(QELGeometry* object) {
  // Only an object of this factory is accepted.
  if (!object || object->_factory != this) return E_INVALIDARG;
  // A body's shape is emptied before it leaves the maps.
  if (auto* body = dynamic_cast<QELBody*>(object)) QELOccResetBody(body, TopoDS_Shape());
  _data->objects.erase(object->_tag);
  _data->bodies.erase(object->_tag);
  object->_factory = nullptr;
  // Drops the factory's reference; the object lives on while others hold it.
  object->Release();
  return S_OK;
}

QELBody* QELGeoFactory::CreatePointBody(const QELMathPoint& point) {
  return QELOccMakeBody(this, BRepBuilderAPI_MakeVertex(QELOccPnt(point)).Vertex());
}

QELLine* QELGeoFactory::CreateLine(const QELMathPoint& start, const QELMathPoint& end) {
  gp_Pnt a = QELOccPnt(start), b = QELOccPnt(end);
  double length = a.Distance(b);
  // The unit direction makes the parameter equal the distance: (0,0,0) to (3,4,0) gives limits
  // 0..5.
  if (length < _resolution) return nullptr;
  Handle(Geom_Line) line = new Geom_Line(a, gp_Dir(gp_Vec(a, b)));
  return static_cast<QELLine*>(QELOccMakeCurve(this, line, 0.0, length));
}

QELCircle* QELGeoFactory::CreateCircle(const QELMathPlane& plane, double radius,
                                       double startAngle, double endAngle) {
  // Angles are radians about the plane's normal, and endAngle must exceed startAngle.
  if (radius < _resolution || endAngle <= startAngle) return nullptr;
  Handle(Geom_Circle) c = new Geom_Circle(QELOccAx3(plane).Ax2(), radius);
  return static_cast<QELCircle*>(QELOccMakeCurve(this, c, startAngle, endAngle));
}

QELEllipse* QELGeoFactory::CreateEllipse(const QELMathPlane& plane, double majorRadius,
                                         double minorRadius, double startAngle,
                                         double endAngle) {
  // Requires major ≥ minor ≥ resolution.
  if (minorRadius < _resolution || majorRadius < minorRadius || endAngle <= startAngle)
    return nullptr;
  Handle(Geom_Ellipse) e = new Geom_Ellipse(QELOccAx3(plane).Ax2(), majorRadius, minorRadius);
  return static_cast<QELEllipse*>(QELOccMakeCurve(this, e, startAngle, endAngle));
}

QELPlane* QELGeoFactory::CreatePlane(const QELMathPlane& plane) {
  // The unbounded plane is stored as a square of ±model size in u and v around its origin.
  double e = GetModelSize();
  return CreatePlaneSurface(plane, -e, e, -e, e);
}

QELPlane* QELGeoFactory::CreatePlane(const QELMathPoint& p1, const QELMathPoint& p2,
                                     const QELMathPoint& p3) {
  gp_Vec u(QELOccPnt(p1), QELOccPnt(p2)), w(QELOccPnt(p1), QELOccPnt(p3));
  // |u×w| over |u| is p3's distance from line p1p2: for p1=(0,0,0), p2=(10,0,0), p3=(5,0.0005,0)
  // the cross is 0.005 < 0.001×10, so the points count as collinear and nullptr is returned.
  if (u.Magnitude() < _resolution || u.Crossed(w).Magnitude() < _resolution * u.Magnitude())
    return nullptr;
  return CreatePlane(QELMathPlane(p1, p2, p3));
}

QELPlane* QELGeoFactory::CreatePlaneSurface(const QELMathPlane& plane, double uMin, double uMax,
                                            double vMin, double vMax) {
  Handle(Geom_Plane) s = new Geom_Plane(QELOccAx3(plane));
  return static_cast<QELPlane*>(QELOccMakeSurface(this, s, uMin, uMax, vMin, vMax));
}

QELSurface* QELGeoFactory::CreateTabulatedCylinder(QELCurve* curve, const QELMathVector& direction,
                                                   double start, double end) {
  double first = 0, last = 0;
  // A curve without geometry or a near-zero direction gives nullptr; gp_Dir discards the
  // direction's length.
  Handle(Geom_Curve) c = QELOcc3DCurve(curve, first, last);
  if (c.IsNull() || direction.Norm() < 1e-12) return nullptr;
  // Trimming makes the surface's u range the curve's limits, while v runs from start to end along
  // the unit direction.
  Handle(Geom_Curve) trimmed = new Geom_TrimmedCurve(c, first, last);
  Handle(Geom_SurfaceOfLinearExtrusion) s =
      new Geom_SurfaceOfLinearExtrusion(trimmed, gp_Dir(QELOccVec(direction)));
  return QELOccMakeSurface(this, s, first, last, start, end);
}

QELPLine* QELGeoFactory::CreatePLine(const QELMathPoint2D& start, const QELMathPoint2D& end,
                                     QELSurface* support) {
  gp_Pnt2d a(start.GetX(), start.GetY()), b(end.GetX(), end.GetY());
  double length = a.Distance(b);
  // Curves on surfaces use a fixed 1e-9 rather than the resolution.
  if (length < 1e-9) return nullptr;
  Handle(Geom2d_Line) line = new Geom2d_Line(a, gp_Dir2d(gp_Vec2d(a, b)));
  return static_cast<QELPLine*>(QELOccMakePCurve(this, line, 0.0, length, support));
}

QELPCircle* QELGeoFactory::CreatePCircle(const QELMathPoint2D& p1, const QELMathPoint2D& p2,
                                         const QELMathPoint2D& p3, QELSurface* support) {
  gp_Pnt2d a(p1.GetX(), p1.GetY()), b(p2.GetX(), p2.GetY()), c(p3.GetX(), p3.GetY());
  // Equal first and third points mean a full circle with a and b as the ends of a diameter.
  if (a.Distance(c) < 1e-9) {
    // A full circle: the first and second points are diametrically opposite.
    if (a.Distance(b) < 1e-9) return nullptr;
    // a=(0,0), b=(2,0) gives centre (1,0), radius 1 and angles π to 3π.
    gp_Pnt2d centre((a.XY() + b.XY()) / 2.0);
    double radius = a.Distance(b) / 2.0;
    double start = std::atan2(a.Y() - centre.Y(), a.X() - centre.X());
    return CreatePCircle(QELMathPoint2D(centre.X(), centre.Y()), radius, start,
                         start + 2.0 * M_PI, support);
  }
  gce_MakeCirc2d make(a, b, c);
  if (!make.IsDone()) return nullptr;
  gp_Circ2d circ = make.Value();
  gp_Pnt2d centre = circ.Location();
  // The arc through the three points; parameters run counterclockwise, so a clockwise
  // run is the same arc from the third point to the first.
  double cross = (b.X() - a.X()) * (c.Y() - a.Y()) - (b.Y() - a.Y()) * (c.X() - a.X());
  if (cross < 0) std::swap(a, c);
  double s = std::atan2(a.Y() - centre.Y(), a.X() - centre.X());
  double e = std::atan2(c.Y() - centre.Y(), c.X() - centre.X());
  while (e <= s) e += 2.0 * M_PI;
  return CreatePCircle(QELMathPoint2D(centre.X(), centre.Y()), circ.Radius(), s, e, support);
}

QELPCircle* QELGeoFactory::CreatePCircle(const QELMathPoint2D& center, double radius,
                                         double startAngle, double endAngle,
                                         QELSurface* support) {
  if (radius < 1e-9 || endAngle <= startAngle) return nullptr;
  Handle(Geom2d_Circle) c =
      new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(center.GetX(), center.GetY()), gp_Dir2d(1, 0)), radius);
  return static_cast<QELPCircle*>(QELOccMakePCurve(this, c, startAngle, endAngle, support));
}

QELPEllipse* QELGeoFactory::CreatePEllipse(const QELMathPoint2D& center, double majorRadius,
                                           double minorRadius, double axisAngle,
                                           double startAngle, double endAngle,
                                           QELSurface* support) {
  if (minorRadius < 1e-9 || majorRadius < minorRadius || endAngle <= startAngle) return nullptr;
  // axisAngle turns the major axis; the frame is counterclockwise.
  gp_Ax22d axis(gp_Pnt2d(center.GetX(), center.GetY()),
                gp_Dir2d(std::cos(axisAngle), std::sin(axisAngle)));
  Handle(Geom2d_Ellipse) e = new Geom2d_Ellipse(axis, majorRadius, minorRadius);
  return static_cast<QELPEllipse*>(QELOccMakePCurve(this, e, startAngle, endAngle, support));
}

QELPSpline* QELGeoFactory::CreatePSpline(const std::vector<QELMathPoint2D>& points,
                                         QELSurface* support) {
  if (points.size() < 2) return nullptr;
  // OpenCASCADE arrays are one-based.
  Handle(TColgp_HArray1OfPnt2d) pts = new TColgp_HArray1OfPnt2d(1, static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i)
    pts->SetValue(static_cast<int>(i) + 1, gp_Pnt2d(points[i].GetX(), points[i].GetY()));
  try {
    // The curve is not periodic; points within 1e-9 of each other make the interpolator fail or
    // raise.
    Geom2dAPI_Interpolate interpolate(pts, Standard_False, 1e-9);
    interpolate.Perform();
    if (!interpolate.IsDone()) return nullptr;
    Handle(Geom2d_Curve) c = Handle(Geom2d_BSplineCurve)(interpolate.Curve());
    // Always a spline kind, even when the points are aligned.
    auto* result = new QELPSpline(this, new QELPCurve::Impl{c, c->FirstParameter(),
                                                          c->LastParameter(), nullptr});
    result->SetSupport(support);
    return result;
  } catch (const Standard_Failure&) {
    return nullptr;  // coincident points
  }
}

QELBody* QELGeoFactory::CreateBox(const QELMathPoint& corner, double dx, double dy, double dz) {
  // Each side must exceed the resolution.
  if (dx <= _resolution || dy <= _resolution || dz <= _resolution) return nullptr;
  return QELOccMakeBody(this, BRepPrimAPI_MakeBox(QELOccPnt(corner), dx, dy, dz).Shape());
}

QELBody* QELGeoFactory::CreateCylinderBody(const QELMathPlane& base, double radius, double height) {
  if (radius <= _resolution || height <= _resolution) return nullptr;
  return QELOccMakeBody(this,
                        BRepPrimAPI_MakeCylinder(QELOccAx3(base).Ax2(), radius, height).Shape());
}

QELCurve* QELGeoFactory::CreateSpline(const std::vector<QELMathPoint>& points) {
  if (points.size() < 2) return nullptr;
  Handle(TColgp_HArray1OfPnt) poles = new TColgp_HArray1OfPnt(1, static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i)
    poles->SetValue(static_cast<int>(i) + 1, QELOccPnt(points[i]));
  try {
    // The model resolution is the interpolation tolerance.
    GeomAPI_Interpolate interpolation(poles, Standard_False, _resolution);
    interpolation.Perform();
    if (!interpolation.IsDone()) return nullptr;
    Handle(Geom_BSplineCurve) spline = interpolation.Curve();
    // Through QELOccMakeCurve, a B-spline becomes a plain QELCurve.
    return QELOccMakeCurve(this, spline, spline->FirstParameter(), spline->LastParameter());
  } catch (const Standard_Failure&) {
    return nullptr;  // coincident points
  }
}

QELPoint* QELGeoFactory::CreateCartesianPoint(const QELMathPoint& point) {
  // The point is not validated.
  return new QELPoint(this, point);
}

QELBody* QELGeoFactory::CreateConeBody(const QELMathPlane& base, double baseRadius,
                                       double topRadius, double height) {
  if (height <= _resolution || baseRadius < 0 || topRadius < 0) return nullptr;
  // Equal radii give nullptr, while one radius of zero gives a pointed cone.
  if (std::abs(baseRadius - topRadius) <= _resolution) return nullptr;  // a cylinder
  return QELOccMakeBody(
      this, BRepPrimAPI_MakeCone(QELOccAx3(base).Ax2(), baseRadius, topRadius, height).Shape());
}

QELBody* QELGeoFactory::CreateSphereBody(const QELMathPoint& center, double radius) {
  if (radius <= _resolution) return nullptr;
  return QELOccMakeBody(this, BRepPrimAPI_MakeSphere(QELOccPnt(center), radius).Shape());
}

QELBody* QELGeoFactory::CreateTorusBody(const QELMathPlane& plane, double majorRadius,
                                        double minorRadius) {
  // The major radius must exceed the minor one.
  if (minorRadius <= _resolution || majorRadius <= minorRadius) return nullptr;
  return QELOccMakeBody(
      this, BRepPrimAPI_MakeTorus(QELOccAx3(plane).Ax2(), majorRadius, minorRadius).Shape());
}

QELBody* QELGeoFactory::CreateRevolutionBody(QELCurve* profile, const QELMathPoint& axisOrigin,
                                             const QELMathDirection& axisDirection, double angle) {
  // The profile must belong to this factory, and the angle must lie in (0, 2π] with a 1e-12
  // margin.
  if (!profile || profile->GetContainer() != this || angle <= 0 || angle > 2 * M_PI + 1e-12)
    return nullptr;
  double first = 0, last = 0;
  profile->GetLimits(first, last);
  try {
    // The edge is the basis curve cut to the profile's limits.
    TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(QELOccCurve(profile), first, last).Edge();
    gp_Ax1 axis(QELOccPnt(axisOrigin), QELOccDir(axisDirection));
    BRepPrimAPI_MakeRevol revol(edge, axis, angle);
    if (!revol.IsDone()) return nullptr;
    return QELOccMakeBody(this, revol.Shape());
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

QELGeoFactory* VexoCreateRootContainer(void*, const char*, double resolution) {
  // A resolution that is not positive becomes 0.001.
  return new QELGeoFactory(resolution > 0 ? resolution : 0.001);
}
