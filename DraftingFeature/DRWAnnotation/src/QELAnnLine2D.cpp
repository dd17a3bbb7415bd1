/*
 * A 2D annotation segment that answers a dimension's questions about its geometry: where the
 * dimension attaches, which anchors it may offer, and how a dimension position is encoded against
 * the segment and decoded back. The associativity record stores the chosen anchor as an extremity:
 * 0 is the start, 1 the end, 2 the middle. GetPositioningData turns a point into a value and a
 * domain, Inside as a ratio of the half extent and Outside as the distance past the edge.
 * GetRefPoint reverses that encoding, so a stored position can be replayed on the same segment.
 */
#include "QELAnnLine2D.h"

#include <cmath>

#include "QELAnn2DTools.h"
#include "QELMathLine2D.h"

using namespace QELAnn2DTools;

QEL_IMPLEMENT_CLASS(QELAnnLine2D, QELAnn2DGeoObject, Implementation, "DraftingFeature", "QELNull")

namespace {

// The types that measure the segment itself and attach at both its ends.
bool AttachesAtBothEnds(QELDrwDimType type) {
  // These types write two points, start then end, into four doubles.
  return type == QELDrwDimTypeLength || type == QELDrwDimTypeDiameterEdge;
}

// The types whose positioning reads the segment's own extent.
bool MeasuresTheSegment(QELDrwDimType type) {
  switch (type) {
    case QELDrwDimTypeLength:
    case QELDrwDimTypeAngle:
    case QELDrwDimTypeRadiusCylinder:
    case QELDrwDimTypeRadiusEdge:
    case QELDrwDimTypeDiameterCylinder:
    case QELDrwDimTypeDiameterEdge:
      return true;
    default:
      return false;
  }
}

// The types for which a segment offers no anchor points.
bool ListsNoAnchor(QELDrwDimType type) {
  // Edge-on radius is the only measuring type that still lists the segment's two ends.
  return MeasuresTheSegment(type) && type != QELDrwDimTypeRadiusEdge;
}

// Inside a half extent h: the ratio; beyond it: the distance past the edge.
void Place(double t, double h, double& value, QELDimPositioningDomain& domain) {
  // With h = 5, t = 7 gives Outside 2 and t = -7 gives Outside -2, while t = 3 gives Inside 0.6.
  // With h = 0 and t = 0 the result is Inside 0, so there is no division by zero.
  if (std::fabs(t) > h) {
    domain = QELDimPositioningOutside;
    value = t - h * Sign(t);
  } else {
    domain = QELDimPositioningInside;
    value = h > 0.0 ? t / h : 0.0;
  }
}

}  // namespace

QELAnnLine2D::QELAnnLine2D(const QELAnnPoint2D& start, const QELAnnPoint2D& end)
    : _start(start), _end(end) {}

QELAnnLine2D::~QELAnnLine2D() = default;

QELAnnPoint2D QELAnnLine2D::GetStartPoint() const { return _start; }

QELAnnPoint2D QELAnnLine2D::GetEndPoint() const { return _end; }

QELMathDirection2D QELAnnLine2D::GetDirection() const {
  const QELMathVector2D v = _end.AsPoint() - _start.AsPoint();
  // A zero-length segment yields a default-constructed direction.
  return v.IsNull() ? QELMathDirection2D() : QELMathDirection2D(v);
}

bool QELAnnLine2D::IsIncluded(const double* point) const {
  if (!point) return false;
  const QELMathPoint2D p = ToPoint(point);
  const QELMathPoint2D s = _start.AsPoint(), e = _end.AsPoint();
  // Triangle test: the two distances from p exceed the segment length by less than the tolerance
  // only when p is close to the segment between its ends.
  return s.DistanceTo(p) + e.DistanceTo(p) - s.DistanceTo(e) < Tol();
}

QELMathLine2D QELAnnLine2D::AsLine() const {
  // Two equal points define no line, so a degenerate segment is built from its start and its
  // direction.
  if (_start.AsPoint() == _end.AsPoint()) return QELMathLine2D(_start.AsPoint(), GetDirection());
  return QELMathLine2D(_start.AsPoint(), _end.AsPoint());
}

namespace {

QELMathPoint2D Middle(const QELMathPoint2D& s, const QELMathPoint2D& e) {
  return s + (e - s) * 0.5;
}

// The direction d runs along the line of unit direction l.
bool IsAlong(const QELMathVector2D& d, const QELMathVector2D& l) {
  // The cross product is near zero when the two are parallel, whichever way d points. The
  // tolerance applies to the raw product, so a longer d makes the test stricter.
  return std::fabs(d.GetY() * l.GetX() - d.GetX() * l.GetY()) < Tol2();
}

}  // namespace

HRESULT QELAnnLine2D::GetAnchorPoint(QELDrwDimType type, const double* pick,
                                     const double* direction, double* points,
                                     QELAnnAssociativity& record) const {
  if (!direction || !points) return E_FAIL;
  const QELMathPoint2D s = _start.AsPoint(), e = _end.AsPoint();
  // Chamfer writes both ends only in this overload; the record-driven overload below writes one
  // point for it.
  if (AttachesAtBothEnds(type) || type == QELDrwDimTypeChamfer) {
    Write(s, points);
    Write(e, points + 2);
    return S_OK;
  }
  double* end = points;
  // Edge-on radius writes the middle first and then the chosen end into the next two doubles.
  if (type == QELDrwDimTypeRadiusEdge) {
    Write(Middle(s, e), points);
    end = points + 2;
  }
  // Without a pick, or with a pick equally far from both ends, the start is chosen and the record
  // keeps extremity 0.
  const bool atEnd = pick && e.DistanceTo(ToPoint(pick)) < s.DistanceTo(ToPoint(pick));
  record.Extremity = atEnd ? 1 : 0;
  Write(atEnd ? e : s, end);
  return S_OK;
}

