/*
 * Two-dimensional sphere wire; a sphere has no axis direction, so SurfaceAxis always returns false
 * and leaves the axis untouched.
 */
#include "QELAnnWSphere2D.h"

QELAnnWSphere2D::QELAnnWSphere2D() = default;

QELAnnWSphere2D::QELAnnWSphere2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable)
    : QELAnnWire2D(viewPlane, annotable) {}

QELAnnWSphere2D::~QELAnnWSphere2D() = default;

bool QELAnnWSphere2D::SurfaceAxis(QELMathDirection&) const { return false; }
