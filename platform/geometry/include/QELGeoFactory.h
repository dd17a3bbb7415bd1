// The container of geometric and topological objects: it makes them, gives each an
// integer persistent tag and finds it again by that tag. The factory holds one
// reference on each object it made until the object is removed or the factory dies;
// callers that keep an object longer take their own reference. The factory is itself
// reference counted (VexoCreateRootContainer gives the first reference). A document's
// "VexoGeom" container answers its own factory when asked for the class identifier.
#pragma once

#include <vector>

#include "QELBaseUnknown.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"
#include "QELMathPoint2D.h"
#include "QELMetaClass.h"

class QELGeometry;
class QELCurve;
class QELLine;
class QELCircle;
class QELEllipse;
class QELSurface;
class QELPlane;
class QELPCurve;
class QELPLine;
class QELPCircle;
class QELPEllipse;
class QELPSpline;
class QELBody;
class QELVertex;
class QELPoint;
class QELMathDirection;
class QELMathTransformation;

// The class identifier callers ask a geometry container for.
QEL_DEFINE_IID(QELGeoFactory, "D5CC6B50-4A39-0000-0280-020B41000000");

class QELGeoFactory : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  static const IID& ClassId() { return IID_QELGeoFactory; }
  explicit QELGeoFactory(double resolution = 0.001);
  QELGeoFactory(const QELGeoFactory&) = delete;
  QELGeoFactory& operator=(const QELGeoFactory&) = delete;

  // A factory answers its class identifier with itself.
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QELBaseUnknown::QueryInterface;

  // The object with tag, or null (no reference added). Cells of bodies are found too.
  QELGeometry* FindObjectFromTag(ULONG tag) const;
  // Model tolerance of the factory.
  double GetResolution() const { return _resolution; }
  // Half-size of the model space: infinite geometry is cut to [-E, E].
  double GetModelSize() const { return 1.0e5; }
  // Removes an object made by this factory (a body takes its cells along) and drops the
  // factory's reference: S_OK, or E_INVALIDARG for null or an object of another factory.
  HRESULT Remove(QELGeometry* object);
  // Number of objects the factory holds (cells of bodies included).
  int GetNbObjects() const;

  // Points and 3D curves. Lines are bounded by their two points; angles in radians.
  QELBody* CreatePointBody(const QELMathPoint& point);
  QELLine* CreateLine(const QELMathPoint& start, const QELMathPoint& end);
  // Circle in plane (centre at the plane's origin), angles from its first direction.
  QELCircle* CreateCircle(const QELMathPlane& plane, double radius, double startAngle,
                          double endAngle);
  // An interpolating 3D spline through points (at least two distinct); null otherwise.
  QELCurve* CreateSpline(const std::vector<QELMathPoint>& points);
  // A point of its own, owned by the factory like any curve.
  QELPoint* CreateCartesianPoint(const QELMathPoint& point);
  QELEllipse* CreateEllipse(const QELMathPlane& plane, double majorRadius, double minorRadius,
                            double startAngle, double endAngle);
  // Surfaces. The plane's parametrization is P(u, v) = O + u·U + v·V.
  QELPlane* CreatePlane(const QELMathPlane& plane);
  QELPlane* CreatePlane(const QELMathPoint& p1, const QELMathPoint& p2, const QELMathPoint& p3);
  // A plane limited to [uMin, uMax] x [vMin, vMax].
  QELPlane* CreatePlaneSurface(const QELMathPlane& plane, double uMin, double uMax, double vMin,
                               double vMax);
  // The surface swept by curve along direction from start to end.
  QELSurface* CreateTabulatedCylinder(QELCurve* curve, const QELMathVector& direction,
                                      double start, double end);
  // Curves on a surface (given (u, v); the surface may be set later with SetSupport).
  QELPLine* CreatePLine(const QELMathPoint2D& start, const QELMathPoint2D& end,
                        QELSurface* support);
  // The circle through three points, from the first through the second to the third;
  // a full circle when the first and third coincide. Null for collinear points.
  QELPCircle* CreatePCircle(const QELMathPoint2D& p1, const QELMathPoint2D& p2,
                            const QELMathPoint2D& p3, QELSurface* support);
  QELPCircle* CreatePCircle(const QELMathPoint2D& center, double radius, double startAngle,
                            double endAngle, QELSurface* support);
  QELPEllipse* CreatePEllipse(const QELMathPoint2D& center, double majorRadius,
                              double minorRadius, double axisAngle, double startAngle,
                              double endAngle, QELSurface* support);
  // An interpolating spline through points (at least two).
  QELPSpline* CreatePSpline(const std::vector<QELMathPoint2D>& points, QELSurface* support);

  // Solids made in code (tests, samples, tools): one-solid bodies.
  QELBody* CreateBox(const QELMathPoint& corner, double dx, double dy, double dz);
  QELBody* CreateCylinderBody(const QELMathPlane& base, double radius, double height);
  // A cone frustum on base (axis its normal): radius at the base, radius at height
  // (either may be 0, not both).
  QELBody* CreateConeBody(const QELMathPlane& base, double baseRadius, double topRadius,
                          double height);
  QELBody* CreateSphereBody(const QELMathPoint& center, double radius);
  // A torus about the normal of plane through its origin.
  QELBody* CreateTorusBody(const QELMathPlane& plane, double majorRadius, double minorRadius);
  // The body swept by revolving a curve about an axis by angle (radians, in ]0, 2pi]):
  // a skin of the faces the curve sweeps.
  QELBody* CreateRevolutionBody(QELCurve* profile, const QELMathPoint& axisOrigin,
                                const QELMathDirection& axisDirection, double angle);

  struct Impl;
  Impl* GetImplData() const { return _data; }

 protected:
  ~QELGeoFactory() override;

 private:
  friend class QELGeometry;
  Impl* _data = nullptr;
  double _resolution = 0.001;
};

// Creates a root container (a new factory); the caller holds its one reference.
// document and className are accepted for compatibility and not used.
QELGeoFactory* VexoCreateRootContainer(void* document = nullptr, const char* className = nullptr,
                                       double resolution = 0.001);
