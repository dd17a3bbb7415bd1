#include "QELAnnDrawItemFit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "GetCanonicCurveFromEdge.h"
#include "QELAnnCircle2D.h"
#include "QELDrwTolerance.h"
#include "QELGeometryHandles.h"
#include "QELIDrawEdge.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELPCurve.h"

namespace {

double LengthTolerance() { return GetDrwTolerance(DRW_TOL_LENGTH); }

// The box widened by half a percent of its width on either side and of its height
// below and above.
QELMathBox2D Widened(const QELMathBox2D& box) {
  const double dx = 0.005 * (box.GetHigh().GetX() - box.GetLow().GetX());
  const double dy = 0.005 * (box.GetHigh().GetY() - box.GetLow().GetY());
  return QELMathBox2D(QELMathPoint2D(box.GetLow().GetX() - dx, box.GetLow().GetY() - dy),
                      QELMathPoint2D(box.GetHigh().GetX() + dx, box.GetHigh().GetY() + dy));
}

// Takes in the foot of a corner on the segment's line. The first corner of an item
// places a segment that still has no extent; later feet stretch it either way.
void Stretch(QELAnnSegment2D& segment, const QELMathPoint2D& corner, bool firstCorner) {
  const double t = (corner - segment.origin).Dot(segment.direction);
  const QELMathPoint2D foot = segment.origin + segment.direction * t;
  if (firstCorner && segment.length < LengthTolerance()) {
    segment.origin = foot;
  } else if (t > segment.length) {
    segment.length = t;
  } else if (t < 0) {
    segment.origin = foot;
    segment.length -= t;
  }
}

// Clips the parameter range [t0, t1] of p + t d to one slab p + t d in [low, high].
bool ClipSlab(double p, double d, double low, double high, double& t0, double& t1) {
  if (d == 0) return p >= low && p <= high;
  double a = (low - p) / d, b = (high - p) / d;
  if (a > b) std::swap(a, b);
  t0 = std::max(t0, a);
  t1 = std::min(t1, b);
  return t0 <= t1;
}

// A generated circle of an item: its own curve, else the circle recognised in it.
struct FoundCircle {
  QELMathPoint2D centre;
  double radius = 0, start = 0, end = 0;
};

bool CircleOf(const QELIDrawItem_var& item, FoundCircle& found) {
  QELPCircle_var circle(item->GetGeom());
  if (!circle) circle = QELPCircle_var(GetCanonicCurveFromDrawEdge(QELIDrawEdge_var(item), 1));
  if (!circle) return false;
  found = {circle->GetCenter(), circle->GetRadius(), circle->GetStartAngle(),
           circle->GetEndAngle()};
  return true;
}

std::vector<FoundCircle> CirclesOf(const QELListValQELIDrawItem_var& items) {
  std::vector<FoundCircle> circles;
  FoundCircle found;
  for (int i = 1; i <= items.Size(); ++i)
    if (items[i] && CircleOf(items[i], found)) circles.push_back(found);
  return circles;
}

bool Concentric(const FoundCircle& circle, const QELMathPoint2D& centre) {
  return std::fabs(circle.centre.GetX() - centre.GetX()) <= LengthTolerance() &&
         std::fabs(circle.centre.GetY() - centre.GetY()) <= LengthTolerance();
}

}  // namespace

HRESULT QELAnnFitSegmentToItems(const QELListValQELIDrawItem_var* items, QELAnnSegment2D& segment) {
  if (!items || items->Size() == 0 || segment.length < GetDrwTolerance(DRW_TOL_NUMERIC))
    return E_INVALIDARG;
  QELAnnSegment2D fitted{segment.origin, segment.direction, LengthTolerance() / 2};
  QELMathBox2D extent;
  for (int i = 1; i <= items->Size(); ++i) {
    const QELIDrawItem_var& item = (*items)[i];
    // An item without geometry has no box: there is nothing of it to cover.
    const QELMathBox2D box = item ? item->GetBox2D() : QELMathBox2D();
    if (box.IsEmpty()) continue;
    const QELMathPoint2D& low = box.GetLow();
    const QELMathPoint2D& high = box.GetHigh();
    const QELMathPoint2D corners[4] = {low, high, QELMathPoint2D(low.GetX(), high.GetY()),
                                       QELMathPoint2D(high.GetX(), low.GetY())};
    extent.AddInside(Widened(box));
    for (int k = 0; k < 4; ++k) Stretch(fitted, corners[k], k == 0);
  }
  segment = fitted;
  return QELAnnSegmentMeetsBox(segment, extent) ? S_OK : 1;
}

bool QELAnnSegmentMeetsBox(const QELAnnSegment2D& segment, const QELMathBox2D& box) {
  if (box.IsEmpty()) return false;
  const QELMathVector2D d = segment.direction * segment.length;
  double t0 = 0, t1 = 1;
  return ClipSlab(segment.origin.GetX(), d.GetX(), box.GetLow().GetX(), box.GetHigh().GetX(), t0,
                  t1) &&
         ClipSlab(segment.origin.GetY(), d.GetY(), box.GetLow().GetY(), box.GetHigh().GetY(), t0,
                  t1);
}

HRESULT QELAnnCircleFromItems(const QELListValQELIDrawItem_var* items, QELAnnCircle2D& circle) {
  if (!items || items->Size() == 0) return E_FAIL;
  const std::vector<FoundCircle> circles = CirclesOf(*items);
  // The reference is the first of the largest circles; circles no larger than the
  // length tolerance are points and give no circle.
  const FoundCircle* reference = nullptr;
  for (const FoundCircle& found : circles)
    if (found.radius > (reference ? reference->radius : 0.0) + LengthTolerance())
      reference = &found;
  if (!reference) return E_FAIL;
  double start = reference->start, end = reference->end;
  for (const FoundCircle& found : circles)
    if (Concentric(found, reference->centre))
      start = std::min(start, found.start), end = std::max(end, found.end);
  // Arcs about one centre cover at most one turn.
  const double sweep = std::min(end - start, 2 * std::numbers::pi);
  const double r = reference->radius;
  circle = QELAnnCircle2D(QELAnnPoint2D(reference->centre),
                          QELMathVector2D(r * std::cos(start), r * std::sin(start)), sweep);
  return S_OK;
}
