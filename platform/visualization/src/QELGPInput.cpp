/*
 * Refuses values that are not finite numbers, and reads x, y float pairs into points, raising
 * std::invalid_argument before returning anything.
 */
#include "QELGPInput.h"

#include <cmath>
#include <stdexcept>
#include <string>

void QELCheckFinite(double value, const char* who) {
  if (!std::isfinite(value)) throw std::invalid_argument(std::string(who) + ": a value is not a finite number");
}

std::vector<QELMathPoint2D> QELReadPoints(const float* points, int count, int minimum, const char* who) {
  if (count < minimum)
    throw std::invalid_argument(std::string(who) + ": " + std::to_string(count) + " points, at least " +
                                std::to_string(minimum) + " needed");
  // A null array is accepted only when there are no points to read.
  if (!points && count > 0) throw std::invalid_argument(std::string(who) + ": null point array");
  std::vector<QELMathPoint2D> read;
  read.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // The array must hold 2 * count floats, x then y for each point.
    QELCheckFinite(points[2 * i], who);
    QELCheckFinite(points[2 * i + 1], who);
    read.emplace_back(points[2 * i], points[2 * i + 1]);
  }
  return read;
}
