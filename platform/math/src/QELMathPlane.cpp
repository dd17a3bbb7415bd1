/*
 * Describes a plane by an origin and two unit directions u and v, which need not be orthogonal,
 * plus the unit normal of u x v. The constructors and SetDirections go through NormalOf, so
 * parallel directions raise std::domain_error. EvalPoint and GetParams convert between parameters
 * and points. DistanceTo is signed along the normal. The parallel, orientation and equality tests,
 * and both Intersect methods, work from the normals.
 */
#include "QELMathPlane.h"

#include <cmath>
#include <stdexcept>

#include "QELMathConstants.h"
#include "QELMathLine.h"

namespace {
// The unit normal of two directions, refusing parallel ones.
QELMathDirection NormalOf(const QELMathDirection& u, const QELMathDirection& v) {
  QELMathVector n = u.Cross(v);
  // u and v are unit, so |u x v| is the sine of their angle; below 1e-9 they count as parallel.
  if (n.Norm() <= 1.0e-9)
    throw std::domain_error("QELMathPlane: the two directions are parallel and span no plane");
  return QELMathDirection(n);
}

QELMathDirection DirectionBetween(const QELMathPoint& from, const QELMathPoint& to) {
  QELMathVector d = to - from;
  // Coincident points leave nothing to normalise, so they raise here.
  if (d.Norm() <= QELEpsilon)
    throw std::domain_error("QELMathPlane: two of the three points are the same");
  return QELMathDirection(d);
}
}  // namespace

QELMathPlane::QELMathPlane(const QELMathPoint& origin, const QELMathDirection& u,
                           const QELMathDirection& v)
    : _origin(origin), _u(u), _v(v), _normal(NormalOf(u, v)) {}

QELMathPlane::QELMathPlane(const QELMathPoint& p1, const QELMathPoint& p2, const QELMathPoint& p3)
    : _origin(p1), _u(DirectionBetween(p1, p2)), _v(DirectionBetween(p1, p3)), _normal(NormalOf(_u, _v)) {}

void QELMathPlane::GetDirections(QELMathDirection& u, QELMathDirection& v) const {
  u = _u;
  v = _v;
}

void QELMathPlane::SetDirections(const QELMathDirection& u, const QELMathDirection& v) {
  // The normal is computed first, so parallel directions raise while the plane is still unchanged.
  QELMathDirection n = NormalOf(u, v);
  _u = u;
  _v = v;
  _normal = n;
}

QELMathPoint QELMathPlane::EvalPoint(double u, double v) const { return _origin + _u * u + _v * v; }

void QELMathPlane::GetParams(const QELMathPoint& point, double& u, double& v) const {
  // U and V need not be orthogonal: solve the 2x2 Gram system.
  QELMathVector d = point - _origin;
  // From d = a u + b v, dotting with u and v gives du = a + uv b and dv = uv a + b. Example: u =
  // (1, 0, 0), v = (1, 1, 0)/sqrt2 and d = (0, 1, 0) give uv = 1/sqrt2 and det = 1/2, so u = -1
  // and v = sqrt2. The normal part of d drops out, so a point off the plane gets its projection's
  // parameters.
  double uv = _u.Dot(_v);
  double du = _u.Dot(d), dv = _v.Dot(d);
  double det = 1.0 - uv * uv;  // > 0: the directions are unit and not parallel
  u = (du - uv * dv) / det;
  v = (dv - uv * du) / det;
}

QELMathPoint QELMathPlane::Project(const QELMathPoint& point) const {
  // The distance is signed, so subtracting it times the normal lands on the plane from either
  // side.
  return point - _normal * DistanceTo(point);
}

double QELMathPlane::DistanceTo(const QELMathPoint& point) const {
  // Positive on the side the normal points to.
  return _normal.Dot(point - _origin);
}

bool QELMathPlane::IsParallel(const QELMathPlane& other, double tolerance) const {
  // The normals are unit, so this is the sine of their angle; opposite normals also count as
  // parallel.
  return _normal.Cross(other._normal).Norm() < tolerance;
}

bool QELMathPlane::HasSameOrientation(const QELMathPlane& other, double tolerance) const {
  return IsParallel(other, tolerance) && _normal.Dot(other._normal) > 0.0;
}

bool QELMathPlane::IsOpposite(const QELMathPlane& other, double tolerance) const {
  return IsParallel(other, tolerance) && _normal.Dot(other._normal) < 0.0;
}

bool QELMathPlane::IsEqual(const QELMathPlane& other, double tolerance) const {
  // Same point set and same orientation: the normals agree and other's origin lies on this plane,
  // while u and v may differ.
  return HasSameOrientation(other, tolerance) && std::fabs(DistanceTo(other._origin)) < tolerance;
}

bool QELMathPlane::operator==(const QELMathPlane& other) const {
  // Compares the parametrisation exactly, so planes equal as sets but with other origins or
  // directions compare unequal.
  return _origin == other._origin && _u == other._u && _v == other._v;
}

bool QELMathPlane::Intersect(const QELMathPlane& other, QELMathLine& line, double tolerance) const {
  if (IsParallel(other, tolerance)) return false;
  const QELMathVector n = _normal, m = other._normal, d = n.Cross(m);
  // The point p = o + a n + b m with n.p = n.o and m.p = m.q (o, q the origins) is the
  // point of the line nearest o; solve the 2x2 system in a and b.
  const double nm = n.Dot(m), det = 1.0 - nm * nm;
  const double h = m.Dot(other._origin - _origin);
  // From a + nm b = 0 and nm a + b = h; perpendicular planes, where nm = 0, step h along m.
  const double a = -nm * h / det, b = h / det;
  // n x m lies in both planes and becomes the line's unit direction.
  line = QELMathLine(_origin + n * a + m * b, QELMathDirection(d));
  return true;
}

bool QELMathPlane::Intersect(const QELMathLine& line, QELMathPoint& point, double tolerance) const {
  const double along = _normal.Dot(line.GetDirection());
  // A zero normal component means the line runs parallel to the plane, or lies in it, and yields
  // no point.
  if (std::fabs(along) < tolerance) return false;
  // Steps back by the signed distance over the normal component. Example: the plane z = 0 with
  // normal (0, 0, 1) and a line from (0, 0, 2) along (0, 0, -1) give along = -1 and distance 2, so
  // the point is (0, 0, 0).
  point = line.GetOrigin() - line.GetDirection() * (DistanceTo(line.GetOrigin()) / along);
  return true;
}
