/*
 * Represents a 2D circular arc by its centre, a start vector whose length is the radius and a
 * counter-clockwise sweep, and answers the dimensioning queries built on it. Points along the arc
 * come from Rotated, which turns the start vector by an angle about the centre. Anchors are coded
 * in QELAnnAssociativity records: PointKind 0 and 1 for the two tangent points across a direction,
 * 2 for the centre, 3 for an arc end named by Extremity. GetAnchorPoint with a pick writes such a
 * record, and the record-taking overload recomputes the point from it later. The positioning
 * methods turn a placement point into a value and domain, and GetRefPoint turns them back.
 */
#include "QELAnnCircle2D.h"

#include <cmath>
#include <stdexcept>

#include "QELAnn2DTools.h"
#include "QELMathCircleArc2D.h"
#include "QELMathConstants.h"

using namespace QELAnn2DTools;

QEL_IMPLEMENT_CLASS(QELAnnCircle2D, QELAnnCurve2D, Implementation, "DraftingFeature", "QELNull")

namespace {

// The types for which a circle offers no anchor points.
bool ListsNoAnchor(QELDrwDimType type) {
  return type == QELDrwDimTypeOffset || type == QELDrwDimTypeRadius ||
         type == QELDrwDimTypeDiameter || type == QELDrwDimTypeDiameterTangent;
}

// Inside the radius: the ratio; beyond it: the distance past the edge.
void Place(double x, double radius, double& value, QELDimPositioningDomain& domain) {
  // E.g. radius 10, x = 5: Inside with value 0.5, which GetRefPoint scales back to 5; beyond the
  // edge the value is the signed excess past it.
  if (std::fabs(x) > radius) {
    domain = QELDimPositioningOutside;
    value = x - radius * Sign(x);
  } else {
    domain = QELDimPositioningInside;
    value = radius > 0.0 ? x / radius : 0.0;
  }
}

}  // namespace

// The arc is closed when its sweep is within Tol() of 2pi; a closed circle then offers no ends
// anywhere below.
QELAnnCircle2D::QELAnnCircle2D(const QELAnnPoint2D& center, const QELMathVector2D& startVector,
                               double angle)
    : _center(center),
      _radius(startVector.Norm()),
      _angle(angle),
      _closed(std::fabs(angle - 2.0 * QELPI) < Tol()) {
  Write(QELMathPoint2D(startVector.GetX(), startVector.GetY()), _startVector);
}

QELAnnCircle2D::~QELAnnCircle2D() = default;

bool QELAnnCircle2D::IsClosed() const { return _closed; }

QELMathPoint2D QELAnnCircle2D::Rotated(double angle) const {
  const double c = std::cos(angle), s = std::sin(angle);
  const double x = _startVector[0], y = _startVector[1];
  // Plain 2D rotation of the start vector: Rotated(0) is the start point and Rotated(_angle) the
  // end point; e.g. start vector (2,0) turned by pi/2 gives centre + (0,2).
  return _center.AsPoint() + QELMathVector2D(c * x - s * y, s * x + c * y);
}

QELAnnPoint2D QELAnnCircle2D::GetStartPoint() const { return Rotated(0.0); }

QELAnnPoint2D QELAnnCircle2D::GetEndPoint() const { return Rotated(_angle); }

QELMathCircleArc2D QELAnnCircle2D::AsCircle() const {
  try {
    // Three points on the arc, the middle one at half the sweep, define it.
    return QELMathCircleArc2D(Rotated(0.0), Rotated(_angle / 2.0), Rotated(_angle));
  } catch (const std::domain_error&) {
    // Too small a circle or sweep for three distinct points: the arc as it is stored.
    return QELMathCircleArc2D(_center.AsPoint(), _radius,
                              std::atan2(_startVector[1], _startVector[0]), _angle);
  }
}

bool QELAnnCircle2D::IsIncluded(const QELMathPoint2D& point) const {
  const QELMathVector2D w = Rotated(_angle) - Rotated(0.0);
  const QELMathVector2D q = point - Rotated(0.0);
  const double c = w.GetY() * q.GetX() - w.GetX() * q.GetY();
  // True on the arc's side of the chord from start to end point, or on the chord within Tol2();
  // e.g. unit arc from (1,0) through pi/2 to (0,1): its midpoint (0.707,0.707) gives c ≈ 0.414, so
  // it is included.
  return c > 0.0 || std::fabs(c) < Tol2();
}

