/*
 * A 3D annotation segment between two points. It gives its direction, a math line and whether both
 * ends lie in a plane, and it projects itself onto a plane as new 2D geometry.
 */
#include "QELAnnLine.h"

#include "QELAnnLine2D.h"
#include "QELAnnPoint2D.h"
#include "QELDrwTolerance.h"
#include "QELMathLine.h"

QEL_IMPLEMENT_CLASS(QELAnnLine, QELAnn3DGeoObject, Implementation, "DraftingFeature", "QELNull")

QELAnnLine::QELAnnLine(const QELAnnPoint& start, const QELAnnPoint& end)
    : _start(start), _end(end) {}

QELAnnLine::~QELAnnLine() = default;

QELMathDirection QELAnnLine::GetDirection() const {
  QELMathVector v = _end.AsPoint() - _start.AsPoint();
  // A zero-length segment answers +X, so callers still get a direction.
  if (v.IsNull()) return QELMathDirection(1.0, 0.0, 0.0);
  return QELMathDirection(v);
}

QELMathLine QELAnnLine::AsLine() const { return QELMathLine(_start.AsPoint(), _end.AsPoint()); }

unsigned char QELAnnLine::IsIncluded(const QELMathPlane& plane) const {
  return _start.IsIncluded(plane) && _end.IsIncluded(plane) ? 1 : 0;
}

HRESULT QELAnnLine::ProjectOnPlane(const QELMathPlane& plane, QELAnn2DGeoObject*& out) const {
  QELAnnPoint2D start, end;
  _start.ProjectOnPlane(plane, start);
  _end.ProjectOnPlane(plane, end);
  // A projection shorter than the drafting length tolerance, as from a line normal to the plane,
  // becomes a single point instead of a line; the caller owns the object created.
  if (start.DistanceTo(end) >= GetDrwTolerance(DRW_TOL_LENGTH))
    out = new QELAnnLine2D(start, end);
  else
    out = new QELAnnPoint2D(start);
  return S_OK;
}
