/*
 * Holds one 3D analysed geometry as a type tag plus an owned object of the matching class. Every
 * static_cast in the file trusts that the tag names the object's real class, and the typed
 * constructors set the two together. Copies rebuild the object from the tag, and the As accessors
 * hand out a fresh copy only for the matching tag. Projection is delegated to the held object.
 * GetGeometry turns the object into a factory geometry of a container, or of the temporary factory
 * when there is no container.
 */
#include "QELAnn3DGeometry.h"

#include <numbers>

#include "QELAnn2DGeometry.h"
#include "QELAnnCircle.h"
#include "QELAnnEllipse.h"
#include "QELAnnLine.h"
#include "QELAnnPoint.h"
#include "QELAnnTmpFactory.h"
#include "QELAnnRaise.h"
#include "QELGeoOperators.h"
#include "QELMathVector2D.h"
#include "QELPoint.h"

namespace {

// Returns a new copy, which the caller must delete, when held equals wanted, and null for any
// other tag.
template <class T>
T* CopyIf(QELAnn3DType held, QELAnn3DType wanted, const QELAnn3DGeoObject* object) {
  return held == wanted ? new T(static_cast<const T&>(*object)) : nullptr;
}

// Builds a new object of the class the tag names, copied from object. A tag outside these five
// gives null, so such a geometry copies to an empty one.
std::unique_ptr<QELAnn3DGeoObject> Copy(QELAnn3DType type, const QELAnn3DGeoObject* object) {
  switch (type) {
    case QELAnn3DPoint:
      return std::make_unique<QELAnnPoint>(static_cast<const QELAnnPoint&>(*object));
    case QELAnn3DLine:
      return std::make_unique<QELAnnLine>(static_cast<const QELAnnLine&>(*object));
    case QELAnn3DCircle:
      return std::make_unique<QELAnnCircle>(static_cast<const QELAnnCircle&>(*object));
    case QELAnn3DEllipse:
      return std::make_unique<QELAnnEllipse>(static_cast<const QELAnnEllipse&>(*object));
    case QELAnn3DCurve:
      return std::make_unique<QELAnnCurve>(static_cast<const QELAnnCurve&>(*object));
    default:
      return nullptr;
  }
}

// The geometry factory a container answers; the container keeps it alive.
QELGeoFactory* FactoryOf(const QELIContainer_var& container) {
  if (!container) return QELAnnTmpFactory();
  QELGeoFactory* factory = nullptr;
  if (FAILED(container->QueryInterface(IID_QELGeoFactory, reinterpret_cast<void**>(&factory))) ||
      !factory)
    return nullptr;
  // The pointer is returned without the reference that QueryInterface added, so callers must not
  // release it.
  factory->Release();
  return factory;
}

QELGeometry* MakeCircle(QELGeoFactory* factory, const QELAnnCircle& circle) {
  QELMathPlane plane;
  circle.GetSupportPlane(plane);
  // Always makes a full turn, 0 to 2pi, from the circle's support plane and radius.
  return factory->CreateCircle(plane, circle.GetRadius(), 0.0, 2.0 * std::numbers::pi);
}

QELGeometry* MakeEllipse(QELGeoFactory* factory, const QELAnnEllipse& ellipse) {
  QELMathPlane plane;
  ellipse.GetSupportPlane(plane);
  double major = 0, minor = 0, start = 0, end = 2.0 * std::numbers::pi;
  ellipse.GetMajorRadius(&major);
  ellipse.GetMinorRadius(&minor);
  // A closed ellipse keeps the 0 to 2pi range; an open one takes its own start and end angles.
  if (!ellipse.IsClosed()) {
    ellipse.GetStartAngle(&start);
    ellipse.GetEndAngle(&end);
  }
  return factory->CreateEllipse(plane, major, minor, start, end);
}

// Clones the curve's underlying geometry into factory through a clone manager and returns the
// image, or null when the curve holds no handle.
QELGeometry* CloneCurve(QELGeoFactory* factory, const QELAnnCurve& curve) {
  QELCurve_var handle;
  curve.GetCurve(handle);
  if (!handle) return nullptr;
  QELCloneManager cloner(factory);
  cloner.Add(handle);
  cloner.Run();
  return cloner.ReadImage(handle);
}

}  // namespace

QELAnn3DGeometry::QELAnn3DGeometry() = default;
QELAnn3DGeometry::QELAnn3DGeometry(const QELAnnPoint& point)
    : _type(QELAnn3DPoint), _object(std::make_unique<QELAnnPoint>(point)) {}
QELAnn3DGeometry::QELAnn3DGeometry(const QELAnnLine& line)
    : _type(QELAnn3DLine), _object(std::make_unique<QELAnnLine>(line)) {}
QELAnn3DGeometry::QELAnn3DGeometry(const QELAnnCircle& circle)
    : _type(QELAnn3DCircle), _object(std::make_unique<QELAnnCircle>(circle)) {}
QELAnn3DGeometry::QELAnn3DGeometry(const QELAnnEllipse& ellipse)
    : _type(QELAnn3DEllipse), _object(std::make_unique<QELAnnEllipse>(ellipse)) {}
