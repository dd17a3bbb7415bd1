/*
 * Wraps one curve handle (a parametric curve, a sketcher curve or a 2D curve) as an annotation
 * geometry object. It caches the two end points at construction, so later queries read _start and
 * _end rather than the curve. Ends are named by extremity: 0 for the start and 1 for the end, kept
 * in a QELAnnAssociativity record. GetAnchorPoint with a pick chooses the extremity and stores it;
 * the record overloads then return the same end without a pick.
 */
#include "QELAnnCurve2D.h"

#include <cmath>

#include "QELAnn2DTools.h"
#include "QELAnnAssociativity.h"

using namespace QELAnn2DTools;

QEL_IMPLEMENT_CLASS(QELAnnCurve2D, QELAnn2DGeoObject, Implementation, "DraftingFeature", "QELNull")

QELAnnCurve2D::QELAnnCurve2D(const QELPCurve_var& curve) : _pcurve(curve) {
  // With a null handle the cached end points are left unwritten.
  if (!_pcurve) return;
  QELMathPoint2D start, end;
  _pcurve->GetExtremities(start, end);
  Write(start, _start);
  Write(end, _end);
}

QELAnnCurve2D::QELAnnCurve2D(const IDMCurve2D_var& curve) : _idmCurve(curve) {
  if (!_idmCurve) return;
  double start[2], end[2];
  // If the sketcher curve cannot report its end points they stay unwritten, as with a null handle.
  if (FAILED(_idmCurve->GetEndPoints(start, end))) return;
  Write(ToPoint(start), _start);
  Write(ToPoint(end), _end);
}

// Only the handle is kept; no end points are read from a 2D curve.
QELAnnCurve2D::QELAnnCurve2D(const QELI2DCurve_var& curve) : _curve2D(curve) {}

QELAnnCurve2D::QELAnnCurve2D(const QELListPtrQELPCurve&) {}

QELAnnCurve2D::QELAnnCurve2D(const QELAnnCurve2D& other)
    : QELAnn2DGeoObject(other),
      _pcurve(other._pcurve),
      _curve2D(other._curve2D),
      _idmCurve(other._idmCurve) {
  Write(ToPoint(other._start), _start);
  Write(ToPoint(other._end), _end);
}

QELAnnCurve2D& QELAnnCurve2D::operator=(const QELAnnCurve2D& other) {
  if (this == &other) return *this;
  _pcurve = other._pcurve;
  _curve2D = other._curve2D;
  _idmCurve = other._idmCurve;
  Write(ToPoint(other._start), _start);
  Write(ToPoint(other._end), _end);
  return *this;
}

QELAnnCurve2D::~QELAnnCurve2D() = default;

// Closed when both cached end points lie within Tol() of each other.
bool QELAnnCurve2D::IsClosed() const { return ToPoint(_start).DistanceTo(ToPoint(_end)) < Tol(); }

// Only 1 selects the end; 0, 4 or any other value yields the start.
const double* QELAnnCurve2D::EndPoint(int extremity) const {
  return extremity == 1 ? _end : _start;
}

// Needs a non-null sketcher handle, which GetAnchorPoint checks first. With range 0..10 and pick
// parameter t = 7, the end is 3 away and the start 7, so 1 is returned; a tie returns 0.
int QELAnnCurve2D::NearerEndOnSketch(const double* pick) const {
  double low = 0.0, high = 0.0, t = 0.0;
  if (SUCCEEDED(_idmCurve->GetParamRange(&low, &high)) &&
      SUCCEEDED(_idmCurve->GetParamsOfPoints(1, pick, nullptr, nullptr, &t, nullptr)))
    return std::fabs(high - t) < std::fabs(t - low) ? 1 : 0;
  // A sketcher curve that cannot place the pick: the nearer end in the view.
  return ToPoint(_end).DistanceTo(ToPoint(pick)) < ToPoint(_start).DistanceTo(ToPoint(pick));
}

