// A rep of one polygon over count points (x, y pairs): closeMode 1 joins the last
// point to the first, 0 leaves the line open; the polygon is not filled.
#pragma once

#include "QEL2DCustomRep.h"

class QEL2DPolygonRep : public QEL2DCustomRep {
 public:
  QEL2DPolygonRep(const float* points, int count, int closeMode);
};