QELAnn3DGeometry::QELAnn3DGeometry(const QELAnnCurve& curve)
    : _type(QELAnn3DCurve), _object(std::make_unique<QELAnnCurve>(curve)) {}
QELAnn3DGeometry::QELAnn3DGeometry(const QELAnn3DGeometry& other)
    : _type(other._type), _object(Copy(other._type, other._object.get())) {}

// Copy builds the new object before the old one is freed, and _type follows so that the tag and
// the object stay matched.
QELAnn3DGeometry& QELAnn3DGeometry::operator=(const QELAnn3DGeometry& other) {
  if (this == &other) return *this;
  _object = Copy(other._type, other._object.get());
  _type = other._type;
  return *this;
}

QELAnn3DGeometry::~QELAnn3DGeometry() = default;

// Each As accessor returns a new object owned by the caller, or null when another kind is held.
QELAnnPoint* QELAnn3DGeometry::AsPoint() const {
  return CopyIf<QELAnnPoint>(_type, QELAnn3DPoint, _object.get());
}
QELAnnLine* QELAnn3DGeometry::AsLine() const {
  return CopyIf<QELAnnLine>(_type, QELAnn3DLine, _object.get());
}
QELAnnCircle* QELAnn3DGeometry::AsCircle() const {
  return CopyIf<QELAnnCircle>(_type, QELAnn3DCircle, _object.get());
}
QELAnnEllipse* QELAnn3DGeometry::AsEllipse() const {
  return CopyIf<QELAnnEllipse>(_type, QELAnn3DEllipse, _object.get());
}
QELAnnCurve* QELAnn3DGeometry::AsCurve() const {
  return CopyIf<QELAnnCurve>(_type, QELAnn3DCurve, _object.get());
}

HRESULT QELAnn3DGeometry::ProjectOnPlane(const QELMathPlane& plane,
                                         QELAnn2DGeometry& target) const {
  if (!_object) return E_FAIL;
  QELAnn2DGeoObject* projected = nullptr;
  HRESULT hr = _object->ProjectOnPlane(plane, projected);
  std::unique_ptr<QELAnn2DGeoObject> owned(projected);
  // target changes only when the object returns a projection, which may happen even with a failing
  // hr. The raw result is deleted on return, after target has been built from it.
  if (projected) target = QELAnn2DGeometry(projected);
  return hr;
}

HRESULT QELAnn3DGeometry::GetSupportPlane(QELMathPlane& plane) const {
  // Tags ordered below QELAnn3DCircle fail; the others are read as curves, which carry a support
  // plane.
  if (_type < QELAnn3DCircle || !_object) return E_FAIL;
  return static_cast<const QELAnnCurve&>(*_object).GetSupportPlane(plane);
}

unsigned char QELAnn3DGeometry::IsIncluded(const QELMathPlane& plane) const {
  // Returns 0 when nothing is held.
  return _object ? _object->IsIncluded(plane) : 0;
}

void QELAnn3DGeometry::Vector2DTo3D(const QELMathVector2D& vector, const QELMathPlane& plane,
                                    QELMathVector& out) {
  // Only the directions are combined, not the plane origin: (2, 3) on a plane with directions
  // (1,0,0) and (0,1,0) gives (2,3,0) wherever the origin lies.
  out = plane.GetFirstDirection() * vector.GetX() + plane.GetSecondDirection() * vector.GetY();
}

void QELAnn3DGeometry::GetGeometry(const QELIContainer_var& container,
                                   QELGeometry_var& geometry) const {
  // geometry is reset first, so every early return leaves it null.
  geometry = QELGeometry_var();
  if (!_object) {
    QELAnnRaise("NotYetImplemented", "DraftingFeatureErrorCatalog",
                "DraftingFeature/DRWAnnotation/QELAnn3DGeometry", 275);
  }
  QELGeoFactory* factory = FactoryOf(container);
  // A container without the factory interface leaves geometry null.
  if (!factory) return;
  QELGeometry* made = nullptr;
  switch (_type) {
    case QELAnn3DPoint:
      made = factory->CreateCartesianPoint(static_cast<const QELAnnPoint&>(*_object).AsPoint());
      break;
    case QELAnn3DLine: {
      const auto& line = static_cast<const QELAnnLine&>(*_object);
      made = factory->CreateLine(line.GetStartPoint().AsPoint(), line.GetEndPoint().AsPoint());
      break;
    }
    case QELAnn3DCircle:
      made = MakeCircle(factory, static_cast<const QELAnnCircle&>(*_object));
      break;
    case QELAnn3DEllipse:
      made = MakeEllipse(factory, static_cast<const QELAnnEllipse&>(*_object));
      break;
    // The curve tag, and any other tag, goes through cloning.
    default:
      made = CloneCurve(factory, static_cast<const QELAnnCurve&>(*_object));
      break;
  }
  // A null made, as from a curve without a handle, leaves geometry null.
  geometry = QELGeometry_var(made);
}
