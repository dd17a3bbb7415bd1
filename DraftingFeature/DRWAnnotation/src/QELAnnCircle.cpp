/*
 * Represents a circular arc in space by its centre, a start vector whose length is the radius, two
 * in-plane axes and a counter-clockwise sweep about their cross product, and turns it into 2D
 * annotation geometry. End points come from turning the start vector about that axis. Anchor
 * points are found by handing a 2D circle, built in the support plane's parameters, to
 * QELAnnCircle2D and lifting its results back into space. ProjectOnPlane yields a 2D circle, an
 * ellipse or, from ProjectEdgeOn, a line or extension-line segment, depending on how the circle's
 * axis meets the view normal.
 */
#include "QELAnnCircle.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "QELAnnCircle2D.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnExtLine2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnPoint2D.h"
#include "QELDrwTolerance.h"
#include "QELMathCircle.h"
#include "QELMathPlane.h"

QEL_IMPLEMENT_CLASS(QELAnnCircle, QELAnnCurve, Implementation, "DraftingFeature", "QELNull")

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

void Store(const QELMathVector& v, double* into) { v.GetCoord(into[0], into[1], into[2]); }
QELMathVector Load(const double* from) { return QELMathVector(from[0], from[1], from[2]); }

// v turned by angle about the unit axis (right-handed).
QELMathVector Rotate(const QELMathVector& v, const QELMathVector& axis, double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  // Rodrigues' rotation; e.g. v = (1,0,0), axis (0,0,1), angle pi/2: v·0 + (0,1,0)·1 + axis·0
  // gives (0,1,0).
  return v * c + axis.Cross(v) * s + axis * (axis.Dot(v) * (1.0 - c));
}

// The 2D components of a vector of space along the plane's directions.
QELMathDirection2D Direction2D(const QELMathVector& v, const QELMathPlane& plane) {
  return QELMathDirection2D(v.Dot(plane.GetFirstDirection()), v.Dot(plane.GetSecondDirection()));
}

}  // namespace

QELAnnCircle::QELAnnCircle(const QELAnnPoint& center, const QELMathVector& startVector,
                           const QELMathDirection& firstAxis, const QELMathDirection& secondAxis,
                           double angle)
    : _center(center), _radius(startVector.Norm()), _angle(angle) {
  Store(startVector, _startVector);
  Store(firstAxis, _firstAxis);
  Store(secondAxis, _secondAxis);
  // The arc counts as closed only when its sweep is within the angular tolerance of 2pi;
  // ProjectEdgeOn draws a closed circle seen edge-on as a plain line.
  _closed = std::abs(angle - kTwoPi) < GetDrwTolerance(DRW_TOL_ANGLE) ? 1 : 0;
}

QELAnnCircle::~QELAnnCircle() = default;

QELMathVector QELAnnCircle::StartVector() const { return Load(_startVector); }
QELMathDirection QELAnnCircle::FirstAxis() const { return QELMathDirection(Load(_firstAxis)); }
QELMathDirection QELAnnCircle::SecondAxis() const { return QELMathDirection(Load(_secondAxis)); }

QELMathVector QELAnnCircle::Axis() const {
  // The right-hand rule from the first axis to the second fixes the sense in which _angle is
  // swept, so the axis order matters for GetEndPoint.
  QELMathVector axis = Load(_firstAxis).Cross(Load(_secondAxis));
  axis.Normalize();
  return axis;
}

QELAnnPoint QELAnnCircle::GetStartPoint() const {
  return QELAnnPoint(_center.AsPoint() + StartVector());
}

QELAnnPoint QELAnnCircle::GetEndPoint() const {
  return QELAnnPoint(_center.AsPoint() + Rotate(StartVector(), Axis(), _angle));
}

QELMathCircle QELAnnCircle::AsCircle() const {
  return QELMathCircle(_center.AsPoint(), FirstAxis(), SecondAxis(), _radius);
}

HRESULT QELAnnCircle::GetSupportPlane(QELMathPlane& plane) const {
  plane = QELMathPlane(_center.AsPoint(), FirstAxis(), SecondAxis());
  return S_OK;
}

unsigned char QELAnnCircle::IsIncluded(const QELMathPlane& plane) const {
  QELMathPoint c = _center.AsPoint();
  // Besides the centre, it tests the points one radius along each axis, so three points of the
  // circle's plane must all lie in the given plane.
  return _center.IsIncluded(plane) &&
                 QELAnnPoint(c + Load(_firstAxis) * _radius).IsIncluded(plane) &&
                 QELAnnPoint(c + Load(_secondAxis) * _radius).IsIncluded(plane)
             ? 1
             : 0;
}

