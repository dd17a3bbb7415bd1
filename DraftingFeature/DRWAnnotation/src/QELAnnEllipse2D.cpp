/*
 * Models a 2D ellipse or elliptic arc for dimensions: the anchor points it offers, the point that
 * a pick or a stored record selects, and how a dimension is positioned along a direction. Points
 * are the centre plus a cosine of the parameter along the major axis and a sine along the minor
 * axis. Most queries rest on ExtremePoints, which gives the two points whose tangent runs along a
 * direction, and on HalfExtent, which is built from it.
 */
#include "QELAnnEllipse2D.h"

#include <cmath>
#include <utility>

#include "QELAnn2DTools.h"
#include "QELDrwTolerance.h"
#include "QELMathConstants.h"

using namespace QELAnn2DTools;

QEL_IMPLEMENT_CLASS(QELAnnEllipse2D, QELAnnCurve2D, Implementation, "DraftingFeature", "QELNull")

namespace {

// Inside the half extent: the ratio; beyond it: the distance past the edge.
void Place(double x, double extent, double& value, QELDimPositioningDomain& domain) {
  // Example with extent 2: x = 1 gives Inside 0.5, x = 3 gives Outside 1, x = -3 gives Outside -1.
  // A zero extent gives ratio 0 instead of dividing.
  if (std::fabs(x) > extent) {
    domain = QELDimPositioningOutside;
    value = x - extent * Sign(x);
  } else {
    domain = QELDimPositioningInside;
    value = extent > 0.0 ? x / extent : 0.0;
  }
}

}  // namespace

QELAnnEllipse2D::QELAnnEllipse2D(const QELAnnPoint2D& center, double majorRadius,
                                 double minorRadius, const QELMathDirection2D& majorAxis)
    : QELAnnEllipse2D(center, majorRadius, minorRadius, majorAxis, 0.0, 2.0 * QELPI) {}

QELAnnEllipse2D::QELAnnEllipse2D(const QELAnnPoint2D& center, double majorRadius,
                                 double minorRadius, const QELMathDirection2D& majorAxis,
                                 double startAngle, double endAngle)
    : _center(center),
      _majorAxis(majorAxis),
      _majorRadius(majorRadius),
      _minorRadius(minorRadius),
      _startAngle(startAngle),
      _endAngle(endAngle) {}

QELAnnEllipse2D::~QELAnnEllipse2D() = default;

bool QELAnnEllipse2D::IsClosed() const {
  double sweep = _endAngle - _startAngle;
  // A negative sweep wraps by a full turn; a start equal to the end gives sweep 0, so an arc of no
  // length is not closed.
  if (sweep < 0.0) sweep += 2.0 * QELPI;
  return std::fabs(sweep - 2.0 * QELPI) < GetDrwTolerance(DRW_TOL_ANGLE);
}

void QELAnnEllipse2D::GetStartAngle(double* angle) const {
  if (angle) *angle = _startAngle;
}

void QELAnnEllipse2D::GetEndAngle(double* angle) const {
  if (angle) *angle = _endAngle;
}

QELMathPoint2D QELAnnEllipse2D::PointAt(double parameter) const {
  const QELMathVector2D& u = _majorAxis.AsVector();
  const QELMathVector2D v(-u.GetY(), u.GetX());
  return _center.AsPoint() + u * (_majorRadius * std::cos(parameter)) +
         v * (_minorRadius * std::sin(parameter));
}

QELAnnPoint2D QELAnnEllipse2D::GetStartPoint() const { return PointAt(_startAngle); }

QELAnnPoint2D QELAnnEllipse2D::GetEndPoint() const { return PointAt(_endAngle); }

void QELAnnEllipse2D::ExtremePoints(const double* direction, QELMathPoint2D& first,
                                    QELMathPoint2D& second) const {
  const QELMathVector2D& u = _majorAxis.AsVector();
  const QELMathVector2D v(-u.GetY(), u.GetX()), d = ToVector(direction);
  // lm is the direction in the ellipse's own axes, made unit, so the tangent test ignores both the
  // ellipse's rotation and the direction's length.
  const QELMathVector2D lm = Unit(QELMathVector2D(d.Dot(u), d.Dot(v)));
  // Where the tangent -a sin t U + b cos t V runs along d.
  const double t0 = lm.GetY() == 0.0
                        ? QELPI / 2.0
                        : std::atan(-_minorRadius * lm.GetX() / (_majorRadius * lm.GetY()));
  first = PointAt(t0);
  second = PointAt(t0 + QELPI);
}

