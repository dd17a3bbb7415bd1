#include "QELEarlyGenItemVisu.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "QEL2DArcCircleRep.h"
#include "QEL2DArcEllipseGP.h"
#include "QEL2DLineRep.h"
#include "QEL2DPolylineGP.h"
#include "QELDrwTolerance.h"
#include "QELIDrawItem.h"
#include "QELPCurve.h"
#include "QELTie.h"
#include "TIE_QELI2DGeoVisu.h"

QEL_IMPLEMENT_CLASS(QELEarlyGenItemVisu, QELExtIVisu, DataExtension, "DraftingGenUI",
                    "QELEarlyGenItem")
QEL_TIE(QELI2DGeoVisu, QELEarlyGenItemVisu, 6);

namespace {

// The renderer's dashes for hidden lines; every other edge keeps the solid default.
constexpr int HiddenLineType = 2;
// The drafter's pens: visible edges and edges on cut faces wide (0.5 mm), hidden and
// smooth edges narrow (0.25 mm).
constexpr int WidePen = 2, NarrowPen = 1;

// A free curve is first cut in this many spans so that a wave between two samples
// cannot pass unseen; each span is then halved until its chord is close enough, at
// most this many times.
constexpr int FirstSpans = 16;
constexpr int MostHalvings = 12;

using RepPtr = std::unique_ptr<QEL2DCustomRep>;

void AddWithBound(QEL2DCustomRep& rep, QELGraphicPrimitive* primitive) {
  rep.AddGP(primitive);
  QELMathBox2D box;
  primitive->GetBoundingBox(box);
  rep.AddBoundingElement(box);
}

double DistanceToChord(const QELMathPoint2D& point, const QELMathPoint2D& start,
                       const QELMathPoint2D& end) {
  const QELMathVector2D chord = end - start, toPoint = point - start;
  const double length2 = chord.SquareNorm();
  if (length2 <= 0.) return toPoint.Norm();
  const double along = std::clamp(toPoint.Dot(chord) / length2, 0., 1.);
  return (point - (start + chord * along)).Norm();
}

// The curve between a and b keeps within the tolerance of its chord at its quarter points.
bool FollowsChord(const QELPCurve& curve, double a, double b, double tolerance) {
  const QELMathPoint2D start = curve.EvalUV(a), end = curve.EvalUV(b);
  for (double fraction : {0.25, 0.5, 0.75})
    if (DistanceToChord(curve.EvalUV(a + fraction * (b - a)), start, end) > tolerance) return false;
  return true;
}

// Appends the samples after a up to b (b included).
void SampleSpan(const QELPCurve& curve, double a, double b, int halvings, double tolerance,
                std::vector<float>& points) {
  if (halvings < MostHalvings && !FollowsChord(curve, a, b, tolerance)) {
    const double middle = 0.5 * (a + b);
    SampleSpan(curve, a, middle, halvings + 1, tolerance, points);
    SampleSpan(curve, middle, b, halvings + 1, tolerance, points);
    return;
  }
  const QELMathPoint2D end = curve.EvalUV(b);
  points.push_back(static_cast<float>(end.GetX()));
  points.push_back(static_cast<float>(end.GetY()));
}

RepPtr LineRep(const QELPCurve& curve) {
  QELMathPoint2D start, end;
  curve.GetExtremities(start, end);
  return std::make_unique<QEL2DLineRep>(start, end);
}

RepPtr CircleRep(const QELPCurve& curve) {
  const auto& circle = static_cast<const QELPCircle&>(curve);
  return std::make_unique<QEL2DArcCircleRep>(circle.GetCenter(), circle.GetRadius(),
                                             circle.GetStartAngle(), circle.GetEndAngle());
}

RepPtr EllipseRep(const QELPCurve& curve) {
  const auto& ellipse = static_cast<const QELPEllipse&>(curve);
  auto rep = std::make_unique<QEL2DCustomRep>();
  AddWithBound(*rep, new QEL2DArcEllipseGP(ellipse.GetCenter(), ellipse.GetMajorRadius(),
                                           ellipse.GetMinorRadius(), ellipse.GetStartAngle(),
                                           ellipse.GetEndAngle(), ellipse.GetAxisAngle()));
  return rep;
}

RepPtr PolylineRep(const QELPCurve& curve) {
  double first = 0., last = 0.;
  curve.GetLimits(first, last);
  if (!std::isfinite(first) || !std::isfinite(last)) return nullptr;
  const double tolerance = GetDrwTolerance(DRW_TOL_LENGTH);
  const QELMathPoint2D start = curve.EvalUV(first);
  std::vector<float> points = {static_cast<float>(start.GetX()), static_cast<float>(start.GetY())};
  const double span = (last - first) / FirstSpans;
  for (int i = 0; i < FirstSpans; ++i) {
    const double b = i + 1 == FirstSpans ? last : first + (i + 1) * span;
    SampleSpan(curve, first + i * span, b, 0, tolerance, points);
  }
  auto rep = std::make_unique<QEL2DCustomRep>();
  AddWithBound(*rep, new QEL2DPolylineGP(points.data(), static_cast<int>(points.size() / 2), 1));
  return rep;
}

template <class Kind>
bool IsOf(const QELPCurve& curve) {
  return dynamic_cast<const Kind*>(&curve) != nullptr;
}

// The curves the display draws as they are; any other is sampled.
struct CurveKind {
  bool (*matches)(const QELPCurve&);
  RepPtr (*rep)(const QELPCurve&);
};
const CurveKind ExactKinds[] = {
    {IsOf<QELPLine>, LineRep}, {IsOf<QELPCircle>, CircleRep}, {IsOf<QELPEllipse>, EllipseRep}};

RepPtr RepOf(const QELPCurve& curve) {
  for (const CurveKind& kind : ExactKinds)
    if (kind.matches(curve)) return kind.rep(curve);
  return PolylineRep(curve);
}

void Style(QEL2DCustomRep& rep, char edgeType) {
  const int pen = edgeType == 'v' || edgeType == 'h' ? WidePen : NarrowPen;
  for (int i = 1; i <= rep.GetGPSize(); ++i) {
    rep.GetAttribut(i)->SetThickness(pen);
    if (edgeType == 'c') rep.GetAttribut(i)->SetLineType(HiddenLineType);
  }
}

}  // namespace

QEL2DRep* QELEarlyGenItemVisu::BuildRep() {
  // Read through the item's interface, as every reader of generated geometry does.
  QELIDrawItem_var item(GetImpl());
  QELPCurve* curve = item ? item->GetGeom() : nullptr;
  if (!curve) return nullptr;
  RepPtr rep;
  try {
    // No identificator: the rep's adapter names the item, and a handle on the item from
    // its own rep would keep both alive.
    rep = RepOf(*curve);
  } catch (const std::invalid_argument&) {
    return nullptr;  // coordinates that are not finite draw nothing
  }
  if (!rep) return nullptr;
  Style(*rep, item->GetEdgeType());
  return rep.release();
}
