/*
 * Two-dimensional cylinder wire whose only own behaviour is reporting the cylinder's axis
 * direction.
 */
#include "QELAnnWCyl2D.h"

#include "QELSurface.h"

QELAnnWCyl2D::QELAnnWCyl2D() = default;

QELAnnWCyl2D::QELAnnWCyl2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable)
    : QELAnnWire2D(viewPlane, annotable) {}

QELAnnWCyl2D::~QELAnnWCyl2D() = default;

// Returns false without a cylinder and leaves axis untouched.
bool QELAnnWCyl2D::SurfaceAxis(QELMathDirection& axis) const {
  if (!cylinder) return false;
  axis = cylinder->GetAxis().third;
  return true;
}
