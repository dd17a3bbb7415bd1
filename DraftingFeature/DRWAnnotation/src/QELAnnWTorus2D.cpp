/*
 * Gives the 2D torus wire its surface axis as the third direction of the torus axis system; it
 * fails while no torus is set.
 */
#include "QELAnnWTorus2D.h"

#include "QELSurface.h"

QELAnnWTorus2D::QELAnnWTorus2D() = default;

QELAnnWTorus2D::QELAnnWTorus2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable)
    : QELAnnWire2D(viewPlane, annotable) {}

QELAnnWTorus2D::~QELAnnWTorus2D() = default;

bool QELAnnWTorus2D::SurfaceAxis(QELMathDirection& axis) const {
  if (!torus) return false;
  axis = torus->GetAxis().third;
  return true;
}
