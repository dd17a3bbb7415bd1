/*
 * A 3D point used as annotation geometry, stored as three coordinates. It tests inclusion in a
 * plane within the drafting length tolerance and projects onto a plane as that plane's two
 * parameters, either into a given 2D point or into a newly allocated one.
 */
#include "QELAnnPoint.h"

#include <cmath>

#include "QELAnnPoint2D.h"
#include "QELDrwTolerance.h"
#include "QELMathPlane.h"

QEL_IMPLEMENT_CLASS(QELAnnPoint, QELAnn3DGeoObject, Implementation, "DraftingFeature", "QELNull")

QELAnnPoint::QELAnnPoint(const double* coord) { SetCoord(coord); }

QELAnnPoint::QELAnnPoint(const QELMathPoint& point) { point.GetCoord(_x, _y, _z); }

QELAnnPoint::~QELAnnPoint() = default;

void QELAnnPoint::SetCoord(const double* coord) {
  // A null pointer leaves the coordinates unchanged.
  if (!coord) return;
  _x = coord[0];
  _y = coord[1];
  _z = coord[2];
}

void QELAnnPoint::GetCoord(double* coord) const {
  if (!coord) return;
  coord[0] = _x;
  coord[1] = _y;
  coord[2] = _z;
}

double QELAnnPoint::DistanceTo(const QELAnnPoint& other) const {
  return AsPoint().DistanceTo(other.AsPoint());
}

unsigned char QELAnnPoint::IsIncluded(const QELMathPlane& plane) const {
  // A point within the tolerance on either side of the plane counts as included.
  return std::abs(plane.DistanceTo(AsPoint())) < GetDrwTolerance(DRW_TOL_LENGTH) ? 1 : 0;
}

HRESULT QELAnnPoint::ProjectOnPlane(const QELMathPlane& plane, QELAnnPoint2D& out) const {
  double u = 0.0, v = 0.0;
  // The point's parameters on the plane become the 2D point's coordinates, whatever the result of
  // GetParams.
  plane.GetParams(AsPoint(), u, v);
  out = QELAnnPoint2D(u, v);
  return S_OK;
}

HRESULT QELAnnPoint::ProjectOnPlane(const QELMathPlane& plane, QELAnn2DGeoObject*& out) const {
  // The new 2D point is handed to the caller, who owns it. The call always reports S_OK.
  auto* point = new QELAnnPoint2D();
  ProjectOnPlane(plane, *point);
  out = point;
  return S_OK;
}