double QELAnnEllipse2D::HalfExtent(const double* direction) const {
  // Passing the direction turned a quarter turn makes ExtremePoints return the points farthest
  // along the direction itself. Example a = 2, b = 1, with the major axis and the direction along
  // x: across is (0, 1), t = 0, the point is (2, 0), and the half extent is 2.
  const double across[2] = {-direction[1], direction[0]};
  QELMathPoint2D e, other;
  ExtremePoints(across, e, other);
  return std::fabs((e - _center.AsPoint()).Dot(Unit(ToVector(direction))));
}

double QELAnnEllipse2D::AngleOf(const QELMathPoint2D& point) const {
  return CounterClockwiseAngle(PointAt(_startAngle) - _center.AsPoint(), point - _center.AsPoint());
}

bool QELAnnEllipse2D::GetListOfAnchorPoint(QELDrwDimType type, const double* direction, int& count,
                                           double*& points, QELAnnAssociativity*& records) const {
  AnchorList list;
  // The empty list is handed out before the early returns. Callers release the arrays with
  // delete[], as GetAnchorPoint does.
  list.HandOut(count, points, records);
  if (!direction) return false;
  if (type != QELDrwDimTypeDistance) return true;
  QELMathPoint2D e[2];
  ExtremePoints(direction, e[0], e[1]);
  // The first extreme point is the one on the left, or below when they are aligned on y.
  const QELMathVector2D toFirst = e[0] - _center.AsPoint();
  if (toFirst.GetX() > 0.0 || (toFirst.GetX() == 0.0 && toFirst.GetY() > 0.0))
    std::swap(e[0], e[1]);
  // A closed ellipse offers its two extremes and its centre as PointKind 0, 2 and 1. An arc offers
  // its start and end (Extremity 0 and 1), its centre, and each extreme that lies within the sweep
  // from the start.
  if (IsClosed()) {
    list.Add(e[0]).PointKind = 0;
    list.Add(_center.AsPoint()).PointKind = 2;
    list.Add(e[1]).PointKind = 1;
  } else {
    list.Add(PointAt(_startAngle)).Extremity = 0;
    list.Add(_center.AsPoint()).PointKind = 2;
    list.Add(PointAt(_endAngle)).Extremity = 1;
    for (int k = 0; k < 2; ++k)
      if (AngleOf(e[k]) < _endAngle - _startAngle) list.Add(e[k]).PointKind = k;
  }
  list.HandOut(count, points, records);
  return true;
}

HRESULT QELAnnEllipse2D::GetAnchorPoint(QELDrwDimType type, const double* pick,
                                        const double* direction, double* points,
                                        QELAnnAssociativity& record) const {
  if (!points) return E_FAIL;
  record.PointKind = 2;
  Write(_center.AsPoint(), points);
  if (!pick || !direction || _center.AsPoint().DistanceTo(ToPoint(pick)) < Tol()) return S_OK;
  AnchorList list;
  int count = 0;
  double* listed = nullptr;
  QELAnnAssociativity* records = nullptr;
  GetListOfAnchorPoint(type, direction, count, listed, records);
  for (int i = 0; i < count; ++i) list.Add(ToPoint(listed + 2 * i), records[i]);
  delete[] listed;
  delete[] records;
  if (list.Size() == 0) return S_OK;
  const QELMathPoint2D p = ToPoint(pick);
  // The listed point nearest the pick wins, and centre entries are skipped; a leading centre entry
  // is passed over when another entry follows it.
  int chosen = list.Size() > 1 && list.Record(0).PointKind == 2 ? 1 : 0;
  for (int i = chosen + 1; i < list.Size(); ++i)
    if (list.Record(i).PointKind != 2 &&
        list.Point(i).DistanceTo(p) < list.Point(chosen).DistanceTo(p))
      chosen = i;
  record.PointKind = list.Record(chosen).PointKind;
  record.Extremity = list.Record(chosen).Extremity;
  Write(list.Point(chosen), points);
  return S_OK;
}

QELMathPoint2D QELAnnEllipse2D::ExtremePoint(const double* direction, int kind) const {
  const QELMathVector2D d = Unit(ToVector(direction));
  const double unit[2] = {d.GetX(), d.GetY()};
  QELMathPoint2D e[2];
  ExtremePoints(unit, e[0], e[1]);
  // (|dy|, sigma) is the direction turned a quarter turn so that its x is not negative, or (0, 1)
  // for a horizontal direction. The swap then leaves kind 0 on the left or below, in the order
  // GetListOfAnchorPoint uses. Example: direction (1, 0) makes kind 0 the bottom extreme.
  const double sigma = d.GetY() > 0.0 ? -d.GetX() : d.GetY() < 0.0 ? d.GetX() : 1.0;
  if ((e[0] - _center.AsPoint()).Dot(QELMathVector2D(std::fabs(d.GetY()), sigma)) > 0.0)
    std::swap(e[0], e[1]);
  return e[kind];
}

