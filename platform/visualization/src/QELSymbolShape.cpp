/*
 * Looks up the strokes of a symbol type in a table built on first use. Unknown types get the
 * strokes of type 8.
 */
#include "QELSymbolShape.h"

#include <map>

namespace {
using Shape = std::vector<QELSymbolStroke>;

// Builds an open, unfilled two-point stroke.
QELSymbolStroke Segment(double x1, double y1, double x2, double y2) { return {{{x1, y1}, {x2, y2}}, 0, 0}; }

const std::map<int, Shape>& Shapes() {
  // Circle entries have no points, and their filled flag tells an outline from a disc.
  static const std::map<int, Shape> shapes = {
      {1, {Segment(-0.5, 0, 0.5, 0), Segment(0, -0.5, 0, 0.5)}},
      {2, {Segment(-0.5, -0.5, 0.5, 0.5), Segment(-0.5, 0.5, 0.5, -0.5)}},
      {3, {Segment(-0.5, 0, 0.5, 0), Segment(0, -0.5, 0, 0.5), Segment(-0.35, -0.35, 0.35, 0.35),
           Segment(-0.35, 0.35, 0.35, -0.35)}},
      {4, {{{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}, 1, 0}}},
      {5, {{{{-0.5, -0.433}, {0.5, -0.433}, {0, 0.433}}, 1, 0}}},
      {6, {{{{0, -0.5}, {0.5, 0}, {0, 0.5}, {-0.5, 0}}, 1, 0}}},
      {7, {{{}, 1, 0}}},
      {8, {{{}, 1, 1}}},
      {9, {{{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}, 1, 1}}},
  };
  return shapes;
}
}  // namespace

const std::vector<QELSymbolStroke>& QELSymbolShape(int symbolType) {
  auto found = Shapes().find(symbolType);
  return found != Shapes().end() ? found->second : Shapes().at(8);
}
