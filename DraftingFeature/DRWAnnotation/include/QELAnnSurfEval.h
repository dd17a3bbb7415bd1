// What kind of surface a face lies on (a plane, a cylinder, a cone, a sphere, a torus,
// another surface of revolution), with its canonical surface. A short-lived value that
// keeps the geometry alive while it lives.
#pragma once

#include "QELGeometryHandles.h"

enum QELAnnSurfType : int {
  QELAnnSurfUndef = 0,
  QELAnnSurfPlane = 1,
  QELAnnSurfCylinder = 2,
  QELAnnSurfCone = 3,
  QELAnnSurfSphere = 4,
  QELAnnSurfTorus = 5,
  QELAnnSurfRevolution = 6,
};

class QELAnnSurfEval {
 public:
  QELAnnSurfEval() = default;
  explicit QELAnnSurfEval(const QELCell_var& cell);
  QELAnnSurfEval(const QELAnnSurfEval&) = default;
  QELAnnSurfEval& operator=(const QELAnnSurfEval&) = default;
  virtual ~QELAnnSurfEval();

  // The face's surface as that kind, else its underlying surface as that kind; empty
  // when neither is.
  QELPlane_var AsPlane() const { return As<QELPlane_var>(); }
  QELCylinder_var AsCylinder() const { return As<QELCylinder_var>(); }
  QELCone_var AsCone() const { return As<QELCone_var>(); }
  QELSphere_var AsSphere() const { return As<QELSphere_var>(); }
  QELTorus_var AsTorus() const { return As<QELTorus_var>(); }
  QELRevolutionSurface_var AsRevolution() const { return As<QELRevolutionSurface_var>(); }

  // Classified on first call (the canonical kinds before the general revolution),
  // traced at every call; 0 is computed again.
  QELAnnSurfType GetSurfType();
  // The surface of the kind; empty (and traced) for kind 0.
  QELGeometry_var GetCanonicalGeometry();

 private:
  template <class Handle>
  Handle As() const {
    Handle handle(_geometry);
    if (!handle && _underlyingSurface) handle = Handle(_underlyingSurface);
    return handle;
  }

  QELGeometry_var _geometry;
  QELSurface* _underlyingSurface = nullptr;  // owned by the face's factory
  QELAnnSurfType _kind = QELAnnSurfUndef;
};