double QELAnnCircle2D::AngleOf(const double* point) const {
  // The counter-clockwise angle from the start vector to the point; comparing it with _angle tells
  // whether the point lies within the sweep.
  return CounterClockwiseAngle(ToVector(_startVector), ToPoint(point) - _center.AsPoint());
}

void QELAnnCircle2D::TangentPoints(const double* direction, double* tangents) const {
  // The two points where the circle's tangent runs along direction; e.g. direction (1,0) gives n =
  // (0,1), kept as it is, so t holds the point below the centre and t + 2 the one above.
  QELMathVector2D n = Unit(QELMathVector2D(-direction[1], direction[0]));
  // Orient the normal towards +x, or towards +y when it runs along the y axis.
  if (std::fabs(n.GetX()) >= Tol() ? n.GetX() < 0.0 : n.GetY() < 0.0) n = -n;
  // The first pair is PointKind 0 and the second PointKind 1, which the record-based methods rely
  // on to find the same point again.
  Write(_center.AsPoint() - n * _radius, tangents);
  Write(_center.AsPoint() + n * _radius, tangents + 2);
}

HRESULT QELAnnCircle2D::GetListOfAnchorPoint(const double* direction, int& count,
                                             double*& points) const {
  count = 0;
  points = nullptr;
  // A missing or near-zero direction has no perpendicular to measure across.
  if (!direction || (std::fabs(direction[0]) < Tol() && std::fabs(direction[1]) < Tol()))
    return E_FAIL;
  const QELMathVector2D p = Unit(QELMathVector2D(-direction[1], direction[0]));
  const QELMathPoint2D across[2] = {_center.AsPoint() - p * _radius,
                                    _center.AsPoint() + p * _radius};
  AnchorList list;
  // Ends come first in the list; QELAnnCircle::ProjectEdgeOn reads the points in this order.
  if (!_closed) {
    list.Add(Rotated(0.0));
    list.Add(Rotated(_angle));
  }
  for (const QELMathPoint2D& x : across) {
    double coord[2];
    Write(x, coord);
    // A full circle keeps both diameter ends; an arc keeps only those it reaches strictly before
    // its end angle.
    if (_closed || AngleOf(coord) < _angle) list.Add(x);
  }
  QELAnnAssociativity* records = nullptr;
  // Only the coordinates are returned; the records handed out with them are freed.
  list.HandOut(count, points, records);
  delete[] records;
  return S_OK;
}

bool QELAnnCircle2D::GetListOfAnchorPoint(QELDrwDimType type, const double* direction, int& count,
                                          double*& points, QELAnnAssociativity*& records) const {
  AnchorList list;
  // Handing out the empty list first sets the outputs before any of the early returns below.
  list.HandOut(count, points, records);
  if (!direction) return false;
  // These types succeed with an empty list.
  if (ListsNoAnchor(type)) return true;
  double t[4];
  TangentPoints(direction, t);
  // RadiusTangent offers only the two tangent points; a full circle adds the centre between them;
  // an arc offers its ends and centre, then the tangent points it sweeps over.
  if (type == QELDrwDimTypeRadiusTangent) {
    list.Add(ToPoint(t)).PointKind = 0;
    list.Add(ToPoint(t + 2)).PointKind = 1;
  } else if (_closed) {
    list.Add(ToPoint(t)).PointKind = 0;
    list.Add(_center.AsPoint()).PointKind = 2;
    list.Add(ToPoint(t + 2)).PointKind = 1;
  } else {
    list.Add(Rotated(0.0)).Extremity = 0;
    list.Add(_center.AsPoint()).PointKind = 2;
    list.Add(Rotated(_angle)).Extremity = 1;
    // Only tangent points strictly inside the sweep are offered; a pick still anchors to
    // one lying exactly at the arc's end.
    for (int k = 0; k < 2; ++k)
      if (AngleOf(t + 2 * k) < _angle) list.Add(ToPoint(t + 2 * k)).PointKind = k;
  }
  list.HandOut(count, points, records);
  return true;
}

int QELAnnCircle2D::NearerEnd(const QELMathPoint2D& point) const {
  // Ties go to the start.
  return Rotated(_angle).DistanceTo(point) < Rotated(0.0).DistanceTo(point) ? 1 : 0;
}

