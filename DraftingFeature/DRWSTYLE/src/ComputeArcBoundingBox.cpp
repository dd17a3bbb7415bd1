/*
 * Computes the box around a circular arc whose angles are taken in radians by std::cos and
 * std::sin. The box holds both end points, and each axis-extreme point of the circle whose angle,
 * or that angle plus 2π, lies strictly between start and end.
 */
#include "ComputeArcBoundingBox.h"

#include <cmath>
#include <numbers>

QEL2DBoundingBox ComputeArcBoundingBox(float x, float y, float radius, float start, float end) {
  QEL2DBoundingBox box;
  // A radius or angle that is no number gives no extent.
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius) || !std::isfinite(start) ||
      !std::isfinite(end))
    return box;
  box.AddPoint(x + radius * std::cos(start), y + radius * std::sin(start));
  box.AddPoint(x + radius * std::cos(end), y + radius * std::sin(end));
  constexpr float pi = std::numbers::pi_v<float>;
  const struct {
    float angle, px, py;
  } extremes[] = {{0.f, x + radius, y},
                  {pi, x - radius, y},
                  {pi / 2, x, y + radius},
                  {3 * pi / 2, x, y - radius}};
  for (const auto& e : extremes) {
    auto within = [&](float g) { return g > start && g < end; };
    // With start 3π/2 and end 5π/2, the extreme at 0 is caught through 0 + 2π.
    if (within(e.angle) || within(e.angle + 2 * pi)) box.AddPoint(e.px, e.py);
  }
  return box;
}
