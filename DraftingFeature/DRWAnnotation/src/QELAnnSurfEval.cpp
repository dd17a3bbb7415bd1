/*
 * Classifies a face cell's surface as one of the canonical kinds and returns that canonical
 * geometry. The constructor keeps the cell's geometry and, when the cell is a face, its underlying
 * surface. GetSurfType runs the As* conversions once and caches the first kind that fits.
 * GetCanonicalGeometry converts again according to that kind.
 */
#include "QELAnnSurfEval.h"

#include "QELAnnEvalTrace.h"

QELAnnSurfEval::QELAnnSurfEval(const QELCell_var& cell) {
  // A null cell leaves _geometry and _underlyingSurface unset.
  if (!cell) return;
  _geometry = QELGeometry_var(cell->GetGeometry());
  QELFace_var face(cell);
  QELSurface* surface = face ? face->GetSurface() : nullptr;
  if (surface) _underlyingSurface = surface->GetUnderlyingSurface();
}

QELAnnSurfEval::~QELAnnSurfEval() = default;

QELAnnSurfType QELAnnSurfEval::GetSurfType() {
  // The kind is computed only while it is still undefined. A kind that is found is cached, but a
  // surface that matches no test is retested on every call. When a surface satisfies more than one
  // conversion, the order decides: cylinder beats cone, and both beat plane, sphere, torus and the
  // general revolution.
  if (_kind == QELAnnSurfUndef) {
    if (AsCylinder())
      _kind = QELAnnSurfCylinder;
    else if (AsCone())
      _kind = QELAnnSurfCone;
    else if (AsPlane())
      _kind = QELAnnSurfPlane;
    else if (AsSphere())
      _kind = QELAnnSurfSphere;
    else if (AsTorus())
      _kind = QELAnnSurfTorus;
    else if (AsRevolution())
      _kind = QELAnnSurfRevolution;
  }
  // Traced on every call, whether the kind was cached or not.
  QELAnnTraceSurfType(_kind);
  return _kind;
}

QELGeometry_var QELAnnSurfEval::GetCanonicalGeometry() {
  switch (GetSurfType()) {
    case QELAnnSurfPlane:
      return QELGeometry_var(AsPlane());
    case QELAnnSurfCylinder:
      return QELGeometry_var(AsCylinder());
    case QELAnnSurfCone:
      return QELGeometry_var(AsCone());
    case QELAnnSurfSphere:
      return QELGeometry_var(AsSphere());
    case QELAnnSurfTorus:
      return QELGeometry_var(AsTorus());
    case QELAnnSurfRevolution:
      return QELGeometry_var(AsRevolution());
    // An undefined kind is traced and gives an empty geometry.
    default:
      QELAnnTraceSurfType(QELAnnSurfUndef);
      return QELGeometry_var();
  }
}
