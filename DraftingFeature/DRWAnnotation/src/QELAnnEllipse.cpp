/*
 * Models a 3D ellipse or elliptic arc in a frame whose origin is the centre and whose two
 * directions carry the major and minor radii, and projects it onto a view plane as a 2D annotation
 * curve. ProjectOnPlane builds the ellipse and the plane in a geometry factory created on first
 * use, then runs a curve-on-surface projection. ReadSolutions turns the first elliptic or circular
 * solution into a 2D ellipse or circle, or merges the straight solutions into one 2D line.
 */
#include "QELAnnEllipse.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "QELAnnCircle2D.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnPoint.h"
#include "QELAnnPoint2D.h"
#include "QELAnnTmpFactory.h"
#include "QELDrwTolerance.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELPCurve.h"

QEL_IMPLEMENT_CLASS(QELAnnEllipse, QELAnnCurve, Implementation, "DraftingFeature", "QELNull")

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The centre of a projected conic: its surface parameters evaluated on the surface and
// projected into the view plane.
QELAnnPoint2D CenterOf(const QELPCurve& curve, const QELMathPoint2D& uv,
                       const QELMathPlane& plane) {
  QELAnnPoint2D center;
  QELAnnPoint(curve.GetSupport()->Eval(uv.GetX(), uv.GetY())).ProjectOnPlane(plane, center);
  return center;
}

QELAnn2DGeoObject* FromEllipse(const QELPEllipse& e, const QELMathPlane& plane) {
  double start = e.GetStartAngle(), end = e.GetEndAngle();
  // A negative start is moved up a full turn, and the end is moved with it so the sweep is kept:
  // start -π/2, end π/2 becomes 3π/2, 5π/2.
  if (start < 0) {
    start += kTwoPi;
    end += kTwoPi;
  }
  double alpha = e.GetAxisAngle();
  return new QELAnnEllipse2D(CenterOf(e, e.GetCenter(), plane), e.GetMajorRadius(),
                             e.GetMinorRadius(),
                             QELMathDirection2D(std::cos(alpha), std::sin(alpha)), start, end);
}

QELAnn2DGeoObject* FromCircle(const QELPCircle& c, const QELMathPlane& plane) {
  double r = c.GetRadius(), s = c.GetStartAngle();
  double sweep = c.GetEndAngle() - s;
  // A negative sweep wraps: start 3π/2, end π/2 gives -π, taken as π.
  if (sweep < 0) sweep += kTwoPi;
  return new QELAnnCircle2D(CenterOf(c, c.GetCenter(), plane),
                            QELMathVector2D(r * std::cos(s), r * std::sin(s)), sweep);
}

// The segment covering a chain of collinear pieces (points: each piece's start, then the
// last piece's end). False when two successive points fold onto each other across the
// running direction.
bool CoverChain(const std::vector<QELMathPoint2D>& chain, QELMathPoint2D& start,
                QELMathPoint2D& end) {
  const double tolerance = GetDrwTolerance(DRW_TOL_LENGTH);
  start = chain[0];
  end = chain[1];
  // d is the current covering segment, so the sign of each step says whether the next piece runs
  // with it or against it. Example (0,0), (1,0), (3,0): d is (1,0), the step from (1,0) to (3,0)
  // is 2, end grows to (3,0), and the cover is (0,0)-(3,0).
  for (size_t i = 2; i < chain.size(); ++i) {
    const QELMathPoint2D &p = chain[i], &q = chain[i - 1];
    QELMathVector2D d = end - start;
    double step = (p - q).Dot(d);
    if (std::abs(step) < tolerance) return false;
    if (step >= 0) {
      if ((q - start).Dot(d) < 0) start = q;
      if ((p - end).Dot(d) > 0) end = p;
    } else {
      if ((p - start).Dot(d) < 0) start = p;
      if ((q - end).Dot(d) > 0) end = q;
    }
  }
  return true;
}

}  // namespace

QELAnnEllipse::QELAnnEllipse(const QELMathPlane& plane, double majorRadius, double minorRadius,
                             double startAngle, double endAngle)
    : _plane(plane),
      _majorRadius(majorRadius),
      _minorRadius(minorRadius),
      _startAngle(startAngle),
      _endAngle(endAngle) {}

QELAnnEllipse::QELAnnEllipse(const QELMathPoint& center, const QELMathDirection& majorAxis,
                             const QELMathDirection& minorAxis, double majorRadius,
                             double minorRadius, double startAngle, double endAngle)
    : QELAnnEllipse(QELMathPlane(center, majorAxis, minorAxis), majorRadius, minorRadius,
                    startAngle, endAngle) {}

QELAnnEllipse::QELAnnEllipse(const QELAnnEllipse& other)
    : QELAnnCurve(other),
      _plane(other._plane),
      _majorRadius(other._majorRadius),
      _minorRadius(other._minorRadius),
      _startAngle(other._startAngle),
      _endAngle(other._endAngle) {}

