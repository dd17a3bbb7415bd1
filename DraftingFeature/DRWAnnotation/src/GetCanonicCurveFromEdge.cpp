#include "GetCanonicCurveFromEdge.h"

#include <memory>

#include "QELAnnTmpFactory.h"
#include "QELDrwTolerance.h"
#include "QELGeoOperators.h"

namespace {

bool IsLineOrCircle(const QELCurve* curve) {
  return curve && (curve->IsAKindOf("QELLine") || curve->IsAKindOf("QELCircle"));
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
