/*
 * Finds the primitive nearest a sheet point within a tolerance. Each Emit reduces its primitive to
 * a distance: polylines exactly, arcs as 128-segment polylines, and text and images as rectangles,
 * with 0 anywhere inside a filled shape. Offer keeps the closest pickable candidate, recording its
 * rep, reference code and bag path. A later candidate at an equal distance replaces an earlier
 * one.
 */
#include "QELPickRender.h"

#include <algorithm>
#include <cmath>

#include "QEL2DRep.h"
#include "QELFont.h"

namespace {
double SegmentDistance(const QELMathPoint2D& p, const QELMathPoint2D& a, const QELMathPoint2D& b) {
  QELMathVector2D ab = b - a, ap = p - a;
  double length2 = ab.SquareNorm();
  // The point is projected onto the segment, clamped to its ends. A segment of zero length
  // measures to its start point.
  double t = length2 > 0 ? std::clamp(ap.Dot(ab) / length2, 0.0, 1.0) : 0.0;
  return p.DistanceTo(a + ab * t);
}

bool Inside(const QELMathPoint2D& p, const std::vector<QELMathPoint2D>& polygon) {
  bool in = false;
  // Even-odd ray casting. j starts at the last vertex so the closing edge is counted. The division
  // only runs when the edge's ends lie on opposite sides of the point's y, so its denominator is
  // never 0.
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const QELMathPoint2D &a = polygon[i], &b = polygon[j];
    if ((a.GetY() > p.GetY()) != (b.GetY() > p.GetY()) &&
        p.GetX() < (b.GetX() - a.GetX()) * (p.GetY() - a.GetY()) / (b.GetY() - a.GetY()) + a.GetX())
      in = !in;
  }
  return in;
}

double PolylineDistance(const QELMathPoint2D& p, const std::vector<QELMathPoint2D>& points, bool closed, bool filled) {
  // HUGE_VAL is above any finite tolerance, so an empty polyline is never picked.
  if (points.empty()) return HUGE_VAL;
  if (filled && points.size() > 2 && Inside(p, points)) return 0.0;
  double best = p.DistanceTo(points[0]);
  for (size_t i = 0; i + 1 < points.size(); ++i) best = std::min(best, SegmentDistance(p, points[i], points[i + 1]));
  if (closed && points.size() > 2) best = std::min(best, SegmentDistance(p, points.back(), points.front()));
  return best;
}
}  // namespace

QELPickRender::QELPickRender(const QELMathPoint2D& sheetPoint, double tolerance)
    : _point(sheetPoint), _tolerance(tolerance) {}

int QELPickRender::CanPick() const {
  // The primitive, its rep and every bag on the path must all be pickable.
  if (GetCurrentSet().IsNotPickable() || (GetCurrentRep() && !GetCurrentRep()->IsPickable())) return 0;
  for (QEL2DRep* bag : GetBagPath())
    if (!bag->IsPickable()) return 0;
  return 1;
}

void QELPickRender::Offer(double distance) {
  if (distance > _tolerance || !CanPick() || (_found && distance > _distance)) return;
  _found = true;
  _distance = distance;
  _rep = GetCurrentRep();
  _code = GetCurrentReferenceCode();
  _path = GetBagPath();
}

void QELPickRender::EmitPolyline(const std::vector<QELMathPoint2D>& sheetPoints, int closed, int filled) {
  Offer(PolylineDistance(_point, sheetPoints, closed != 0, filled != 0));
}

void QELPickRender::EmitArc(const QELRenderArc& arc, int filled) {
  const int steps = 128;
  std::vector<QELMathPoint2D> points;
  for (int i = 0; i <= steps; ++i) {
    // The arc runs from start to end through centre + u cos t + v sin t, with 129 points for 128
    // segments.
    double t = arc.start + (arc.end - arc.start) * i / steps;
    points.push_back(arc.centre + arc.u * std::cos(t) + arc.v * std::sin(t));
  }
  // Adding the centre turns a filled arc into a pie slice, closed by the filled flag.
  if (filled) points.push_back(arc.centre);
  Offer(PolylineDistance(_point, points, filled != 0, filled != 0));
}

// A text is picked inside the box of its characters, from the font's bottom to its top.
void QELPickRender::EmitText(const QELRenderText& text) {
  if (text.origins.empty() || !text.font) return;
  QELMathVector2D along(std::cos(text.angle), std::sin(text.angle)), up(-std::sin(text.angle), std::cos(text.angle));
  // The last character's advance extends the box past its origin to the end of its glyph.
  double last = text.font->GetAdvance(text.characters.back()) * text.height * text.widthScale;
  QELMathPoint2D start = text.origins.front(), end = text.origins.back() + along * last;
  // The box runs from the descent, which is negative below the baseline, up to the ascent, both
  // scaled by the text height.
  double bottom = text.font->GetDescent() * text.height, top = text.font->GetAscent() * text.height;
  Offer(PolylineDistance(_point, {start + up * bottom, end + up * bottom, end + up * top, start + up * top}, true, true));
}

void QELPickRender::EmitImage(const QELRenderImage& image) {
  // The image covers width xSteps and height ySteps from its origin corner.
  QELMathVector2D w = image.xStep * image.pixels.width, h = image.yStep * image.pixels.height;
  const QELMathPoint2D& o = image.origin;
  Offer(PolylineDistance(_point, {o, o + w, o + w + h, o + h}, true, true));
}