HRESULT QELAnnLine2D::GetAnchorPoint(QELDrwDimType type, QELAnnAssociativity& record, const double*,
                                     double* points) const {
  if (!points) return E_FAIL;
  const QELMathPoint2D s = _start.AsPoint(), e = _end.AsPoint();
  if (AttachesAtBothEnds(type)) {
    Write(s, points);
    Write(e, points + 2);
  } else if (type == QELDrwDimTypeRadiusEdge) {
    Write(Middle(s, e), points);
    Write(record.Extremity == 1 ? e : s, points + 2);
  } else {
    // Extremity 2 replays the middle, and any value other than 1 or 2 falls back to the start.
    Write(record.Extremity == 1 ? e : record.Extremity == 2 ? Middle(s, e) : s, points);
  }
  return S_OK;
}

bool QELAnnLine2D::GetListOfAnchorPoint(QELDrwDimType type, const double* direction, int& count,
                                        double*& points, QELAnnAssociativity*& records) const {
  AnchorList list;
  // Both ends are offered only when a direction is given and the segment does not run along it.
  if (direction && !ListsNoAnchor(type) && !IsAlong(ToVector(direction), GetDirection())) {
    list.Add(_start.AsPoint()).Extremity = 0;
    list.Add(_end.AsPoint()).Extremity = 1;
  }
  // HandOut is called even when the list is empty. The result reports only whether a direction was
  // given, not whether any anchor was listed.
  list.HandOut(count, points, records);
  return direction != nullptr;
}

HRESULT QELAnnLine2D::GetCarPoint(const QELAnnAssociativity&, double*) const { return E_FAIL; }

HRESULT QELAnnLine2D::GetCarPoint(const double*, double*) const { return E_FAIL; }

bool QELAnnLine2D::GetRefPoint(QELDrwDimType type, const double* point, const double* direction,
                               double value, QELDimPositioningDomain domain,
                               const QELAnnAssociativity&, double* out) const {
  if (!point || !direction || !out) return false;
  const QELMathPoint2D p = ToPoint(point);
  const QELMathVector2D d = Unit(ToVector(direction));
  // A distance across the segment is replayed as a plain offset from the point along the unit
  // direction.
  if (type == QELDrwDimTypeDistance && !IsAlong(ToVector(direction), GetDirection())) {
    Write(p + d * value, out);
    return true;
  }
  const QELMathPoint2D m = Middle(_start.AsPoint(), _end.AsPoint());
  // foot is p moved along d to the level of the middle, and h is half the segment's extent
  // measured along d.
  const QELMathPoint2D foot = p + d * (m - p).Dot(d);
  const double h = std::fabs((_start.AsPoint() - m).Dot(d));
  if (domain == QELDimPositioningInside) {
    Write(foot + d * (value * h), out);
  } else if (domain == QELDimPositioningOutside) {
    // Outside adds the half extent back with the sign of value: with h = 5 and value = 2, the
    // point lands 7 from the middle along d.
    Write(foot + d * (value + h * Sign(value)), out);
  } else {
    // Domain None leaves the point unchanged and reports failure.
    Write(p, out);
    return false;
  }
  return true;
}

bool QELAnnLine2D::GetRefPoint(const double* point, const double* direction, double* out,
                               double offset) const {
  if (!point || !direction || !out) return false;
  QELMathVector2D d = Unit(ToVector(direction));
  // When the direction gives a null unit vector, the offset is taken along +X.
  if (d.IsNull()) d = QELMathVector2D(1.0, 0.0);
  Write(ToPoint(point) + d * offset, out);
  return true;
}

HRESULT QELAnnLine2D::GetPositioningData(const double*, const double*, const QELAnnAssociativity&,
                                         QELDimPositioningDomain&, double*) const {
  // Not supported for segments; this overload always fails.
  return E_FAIL;
}

bool QELAnnLine2D::GetPositioningData(QELDrwDimType type, const double* point,
                                      const double* direction, const QELAnnAssociativity& record,
                                      double& value, QELDimPositioningDomain& domain) const {
  if (!point || !direction) return false;
  value = 0.0;
  domain = QELDimPositioningNone;
  const QELMathPoint2D p = ToPoint(point), s = _start.AsPoint(), e = _end.AsPoint();
  const QELMathPoint2D m = Middle(s, e);
  const QELMathVector2D d = ToVector(direction), l = GetDirection();
  if (type == QELDrwDimTypeDistance) {
    // Along the segment, the point is placed relative to the middle, with half the length as the
    // extent.
    if (IsAlong(d, l)) {
      Place((p - m).Dot(d), s.DistanceTo(m), value, domain);
      return true;
    }
    domain = QELDimPositioningOutside;
    // Across the segment, the value is the offset from the recorded end, so only extremity 0 or 1
    // works. Any other record fails, with the domain already set to Outside.
    if (record.Extremity != 0 && record.Extremity != 1) return false;
    value = (p - (record.Extremity == 0 ? s : e)).Dot(d);
    return true;
  }
  if (!MeasuresTheSegment(type)) return false;
  // A direction perpendicular to the segment puts the point Outside, measured from the start.
  if (std::fabs(d.Dot(l)) < Tol2()) {
    domain = QELDimPositioningOutside;
    value = (p - s).Dot(d);
    return true;
  }
  // When d is not parallel to the segment, the half extent is projected on d. When d is parallel,
  // the half length is used directly.
  const double h =
      std::fabs((e - s).Cross(d)) >= Tol2() ? std::fabs(d.Dot(s - m)) : s.DistanceTo(m);
  Place((p - m).Dot(d), h, value, domain);
  return true;
}
