// The wire primitives: lines, polylines, polygons, rectangles, circle and ellipse arcs.
#include <cmath>
#include <stdexcept>

#include "QEL2DArcCircleGP.h"
#include "QEL2DArcEllipseGP.h"
#include "QEL2DLineGP.h"
#include "QEL2DPolygonGP.h"
#include "QEL2DPolylineGP.h"
#include "QEL2DRectangleGP.h"
#include "QELGPInput.h"
#include "QELMathBox2D.h"
#include "QELRender.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

void BoxOf(const std::vector<QELMathPoint2D>& points, QELMathBox2D& box) {
  box = QELMathBox2D();
  for (const QELMathPoint2D& point : points) box.AddInside(point);
}

// Box of centre + u cos t + v sin t over [start, end]: the ends and the parameters
// where x or y turns back.
void ArcBox(const QELMathPoint2D& c, const QELMathVector2D& u, const QELMathVector2D& v, double start, double end,
            QELMathBox2D& box) {
  while (end < start) end += 2 * kPi;
  // Before this, end is moved up by whole turns until it is at or past start, so the arc always
  // runs counter-clockwise from start.
  auto at = [&](double t) { return c + u * std::cos(t) + v * std::sin(t); };
  box = QELMathBox2D();
  box.AddInside(at(start));
  box.AddInside(at(end));
  // A coordinate c + u cos t + v sin t turns back where tan t is its v over its u component, that
  // is at atan2 plus k pi. Each such t strictly inside the arc is added. For the unit circle from
  // 0 to pi, this adds (0, 1) to the ends (1, 0) and (-1, 0), giving (-1, 0) to (1, 1).
  for (double turn : {std::atan2(v.GetX(), u.GetX()), std::atan2(v.GetY(), u.GetY())})
    for (double t = turn - 4 * kPi; t < end; t += kPi)
      if (t > start) box.AddInside(at(t));
}

void CheckArc(double a, double b, double start, double end, const char* who) {
  for (double value : {a, b, start, end}) QELCheckFinite(value, who);
  // Sizes of 0 are accepted.
  if (a < 0 || b < 0) throw std::invalid_argument(std::string(who) + ": negative size");
}
}  // namespace

QEL2DLineGP::QEL2DLineGP(const float* points, int count, int /*copyMode*/, int drawMode)
    : _points(QELReadPoints(points, count, 2, "QEL2DLineGP")), _drawMode(drawMode) {
  if (drawMode < 0 || drawMode > 2) throw std::invalid_argument("QEL2DLineGP: draw mode 0, 1 or 2");
  // Draw mode 0 draws separate segments from consecutive point pairs, so the count must be even.
  // Mode 1 is an open polyline and mode 2 a closed one.
  if (drawMode == 0 && count % 2 != 0) throw std::invalid_argument("QEL2DLineGP: segments need an even point count");
}

void QEL2DLineGP::Draw(QELRender& render) const {
  if (_drawMode != 0) {
    render.DrawPolyline(_points, _drawMode == 2, 0);
    return;
  }
  // Points are taken in pairs: 0 with 1, 2 with 3, and so on.
  for (size_t i = 0; i + 1 < _points.size(); i += 2) render.DrawPolyline({_points[i], _points[i + 1]}, 0, 0);
}

void QEL2DLineGP::GetBoundingBox(QELMathBox2D& box) const { BoxOf(_points, box); }

QEL2DPolylineGP::QEL2DPolylineGP(const float* points, int count, int /*copyMode*/)
    : _points(QELReadPoints(points, count, 2, "QEL2DPolylineGP")) {}

void QEL2DPolylineGP::Draw(QELRender& render) const { render.DrawPolyline(_points, 0, 0); }
void QEL2DPolylineGP::GetBoundingBox(QELMathBox2D& box) const { BoxOf(_points, box); }

QEL2DPolygonGP::QEL2DPolygonGP(const float* points, int count, int fill)
    : _points(QELReadPoints(points, count, 3, "QEL2DPolygonGP")), _fill(fill ? 1 : 0) {}

void QEL2DPolygonGP::Draw(QELRender& render) const { render.DrawPolyline(_points, 1, _fill); }
void QEL2DPolygonGP::GetBoundingBox(QELMathBox2D& box) const { BoxOf(_points, box); }

QEL2DRectangleGP::QEL2DRectangleGP(float x1, float y1, float x2, float y2, int fill)
    : _corner1(x1, y1), _corner2(x2, y2), _fill(fill ? 1 : 0) {
  for (double value : {x1, y1, x2, y2}) QELCheckFinite(value, "QEL2DRectangleGP");
}

void QEL2DRectangleGP::Draw(QELRender& render) const {
  double x1 = _corner1.GetX(), y1 = _corner1.GetY(), x2 = _corner2.GetX(), y2 = _corner2.GetY();
  // The rectangle is drawn as a closed four-point polyline; a non-zero fill fills it.
  render.DrawPolyline({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, 1, _fill);
}

void QEL2DRectangleGP::GetBoundingBox(QELMathBox2D& box) const { BoxOf({_corner1, _corner2}, box); }

QEL2DArcCircleGP::QEL2DArcCircleGP(const QELMathPoint2D& centre, double radius, double start, double end, int fill,
                                   int option)
    : _centre(centre), _radius(radius), _start(start), _end(end), _fill(fill ? 1 : 0), _option(option) {
  CheckArc(radius, radius, start, end, "QEL2DArcCircleGP");
  QELCheckFinite(centre.GetX(), "QEL2DArcCircleGP");
  QELCheckFinite(centre.GetY(), "QEL2DArcCircleGP");
}

void QEL2DArcCircleGP::Draw(QELRender& render) const {
  // A circle is drawn as an ellipse whose two axes both have the radius as length.
  render.DrawArc(_centre, {_radius, 0}, {0, _radius}, _start, _end, _fill);
}

void QEL2DArcCircleGP::GetBoundingBox(QELMathBox2D& box) const {
  ArcBox(_centre, {_radius, 0}, {0, _radius}, _start, _end, box);
}

QEL2DArcEllipseGP::QEL2DArcEllipseGP(const QELMathPoint2D& centre, double a, double b, double start, double end,
                                     double rotation, int fill, int option)
    : _centre(centre), _a(a), _b(b), _start(start), _end(end), _rotation(rotation), _fill(fill ? 1 : 0),
      _option(option) {
  CheckArc(a, b, start, end, "QEL2DArcEllipseGP");
  QELCheckFinite(rotation, "QEL2DArcEllipseGP");
  QELCheckFinite(centre.GetX(), "QEL2DArcEllipseGP");
  QELCheckFinite(centre.GetY(), "QEL2DArcEllipseGP");
}

void QEL2DArcEllipseGP::Draw(QELRender& render) const {
  // The rotation is in radians. u is the axis of length a and v the perpendicular axis of length
  // b, so start and end are ellipse parameters and not polar angles unless a equals b.
  QELMathVector2D u(_a * std::cos(_rotation), _a * std::sin(_rotation));
  QELMathVector2D v(-_b * std::sin(_rotation), _b * std::cos(_rotation));
  render.DrawArc(_centre, u, v, _start, _end, _fill);
}

void QEL2DArcEllipseGP::GetBoundingBox(QELMathBox2D& box) const {
  QELMathVector2D u(_a * std::cos(_rotation), _a * std::sin(_rotation));
  QELMathVector2D v(-_b * std::sin(_rotation), _b * std::cos(_rotation));
  ArcBox(_centre, u, v, _start, _end, box);
}