QELAnnEllipse& QELAnnEllipse::operator=(const QELAnnEllipse& other) {
  QELAnnCurve::operator=(other);
  _plane = other._plane;
  _majorRadius = other._majorRadius;
  _minorRadius = other._minorRadius;
  _startAngle = other._startAngle;
  _endAngle = other._endAngle;
  return *this;
}

// The factory is not taken over by copies or assignment, so each object releases only the one its
// own Factory call created.
QELAnnEllipse::~QELAnnEllipse() {
  if (_factory) _factory->Release();
}

void QELAnnEllipse::GetMajorRadius(double* radius) const {
  if (radius) *radius = _majorRadius;
}
void QELAnnEllipse::GetMinorRadius(double* radius) const {
  if (radius) *radius = _minorRadius;
}
void QELAnnEllipse::GetStartAngle(double* angle) const {
  if (angle) *angle = _startAngle;
}
void QELAnnEllipse::GetEndAngle(double* angle) const {
  if (angle) *angle = _endAngle;
}

unsigned char QELAnnEllipse::IsClosed() const {
  double sweep = _endAngle - _startAngle;
  // Example: start 0, end 2π gives sweep 2π and is closed; start 1, end 1 gives sweep 0 and is
  // not.
  if (sweep < 0) sweep += kTwoPi;
  return std::abs(sweep - kTwoPi) < GetDrwTolerance(DRW_TOL_ANGLE) ? 1 : 0;
}

unsigned char QELAnnEllipse::IsIncluded(const QELMathPlane& plane) const {
  // For non-zero radii, the centre and the ends of both semi-axes fix the ellipse's plane, so all
  // three lying in the plane means the whole ellipse does.
  QELMathPoint c = _plane.GetOrigin();
  return QELAnnPoint(c).IsIncluded(plane) &&
                 QELAnnPoint(c + _plane.GetFirstDirection() * _majorRadius).IsIncluded(plane) &&
                 QELAnnPoint(c + _plane.GetSecondDirection() * _minorRadius).IsIncluded(plane)
             ? 1
             : 0;
}

HRESULT QELAnnEllipse::GetSupportPlane(QELMathPlane& plane) const {
  plane = _plane;
  return S_OK;
}

QELGeoFactory* QELAnnEllipse::Factory() const {
  if (!_factory)
    _factory = VexoCreateRootContainer(nullptr, nullptr, GetDrwTolerance(DRW_TOL_LENGTH));
  return _factory;
}

HRESULT QELAnnEllipse::ProjectOnPlane(const QELMathPlane& plane, QELAnn2DGeoObject*& out) const {
  QELGeoFactory* factory = Factory();
  bool closed = IsClosed();
  // A closed ellipse is built over exactly 0 to 2π, so stored angles that are only within
  // tolerance of a full turn still project as a full curve.
  QELEllipse* curve = factory->CreateEllipse(
      _plane, _majorRadius, _minorRadius, closed ? 0.0 : _startAngle, closed ? kTwoPi : _endAngle);
  if (!curve) return E_FAIL;
  QELPlane* surface = factory->CreatePlane(plane);
  HRESULT hr = E_FAIL;
  if (surface) {
    std::unique_ptr<QELProjectionCrvSur> projection(CreateProjection(factory, curve, surface));
    if (projection && SUCCEEDED(projection->Run())) {
      hr = ReadSolutions(*projection, plane, out);
      // ReadSolutions has already built new 2D objects from the solutions' values before the
      // solutions are removed from the factory.
      for (int i = 0; i < projection->GetNbSolutions(); ++i)
        QELAnnRemoveFrom(factory, projection->GetSolution(i));
    }
  }
  QELAnnRemoveFrom(factory, surface, curve);
  return hr;
}

HRESULT QELAnnEllipse::ReadSolutions(const QELProjectionCrvSur& projection,
                                     const QELMathPlane& plane, QELAnn2DGeoObject*& out) const {
  std::vector<QELMathPoint2D> chain;
  for (int i = 0; i < projection.GetNbSolutions(); ++i) {
    QELPCurve* solution = projection.GetSolution(i);
    // The first elliptic or circular solution decides the result, whatever lines came before it.
    if (auto* ellipse = dynamic_cast<QELPEllipse*>(solution)) {
      out = FromEllipse(*ellipse, plane);
      return S_OK;
    }
    if (auto* circle = dynamic_cast<QELPCircle*>(solution)) {
      out = FromCircle(*circle, plane);
      return S_OK;
    }
    if (dynamic_cast<QELPLine*>(solution)) {
      QELMathPoint2D start, end;
      solution->GetExtremities(start, end);
      // The first line seeds the chain, and each later start overwrites the previous end, so a gap
      // between pieces is closed at the later piece's start.
      if (chain.empty()) chain.push_back(start);
      chain.back() = start;  // each piece's start, then the last piece's end
      chain.push_back(end);
    }
  }
  if (chain.size() < 2) return E_FAIL;
  QELMathPoint2D start, end;
  bool merged = CoverChain(chain, start, end);
  // out receives a new line even when the chain folds; in that case the call reports E_FAIL
  // alongside it.
  out = new QELAnnLine2D(QELAnnPoint2D(start), QELAnnPoint2D(end));
  return merged ? S_OK : E_FAIL;
}
