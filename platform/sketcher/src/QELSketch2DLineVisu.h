// What the display shows of a sketch's 2D line: one segment from the line's own
// geometry, as the line answers it to the 2D curve query. Kept by the line (a data
// extension) until the line changes or goes.
#pragma once

#include "QELExtIVisu.h"
#include "QELMetaClass.h"

class QELSketch2DLineVisu : public QELExtIVisu {
  QEL_DECLARE_CLASS
 public:
  QELSketch2DLineVisu() = default;
  ~QELSketch2DLineVisu() override = default;

  // A line rep of the segment; null when the line holds no usable segment.
  QEL2DRep* BuildRep() override;
};
