#include "QELEarlyGenItemCurveBox.h"

#include <cmath>
#include <numbers>

#include "QELPCurve.h"

namespace {

constexpr int SampleCount = 64;

// The parameters congruent to angle (modulo pi) that lie in [first, last].
template <class Add>
void ForEachTurn(double angle, double first, double last, Add add) {
  const double pi = std::numbers::pi;
  double t = angle + std::ceil((first - angle) / pi) * pi;
  for (; t <= last; t += pi) add(t);
}

}  // namespace

QELMathBox2D QELEarlyGenItemCurveBox::Of(const QELPCurve* curve) {
  QELMathBox2D box;
  if (!curve) return box;
  double first = 0., last = 0.;
  curve->GetLimits(first, last);
  box.AddInside(curve->EvalUV(first));
  box.AddInside(curve->EvalUV(last));
  if (dynamic_cast<const QELPLine*>(curve)) return box;
  if (dynamic_cast<const QELPCircle*>(curve) || dynamic_cast<const QELPEllipse*>(curve))
    AddConicTurns(*curve, first, last, box);
  else
    AddSamples(*curve, first, last, box);
  return box;
}

// A conic of the plane is P(t) = C + X cos t + Y sin t whatever its orientation; its u
// (or v) turns where the derivative -X sin t + Y cos t vanishes in that coordinate.
void QELEarlyGenItemCurveBox::AddConicTurns(const QELPCurve& curve, double first, double last,
                                            QELMathBox2D& box) {
  const double pi = std::numbers::pi;
  QELMathPoint2D p0 = curve.EvalUV(0.), pPi = curve.EvalUV(pi);
  QELMathPoint2D pHalf = curve.EvalUV(pi / 2.), pThreeHalves = curve.EvalUV(3. * pi / 2.);
  double xu = (p0.GetX() - pPi.GetX()) / 2., xv = (p0.GetY() - pPi.GetY()) / 2.;
  double yu = (pHalf.GetX() - pThreeHalves.GetX()) / 2.,
         yv = (pHalf.GetY() - pThreeHalves.GetY()) / 2.;
  auto add = [&](double t) { box.AddInside(curve.EvalUV(t)); };
  ForEachTurn(std::atan2(yu, xu), first, last, add);
  ForEachTurn(std::atan2(yv, xv), first, last, add);
}

void QELEarlyGenItemCurveBox::AddSamples(const QELPCurve& curve, double first, double last,
                                         QELMathBox2D& box) {
  for (int i = 1; i < SampleCount; ++i)
    box.AddInside(curve.EvalUV(first + (last - first) * i / SampleCount));
}
