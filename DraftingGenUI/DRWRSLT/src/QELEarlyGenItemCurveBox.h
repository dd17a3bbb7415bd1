// The box of a whole curve of the view plane: a line by its ends, a circle or an
// ellipse (or an arc of one) by the points where it turns in u or v, any other curve
// by its ends and a dense sampling.
#pragma once

#include "QELMathBox2D.h"

class QELPCurve;

class QELEarlyGenItemCurveBox {
 public:
  // Empty for a null curve.
  static QELMathBox2D Of(const QELPCurve* curve);

 private:
  static void AddConicTurns(const QELPCurve& curve, double first, double last, QELMathBox2D& box);
  static void AddSamples(const QELPCurve& curve, double first, double last, QELMathBox2D& box);
};
