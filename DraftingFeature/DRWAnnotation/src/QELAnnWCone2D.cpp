/*
 * Two-dimensional cone wire whose only own behaviour is reporting the cone's axis direction.
 */
#include "QELAnnWCone2D.h"

#include "QELSurface.h"

QELAnnWCone2D::QELAnnWCone2D() = default;

QELAnnWCone2D::QELAnnWCone2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable)
    : QELAnnWire2D(viewPlane, annotable) {}

QELAnnWCone2D::~QELAnnWCone2D() = default;

// Returns false without a cone and leaves axis untouched.
bool QELAnnWCone2D::SurfaceAxis(QELMathDirection& axis) const {
  if (!cone) return false;
  axis = cone->GetAxis().third;
  return true;
}