HRESULT QELAnnCircle::GetListOfAnchorPoint(const double* direction, int& count,
                                           double*& points) const {
  count = 0;
  points = nullptr;
  // A null direction becomes the zero vector, which then has no component along either axis and
  // fails just below.
  QELMathVector d = direction ? Load(direction) : QELMathVector();
  if (!d.IsNull()) d.Normalize();
  double d1 = d.Dot(Load(_firstAxis)), d2 = d.Dot(Load(_secondAxis));
  double tolerance = GetDrwTolerance(DRW_TOL_LENGTH);
  // A direction along the circle's axis also fails here: it has no part in the circle's plane to
  // measure anchors across.
  if (std::abs(d1) < tolerance && std::abs(d2) < tolerance) return E_FAIL;

  QELMathPlane support;
  GetSupportPlane(support);
  double u = 0.0, v = 0.0;
  // The support plane's origin is the centre, so the start point's parameters give the start
  // vector in plane coordinates and the 2D circle can sit at (0,0).
  support.GetParams(GetStartPoint().AsPoint(), u, v);
  QELAnnCircle2D circle(QELAnnPoint2D(0.0, 0.0), QELMathVector2D(u, v), _angle);
  const double direction2D[2] = {d1, d2};
  double* points2D = nullptr;
  HRESULT hr = circle.GetListOfAnchorPoint(direction2D, count, points2D);
  // owned frees the 2D array on every path out of this method.
  std::unique_ptr<double[]> owned(points2D);
  if (FAILED(hr) || count <= 0 || !points2D) {
    count = 0;
    return FAILED(hr) ? hr : E_FAIL;
  }
  // The 3D array is allocated with new[] and belongs to the caller.
  points = new double[3 * count];
  for (int i = 0; i < count; ++i) {
    QELAnnPoint point;
    QELAnnPoint2D(points2D + 2 * i).ConvertTo3D(support, point);
    point.GetCoord(points + 3 * i);
  }
  return hr;
}

HRESULT QELAnnCircle::ProjectOnPlane(const QELMathPlane& plane, QELAnn2DGeoObject*& out) const {
  const double tolerance = GetDrwTolerance(DRW_TOL_LENGTH);
  const QELMathVector& n = plane.GetNormal();
  QELMathVector a = Axis();
  QELAnnPoint2D center;
  _center.ProjectOnPlane(plane, center);

  // Axis parallel to the view normal: the projection is the arc itself, as a 2D circle.
  if (n.Cross(a).Norm() < tolerance) {
    // Face-on: seen from behind, the arc runs counter-clockwise from its end point.
    QELAnnPoint2D start;
    (a.Dot(n) < 0 ? GetEndPoint() : GetStartPoint()).ProjectOnPlane(plane, start);
    out = new QELAnnCircle2D(center, start.AsPoint() - center.AsPoint(), _angle);
    return S_OK;
  }
  double o = a.Dot(n);
  // Axis lying in the view plane: the circle is seen edge-on.
  if (std::abs(o) < tolerance) return ProjectEdgeOn(plane, out);

  // Obliquely: the full ellipse, its major axis where the circle's plane meets the view.
  if (o < 0) a = -a;
  // n × a is perpendicular to both normals, so it lies in both planes and is the one direction the
  // circle keeps at full length.
  QELMathVector m = n.Cross(a);
  m.Normalize();
  // After the flip phi is the tilt between the two planes and the minor radius shrinks by its
  // cosine; e.g. radius 10 tilted by 60 degrees gives radii 10 and 5.
  double phi = std::atan2(n.Cross(a).Dot(m), n.Dot(a));
  if (phi < 0) phi += kTwoPi;
  if (phi > std::numbers::pi) phi = kTwoPi - phi;
  out = new QELAnnEllipse2D(center, _radius, std::cos(phi) * _radius, Direction2D(m, plane));
  return S_OK;
}

HRESULT QELAnnCircle::ProjectEdgeOn(const QELMathPlane& plane, QELAnn2DGeoObject*& out) const {
  const QELMathVector& n = plane.GetNormal();
  // Axis × normal lies in both the circle's plane and the view plane, so the diameter along it
  // spans the whole projected circle from extStart to extEnd.
  QELMathVector2D l = Direction2D(Axis().Cross(n), plane);
  QELAnnPoint2D center;
  _center.ProjectOnPlane(plane, center);
  QELAnnPoint2D extStart(center.AsPoint() - l * _radius), extEnd(center.AsPoint() + l * _radius);
  if (_closed) {
    out = new QELAnnLine2D(extStart, extEnd);
    return S_OK;
  }
  double view[3];
  n.GetCoord(view[0], view[1], view[2]);
  int count = 0;
  double* points = nullptr;
  // Anchors across the view normal come from QELAnnCircle2D: for an open arc its start and end
  // first, then each of the two diameter ends lying within the sweep, so a count of 2, 3 or 4 is
  // expected.
  if (FAILED(GetListOfAnchorPoint(view, count, points))) return E_FAIL;
  std::unique_ptr<double[]> owned(points);
  if (count < 2 || count > 4) return E_FAIL;
  QELAnnPoint2D p[4];
  for (int i = 0; i < count; ++i) QELAnnPoint(points + 3 * i).ProjectOnPlane(plane, p[i]);
  QELAnnPoint2D from = p[0], to = p[1];
  // With one diameter end inside the sweep the segment runs from the farther arc end to it; with
  // both it spans the two diameter ends; with none it runs from start to end point.
  if (count == 3) {
    from = p[1].DistanceTo(p[2]) > p[0].DistanceTo(p[2]) ? p[1] : p[0];
    to = p[2];
  } else if (count == 4) {
    from = p[2];
    to = p[3];
  }
  out = new QELAnnExtLine2D(from, to, extStart, extEnd);
  return S_OK;
}