// An end of the arc as the record's extremity.
void QELAnnCircle2D::AnchorAtEnd(int extremity, QELAnnAssociativity& record, double* out) const {
  record.PointKind = 3;
  record.Extremity = extremity;
  Write(Rotated(extremity == 1 ? _angle : 0.0), out);
}

HRESULT QELAnnCircle2D::GetAnchorPoint(QELDrwDimType type, const double* pick,
                                       const double* direction, double* points,
                                       QELAnnAssociativity& record) const {
  if (!direction || !points) return E_FAIL;
  double t[4];
  TangentPoints(direction, t);
  const bool second =
      pick && ToPoint(t + 2).DistanceTo(ToPoint(pick)) < ToPoint(t).DistanceTo(ToPoint(pick));
  // The second tangent point is chosen only when strictly nearer the pick; without a pick k is 0.
  const int k = second ? 1 : 0;
  if (type == QELDrwDimTypeRadiusTangent) {
    Write(_center.AsPoint(), points);
    record.PointKind = k;
    Write(ToPoint(t + 2 * k), points + 2);
  } else if (type == QELDrwDimTypeDiameterTangent) {
    // DiameterTangent writes both tangent points and leaves record as it was.
    Write(ToPoint(t), points);
    Write(ToPoint(t + 2), points + 2);
  } else if (!pick || _center.AsPoint().DistanceTo(ToPoint(pick)) < Tol()) {
    // No pick, or a pick on the centre, anchors to the centre.
    record.PointKind = 2;
    Write(_center.AsPoint(), points);
  } else {
    AnchorNearPick(ToPoint(pick), t + 2 * k, k, record, points);
  }
  return S_OK;
}

void QELAnnCircle2D::AnchorNearPick(const QELMathPoint2D& pick, const double* tangent, int kind,
                                    QELAnnAssociativity& record, double* out) const {
  // A tangent point off the arc gives way to the end nearer the pick before the pick is tested
  // against the ends; otherwise a pick within Tol() of an end snaps to it, and Extremity 4 marks a
  // tangent point that is no end.
  if (!_closed && AngleOf(tangent) > _angle) {
    AnchorAtEnd(NearerEnd(pick), record, out);
  } else if (!_closed && Rotated(0.0).DistanceTo(pick) < Tol()) {
    AnchorAtEnd(0, record, out);
  } else if (!_closed && Rotated(_angle).DistanceTo(pick) < Tol()) {
    AnchorAtEnd(1, record, out);
  } else {
    record.PointKind = kind;
    record.Extremity = 4;
    Write(ToPoint(tangent), out);
  }
}

// Recomputes the point a stored record names, so an anchor follows the circle after it changes.
HRESULT QELAnnCircle2D::GetAnchorPoint(QELDrwDimType type, QELAnnAssociativity& record,
                                       const double* direction, double* points) const {
  if (!points) return E_FAIL;
  const int kind = record.PointKind;
  const bool tangential = type == QELDrwDimTypeRadiusTangent ||
                          type == QELDrwDimTypeDiameterTangent || kind == 0 || kind == 1;
  // Tangent kinds need direction; when their point has left the arc, AnchorAtEnd rewrites record
  // to PointKind 3, so later calls take that end directly.
  if (tangential && !direction) return E_FAIL;
  double t[4] = {0.0, 0.0, 0.0, 0.0};
  if (tangential) TangentPoints(direction, t);
  if (type == QELDrwDimTypeRadiusTangent) {
    Write(_center.AsPoint(), points);
    Write(ToPoint(kind == 1 ? t + 2 : t), points + 2);
  } else if (type == QELDrwDimTypeDiameterTangent) {
    Write(ToPoint(t), points);
    Write(ToPoint(t + 2), points + 2);
  } else if (kind == 0 || kind == 1) {
    // A tangent point that has left the arc gives way to the arc's nearer end.
    if (!_closed && AngleOf(t + 2 * kind) > _angle)
      AnchorAtEnd(NearerEnd(ToPoint(t + 2 * kind)), record, points);
    else
      Write(ToPoint(t + 2 * kind), points);
  } else if (kind == 2 || (kind == 3 && _closed)) {
    // A full circle has no ends, so an end record falls back to the centre.
    Write(_center.AsPoint(), points);
  } else if (kind == 3) {
    // Extremity 1 names the end point; any other value the start.
    Write(Rotated(record.Extremity == 1 ? _angle : 0.0), points);
  } else {
    return E_FAIL;  // a record naming no point of a circle
  }
  return S_OK;
}

