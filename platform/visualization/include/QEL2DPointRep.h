// A rep of one point, shown by a paper-sized symbol of the symbol-type table.
#pragma once

#include "QEL2DCustomRep.h"
#include "QELMathPoint2D.h"

class QEL2DPointRep : public QEL2DCustomRep {
 public:
  QEL2DPointRep(const QELMathPoint2D& point, int symbolType);
};
