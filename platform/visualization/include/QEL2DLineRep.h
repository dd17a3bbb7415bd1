// A rep of one segment, bounded by the segment's box (or infinite when asked, for
// lines that must never be culled).
#pragma once

#include "QEL2DCustomRep.h"
#include "QELMathPoint2D.h"

class QEL2DLineRep : public QEL2DCustomRep {
 public:
  // points: x1, y1, x2, y2. Bad input raises std::invalid_argument.
  explicit QEL2DLineRep(const float points[4]);
  QEL2DLineRep(const QELMathPoint2D& start, const QELMathPoint2D& end);
};