HRESULT QELAnnCurve2D::GetAnchorPoint(QELDrwDimType, const double* pick, const double*,
                                      double* points, QELAnnAssociativity& record) const {
  if (!points) return E_FAIL;
  int extremity = 0;
  // Without a pick the start (0) is anchored; in the view-distance test a tie also keeps the
  // start.
  if (pick && _idmCurve)
    extremity = NearerEndOnSketch(pick);
  else if (pick)
    extremity = ToPoint(_end).DistanceTo(ToPoint(pick)) < ToPoint(_start).DistanceTo(ToPoint(pick));
  // The record keeps the chosen end so the record overload and GetCarPoint return the same point
  // later.
  record.Extremity = extremity;
  Write(ToPoint(EndPoint(extremity)), points);
  return S_OK;
}

HRESULT QELAnnCurve2D::GetAnchorPoint(QELDrwDimType, QELAnnAssociativity& record, const double*,
                                      double* points) const {
  if (!points) return E_FAIL;
  Write(ToPoint(EndPoint(record.Extremity)), points);
  return S_OK;
}

bool QELAnnCurve2D::GetListOfAnchorPoint(QELDrwDimType, const double*, int& count, double*& points,
                                         QELAnnAssociativity*& records) const {
  AnchorList list;
  list.Add(ToPoint(_start)).Extremity = 0;
  list.Add(ToPoint(_end)).Extremity = 1;
  list.HandOut(count, points, records);
  return true;
}

HRESULT QELAnnCurve2D::GetCarPoint(const QELAnnAssociativity& record, double* point) const {
  if (!point) return E_FAIL;
  Write(ToPoint(EndPoint(record.Extremity)), point);
  return S_OK;
}

HRESULT QELAnnCurve2D::GetCarPoint(const double* pick, double* point) const {
  if (!point) return E_FAIL;
  // Here a tie goes to the end, while GetAnchorPoint keeps the start on a tie; without a pick the
  // start is used.
  const bool atEnd =
      pick && ToPoint(_end).DistanceTo(ToPoint(pick)) <= ToPoint(_start).DistanceTo(ToPoint(pick));
  Write(ToPoint(EndPoint(atEnd ? 1 : 0)), point);
  return S_OK;
}

bool QELAnnCurve2D::GetRefPoint(QELDrwDimType, const double* point, const double* direction,
                                double value, QELDimPositioningDomain, const QELAnnAssociativity&,
                                double* out) const {
  if (!point || !direction || !out) return false;
  // The point moves value along the unit direction: point (1,2), direction (3,4), value 10 give
  // (1+6, 2+8) = (7,10).
  Write(ToPoint(point) + Unit(ToVector(direction)) * value, out);
  return true;
}

bool QELAnnCurve2D::GetRefPoint(const double* point, const double* direction, double* out,
                                double offset) const {
  if (!point || !direction || !out) return false;
  Write(ToPoint(point) + Unit(ToVector(direction)) * offset, out);
  return true;
}

HRESULT QELAnnCurve2D::GetPositioningData(const double*, const double*, const QELAnnAssociativity&,
                                          QELDimPositioningDomain&, double*) const {
  return E_FAIL;
}

bool QELAnnCurve2D::GetPositioningData(QELDrwDimType type, const double* point,
                                       const double* direction, const QELAnnAssociativity& record,
                                       double& value, QELDimPositioningDomain& domain) const {
  if (!point || !direction || type != QELDrwDimTypeDistance) return false;
  // The domain is set even when the later checks return false.
  domain = QELDimPositioningOutside;
  double reference[2];
  // Extremities 0 and 1 use a cached end; 4 evaluates the sketcher curve at the record's curve
  // parameter; anything else fails.
  if (record.Extremity == 0 || record.Extremity == 1) {
    Write(ToPoint(EndPoint(record.Extremity)), reference);
  } else if (record.Extremity != 4 || !_idmCurve ||
             FAILED(_idmCurve->EvalPoints(1, &record.CurveParameter, reference))) {
    return false;
  }
  // Signed projection on the direction, scaled by its length: point (5,3), reference (2,3) and
  // direction (1,0) give 3.
  value = (ToPoint(point) - ToPoint(reference)).Dot(ToVector(direction));
  return true;
}
