/*
 * A 2D point used as annotation geometry. Because a point has only one place to attach, every
 * anchor and car query returns its own coordinates, and the dimension type and associativity
 * arguments are ignored. Reference points are offsets from a caller's point along a normalised
 * direction. Positioning data is the projection of the caller's point, relative to this one, onto
 * the given direction.
 */
#include "QELAnnPoint2D.h"

#include "QELAnn2DTools.h"
#include "QELAnnPoint.h"
#include "QELMathPlane.h"

using namespace QELAnn2DTools;

QEL_IMPLEMENT_CLASS(QELAnnPoint2D, QELAnn2DGeoObject, Implementation, "DraftingFeature", "QELNull")

QELAnnPoint2D::QELAnnPoint2D(double x, double y) : _x(x), _y(y) {}

// A null pointer leaves the coordinates as they were initialised.
QELAnnPoint2D::QELAnnPoint2D(const double* coord) { SetCoord(coord); }

QELAnnPoint2D::QELAnnPoint2D(const QELMathPoint2D& point) : _x(point.GetX()), _y(point.GetY()) {}

QELAnnPoint2D::~QELAnnPoint2D() = default;

void QELAnnPoint2D::SetCoord(const double* coord) {
  if (!coord) return;
  _x = coord[0];
  _y = coord[1];
}

void QELAnnPoint2D::GetCoord(double* coord) const {
  if (!coord) return;
  coord[0] = _x;
  coord[1] = _y;
}

QELMathPoint2D QELAnnPoint2D::AsPoint() const { return {_x, _y}; }

double QELAnnPoint2D::DistanceTo(const QELAnnPoint2D& other) const {
  return AsPoint().DistanceTo(other.AsPoint());
}

HRESULT QELAnnPoint2D::ConvertTo3D(const QELMathPlane& plane, QELAnnPoint& point) const {
  point = QELAnnPoint(plane.EvalPoint(_x, _y));
  return S_OK;
}

HRESULT QELAnnPoint2D::GetAnchorPoint(QELDrwDimType, const double*, const double*, double* points,
                                      QELAnnAssociativity&) const {
  // The same single anchor is returned whatever the dimension type or direction.
  if (!points) return E_FAIL;
  GetCoord(points);
  return S_OK;
}

HRESULT QELAnnPoint2D::GetAnchorPoint(QELDrwDimType, QELAnnAssociativity&, const double*,
                                      double* points) const {
  if (!points) return E_FAIL;
  GetCoord(points);
  return S_OK;
}

bool QELAnnPoint2D::GetListOfAnchorPoint(QELDrwDimType, const double*, int& count, double*& points,
                                         QELAnnAssociativity*& records) const {
  AnchorList list;
  // The list always holds exactly one point.
  list.Add(AsPoint());
  list.HandOut(count, points, records);
  return true;
}

HRESULT QELAnnPoint2D::GetCarPoint(const QELAnnAssociativity&, double* point) const {
  if (!point) return E_FAIL;
  GetCoord(point);
  return S_OK;
}

HRESULT QELAnnPoint2D::GetCarPoint(const double*, double* point) const {
  if (!point) return E_FAIL;
  GetCoord(point);
  return S_OK;
}

bool QELAnnPoint2D::GetRefPoint(QELDrwDimType, const double* point, const double* direction,
                                double value, QELDimPositioningDomain domain,
                                const QELAnnAssociativity&, double* out) const {
  if (!point || !direction || !out) return false;
  // Only the inside and outside domains move the point; any other domain writes the given point
  // unchanged and returns false. For point (1,1), direction (2,0), value 3 and Inside, the result
  // is (4,1).
  const bool placed = domain == QELDimPositioningInside || domain == QELDimPositioningOutside;
  Write(ToPoint(point) + Unit(ToVector(direction)) * (placed ? value : 0.0), out);
  return placed;
}

bool QELAnnPoint2D::GetRefPoint(const double* point, const double* direction, double* out,
                                double offset) const {
  if (!point || !direction || !out) return false;
  QELMathVector2D d = Unit(ToVector(direction));
  // A null direction falls back to the x axis, so the offset still moves the point.
  if (d.IsNull()) d = QELMathVector2D(1.0, 0.0);
  Write(ToPoint(point) + d * offset, out);
  return true;
}

HRESULT QELAnnPoint2D::GetPositioningData(const double*, const double*, const QELAnnAssociativity&,
                                          QELDimPositioningDomain&, double*) const {
  // This overload always fails, whatever its arguments.
  return E_FAIL;
}

bool QELAnnPoint2D::GetPositioningData(QELDrwDimType, const double* point, const double* direction,
                                       const QELAnnAssociativity&, double& value,
                                       QELDimPositioningDomain& domain) const {
  if (!point || !direction) return false;
  // The direction is not normalised, so `value` is a distance only for unit directions. For point
  // (4,1), this point at (1,1) and direction (1,0), value is 3. The domain is always Outside.
  value = (ToPoint(point) - AsPoint()).Dot(ToVector(direction));
  domain = QELDimPositioningOutside;
  return true;
}
