/*
 * Two-dimensional wire for a surface of revolution. It resolves the annotable's geometry to a
 * revolution surface and exposes that surface's axis. Extract and ListGeometry do nothing and
 * leave every output unchanged.
 */
#include "QELAnnWRevol2D.h"

#include "QELAnnAnnotable.h"
#include "QELAnnLine.h"
#include "QELSurface.h"

namespace {

QELRevolutionSurface_var SurfaceOf(const QELAnnAnnotable* annotable) {
  QELBaseUnknown_var element;
  // A null annotable leaves element empty.
  if (annotable) annotable->GetGeometry(element);
  return QELAnnSurfEval(QELCell_var(element)).AsRevolution();
}

}  // namespace

QELAnnWRevol2D::QELAnnWRevol2D() = default;

QELAnnWRevol2D::QELAnnWRevol2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable)
    : QELAnnWire2D(viewPlane, annotable), surface(SurfaceOf(annotable)) {}

QELAnnWRevol2D::~QELAnnWRevol2D() = default;

void QELAnnWRevol2D::Extract(QELAnn3DGeometry&, QELAnnAssociativity&) {}

void QELAnnWRevol2D::ListGeometry(int&, QELAnn3DGeometry*, QELAnnAssociativity*, int&, double&) {}

void QELAnnWRevol2D::GetAxisLine(QELAnnLine& line) const {
  if (!surface) return;
  const QELAxis axis = surface->GetAxis();
  // The line has unit length from the axis origin along the axis direction, not the surface's
  // extent.
  line = QELAnnLine(QELAnnPoint(axis.origin), QELAnnPoint(axis.origin + axis.third * 1.0));
}

bool QELAnnWRevol2D::SurfaceAxis(QELMathDirection& axis) const {
  if (!surface) return false;
  axis = surface->GetAxis().third;
  return true;
}
