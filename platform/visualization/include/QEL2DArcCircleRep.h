// A rep of one circle arc (angles in radians), filled when fill is 1.
#pragma once

#include "QEL2DCustomRep.h"
#include "QELMathPoint2D.h"

class QEL2DArcCircleRep : public QEL2DCustomRep {
 public:
  QEL2DArcCircleRep(const QELMathPoint2D& centre, double radius, double start, double end, int fill = 0,
                    int option = 0);
};
