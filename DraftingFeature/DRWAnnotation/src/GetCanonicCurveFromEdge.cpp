#include "GetCanonicCurveFromEdge.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "QELAnnTmpFactory.h"
#include "QELDrwTolerance.h"
#include "QELGeoOperators.h"
#include "QELIDrawEdge.h"
#include "QELPCurve.h"

namespace {

bool IsLineOrCircle(const QELCurve* curve) {
  return curve && (curve->IsAKindOf("QELLine") || curve->IsAKindOf("QELCircle"));
}

// The (u, v) of a generated curve at a fraction of its limits.
QELMathPoint2D At(const QELPCurve* curve, double fraction) {
  double start = 0, end = 0;
  curve->GetLimits(start, end);
  return curve->EvalUV(start + (end - start) * fraction);
}

// The kind of canonical curve the modeler recognises in a generated curve: its (u, v)
// are laid in a plane of space as a curve through samples of it, which the canonical
// recognition classifies. 1 line, 2 circle, 0 neither.
int RecognisedKind(QELGeoFactory* factory, const QELPCurve* curve) {
  const int samples = 32;
  std::vector<QELMathPoint> points;
  for (int i = 0; i <= samples; ++i) {
    const QELMathPoint2D uv = At(curve, double(i) / samples);
    points.emplace_back(uv.GetX(), uv.GetY(), 0.0);
  }
  QELCurve* laid = factory->CreateSpline(points);
  if (!laid) return 0;
  std::unique_ptr<QELCurveToCanonic> recognition(
      CreateCurveToCanonic(factory, laid, GetDrwTolerance(DRW_TOL_LENGTH)));
  QELCurve* canonic = nullptr;
  if (recognition && recognition->Run() == S_OK) canonic = recognition->GetResult();
  const int kind = !canonic                          ? 0
                   : canonic->IsAKindOf("QELLine")   ? 1
                   : canonic->IsAKindOf("QELCircle") ? 2
                                                     : 0;
  if (canonic && canonic != laid) factory->Remove(canonic);
  factory->Remove(laid);
  return kind;
}

// The circle of a generated curve the recognition found circular: a closed curve gives
// the full turn of the circle through three of its points; an arc runs from its start
// through its middle to its end, as the edge does.
QELPCurve* RebuiltCircle(QELGeoFactory* factory, const QELPCurve* curve) {
  const QELMathPoint2D a = At(curve, 0), end = At(curve, 1);
  if (a.DistanceTo(end) >= GetDrwTolerance(DRW_TOL_LENGTH))
    return factory->CreatePCircle(a, At(curve, 0.5), end, nullptr);
  const QELMathPoint2D b = At(curve, 1. / 3), c = At(curve, 2. / 3);
  // The centre is equidistant from a, b and c: two linear equations in (x, y).
  const double bx = b.GetX() - a.GetX(), by = b.GetY() - a.GetY();
  const double cx = c.GetX() - a.GetX(), cy = c.GetY() - a.GetY();
  const double d = 2 * (bx * cy - by * cx);
  if (std::fabs(d) < GetDrwTolerance(DRW_TOL_NUMERIC)) return nullptr;
  const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  const QELMathPoint2D centre(a.GetX() + (cy * b2 - by * c2) / d,
                              a.GetY() + (bx * c2 - cx * b2) / d);
  const double start = std::atan2(a.GetY() - centre.GetY(), a.GetX() - centre.GetX());
  return factory->CreatePCircle(centre, a.DistanceTo(centre), start, start + 2 * std::numbers::pi,
                                nullptr);
}

}  // namespace

QELGeometry_var GetCanonicCurveFromEdge(const QELEdge_var& edge, int) {
  QELCurve* curve = edge ? edge->GetCurve() : nullptr;
  if (!curve) return QELGeometry_var();
  if (IsLineOrCircle(curve) || curve->IsAKindOf("QELEllipse")) return QELGeometry_var(curve);
  QELGeoFactory* factory = QELAnnTmpFactory();
  if (!factory) return QELGeometry_var(curve);
  std::unique_ptr<QELCurveToCanonic> recognition(
      CreateCurveToCanonic(factory, curve, GetDrwTolerance(DRW_TOL_LENGTH)));
  QELCurve* canonic = nullptr;
  if (recognition && recognition->Run() == S_OK) canonic = recognition->GetResult();
  if (IsLineOrCircle(canonic)) return QELGeometry_var(canonic);
  // Only lines and circles are rebuilt: anything else stays the edge's own curve.
  if (canonic && canonic != curve) factory->Remove(canonic);
  return QELGeometry_var(curve);
}

QELGeometry_var GetCanonicCurveFromDrawEdge(const QELIDrawEdge_var& edge, int) {
  QELPCurve* curve = edge ? edge->GetGeom() : nullptr;
  if (!curve) return QELGeometry_var();
  if (curve->IsAKindOf("QELPLine") || curve->IsAKindOf("QELPCircle")) return QELGeometry_var(curve);
  QELGeoFactory* factory = QELAnnTmpFactory();
  if (!factory) return QELGeometry_var(curve);
  QELPCurve* canonic = nullptr;
  switch (RecognisedKind(factory, curve)) {
    case 1:
      canonic = factory->CreatePLine(At(curve, 0), At(curve, 1), nullptr);
      break;
    case 2:
      canonic = RebuiltCircle(factory, curve);
      break;
  }
  return QELGeometry_var(canonic ? canonic : curve);
}
