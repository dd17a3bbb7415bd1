// The shapes of the symbol types, in a unit square centred on the symbol's point
// (extent -0.5 to 0.5): strokes and filled parts that the symbol and marker
// primitives scale to their size.
//
//   1 plus   2 cross   3 star   4 square   5 triangle   6 diamond   7 circle
//   8 dot (filled circle)   9 filled square   any other type: the dot.
#pragma once

#include <vector>

#include "QELMathPoint2D.h"

struct QELSymbolStroke {
  std::vector<QELMathPoint2D> points;  // empty for a circle of diameter 1
  int closed = 0;
  int filled = 0;
};

const std::vector<QELSymbolStroke>& QELSymbolShape(int symbolType);