HRESULT QELAnnEllipse2D::GetAnchorPoint(QELDrwDimType, QELAnnAssociativity& record,
                                        const double* direction, double* points) const {
  if (!points) return E_FAIL;
  const int kind = record.PointKind;
  if (kind == 0 || kind == 1) {
    if (!direction) return E_FAIL;
    const QELMathPoint2D x = ExtremePoint(direction, kind);
    if (IsClosed() || AngleOf(x) <= _endAngle - _startAngle) {
      Write(x, points);
      return S_OK;
    }
    // The extreme point has left the arc: the arc's end nearer to it stands in.
    const QELMathPoint2D start = PointAt(_startAngle), end = PointAt(_endAngle);
    // Rewriting the record to kind 3 with the nearer end makes later calls with this record return
    // that end through the last branch.
    record.PointKind = 3;
    record.Extremity = end.DistanceTo(x) < start.DistanceTo(x) ? 1 : 0;
    Write(record.Extremity == 1 ? end : start, points);
  } else if (kind == 2 || IsClosed()) {
    Write(_center.AsPoint(), points);
  } else {
    Write(PointAt(record.Extremity == 1 ? _endAngle : _startAngle), points);
  }
  return S_OK;
}

HRESULT QELAnnEllipse2D::GetCarPoint(const QELAnnAssociativity& record, double* point) const {
  if (!point) return E_FAIL;
  const bool atEnd = !IsClosed() && (record.Extremity == 0 || record.Extremity == 1);
  Write(atEnd ? PointAt(record.Extremity == 1 ? _endAngle : _startAngle) : _center.AsPoint(),
        point);
  return S_OK;
}

HRESULT QELAnnEllipse2D::GetCarPoint(const double*, double* point) const {
  if (!point) return E_FAIL;
  Write(_center.AsPoint(), point);
  return S_OK;
}

bool QELAnnEllipse2D::GetRefPoint(QELDrwDimType, const double* point, const double* direction,
                                  double value, QELDimPositioningDomain domain,
                                  const QELAnnAssociativity&, double* out) const {
  if (!point || !direction || !out) return false;
  const QELMathPoint2D p = ToPoint(point), c = _center.AsPoint();
  const QELMathVector2D d = Unit(ToVector(direction));
  if (p.DistanceTo(c) < Tol()) {
    Write(p + d * value, out);
    return true;
  }
  // foot is the point nearest the centre on the line through the given point along the direction,
  // and the value is laid off from it, undoing Place. Example with half extent 2: Inside 0.5 lands
  // 1 from foot, Outside 3 lands 5 from it, Outside -3 lands -5.
  const QELMathPoint2D foot = p + d * (c - p).Dot(d);
  const double s = HalfExtent(direction);
  if (domain == QELDimPositioningInside)
    Write(foot + d * (value * s), out);
  else if (domain == QELDimPositioningOutside)
    Write(foot + d * (value + s * Sign(value)), out);
  else
    return false;
  return true;
}

bool QELAnnEllipse2D::GetRefPoint(const double* point, const double* direction, double* out,
                                  double offset) const {
  if (!point || !direction || !out) return false;
  Write(ToPoint(point) + Unit(ToVector(direction)) * (HalfExtent(direction) + offset), out);
  return true;
}

HRESULT QELAnnEllipse2D::GetPositioningData(const double* point, const double* direction,
                                            const QELAnnAssociativity&,
                                            QELDimPositioningDomain& domain,
                                            double* distances) const {
  if (!point || !direction || !distances) return E_FAIL;
  // x uses the direction as given, not made unit. Example with half extent 2 and x = 3: Outside,
  // with distances 5 and 1 to the edges at -2 and +2.
  const double x = (ToPoint(point) - _center.AsPoint()).Dot(ToVector(direction));
  const double s = HalfExtent(direction);
  domain = std::fabs(x) > s ? QELDimPositioningOutside : QELDimPositioningInside;
  distances[0] = std::fabs(x + s);
  distances[1] = std::fabs(x - s);
  return S_OK;
}

bool QELAnnEllipse2D::GetPositioningData(QELDrwDimType, const double* point,
                                         const double* direction, const QELAnnAssociativity&,
                                         double& value, QELDimPositioningDomain& domain) const {
  if (!point || !direction) return false;
  value = (ToPoint(point) - _center.AsPoint()).Dot(ToVector(direction));
  // At the centre the domain is left as the caller had it.
  if (ToPoint(point).DistanceTo(_center.AsPoint()) >= Tol())
    Place(value, HalfExtent(direction), value, domain);
  return true;
}