HRESULT QELAnnCircle2D::GetCarPoint(const QELAnnAssociativity& record, double* point) const {
  if (!point) return E_FAIL;
  // On an arc, a record naming end 0 or 1 and not the centre gives that end; every other record,
  // and any record on a full circle, gives the centre.
  const bool atEnd =
      !_closed && record.PointKind != 2 && (record.Extremity == 0 || record.Extremity == 1);
  Write(atEnd ? Rotated(record.Extremity == 1 ? _angle : 0.0) : _center.AsPoint(), point);
  return S_OK;
}

HRESULT QELAnnCircle2D::GetCarPoint(const double* pick, double* point) const {
  if (!point) return E_FAIL;
  QELMathPoint2D result = _center.AsPoint();
  if (!_closed && pick) {
    // Start is tested before end, which matters only when both lie within Tol() of the pick.
    if (Rotated(0.0).DistanceTo(ToPoint(pick)) < Tol())
      result = Rotated(0.0);
    else if (Rotated(_angle).DistanceTo(ToPoint(pick)) < Tol())
      result = Rotated(_angle);
  }
  Write(result, point);
  return S_OK;
}

bool QELAnnCircle2D::GetRefPoint(QELDrwDimType, const double* point, const double* direction,
                                 double value, QELDimPositioningDomain domain,
                                 const QELAnnAssociativity&, double* out) const {
  if (!point || !direction || !out) return false;
  const QELMathPoint2D p = ToPoint(point);
  const QELMathVector2D d = Unit(ToVector(direction));
  // At the centre value is used as a plain offset along direction.
  if (p.DistanceTo(_center.AsPoint()) < Tol()) {
    Write(p + d * value, out);
  } else if (domain == QELDimPositioningInside) {
    // Inverse of Place: e.g. radius 10, value 0.5 Inside moves the point 5 along direction.
    Write(p + d * (value * _radius), out);
  } else if (domain == QELDimPositioningOutside) {
    // Outside values add the radius on their own side, undoing Place's subtraction.
    Write(p + d * (value + _radius * Sign(value)), out);
  } else {
    return false;
  }
  return true;
}

bool QELAnnCircle2D::GetRefPoint(const double* point, const double* direction, double* out,
                                 double offset) const {
  if (!point || !direction || !out) return false;
  const QELMathPoint2D p = ToPoint(point);
  // From a point off the centre the offset is counted from the circle's edge; e.g. radius 10,
  // offset 3 moves it 13, while from the centre it moves 3.
  const double radius = p.DistanceTo(_center.AsPoint()) >= Tol() ? _radius : 0.0;
  Write(p + Unit(ToVector(direction)) * (radius + offset), out);
  return true;
}

HRESULT QELAnnCircle2D::GetPositioningData(const double* point, const double* direction,
                                           const QELAnnAssociativity&,
                                           QELDimPositioningDomain& domain,
                                           double* distances) const {
  if (!point || !direction || !distances) return E_FAIL;
  // x is the point's offset from the centre along direction; distances hold how far that is from
  // the circle's two extremes on that line; e.g. radius 10, x = 4: Inside, 14 and 6.
  const double x = (ToPoint(point) - _center.AsPoint()).Dot(ToVector(direction));
  domain = std::fabs(x) > _radius ? QELDimPositioningOutside : QELDimPositioningInside;
  distances[0] = std::fabs(x + _radius);
  distances[1] = std::fabs(x - _radius);
  return S_OK;
}

bool QELAnnCircle2D::GetPositioningData(QELDrwDimType type, const double* point,
                                        const double* direction, const QELAnnAssociativity& record,
                                        double& value, QELDimPositioningDomain& domain) const {
  if (!point || !direction) return false;
  const double x = (ToPoint(point) - _center.AsPoint()).Dot(ToVector(direction));
  // A distance keeps the raw offset, marked Outside, unless it is attached to a full circle at a
  // point other than the centre, where it is placed relative to the edge.
  if (type == QELDrwDimTypeDistance) {
    value = x;
    domain = QELDimPositioningOutside;
    if (_closed && record.PointKind != 2) Place(x, _radius, value, domain);
    return true;
  }
  // Other types have no positioning data here.
  if (type != QELDrwDimTypeRadiusTangent && type != QELDrwDimTypeDiameterTangent) return false;
  Place(x, _radius, value, domain);
  return true;
}
