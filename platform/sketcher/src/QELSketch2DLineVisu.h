// What the display shows of a sketch's 2D line: one segment from the line's own
// geometry, as the line answers it to the 2D curve query, drawn in the line's own
// colour, line type and thickness (its lineic graphic properties). Kept by the line (a
// data extension) until the line changes or goes.
#pragma once

#include "QELExtIVisu.h"
#include "QELMetaClass.h"

class QEL2DLineRep;

class QELSketch2DLineVisu : public QELExtIVisu {
  QEL_DECLARE_CLASS
 public:
  QELSketch2DLineVisu() = default;
  ~QELSketch2DLineVisu() override = default;

  // A line rep of the segment in the line's style; null when the line holds no usable
  // segment.
  QEL2DRep* BuildRep() override;
  // A change of graphic attributes (QELModifyAttribut) restyles the kept rep in place
  // (1); any other change builds it again (0).
  int ModifyRep(QELNotification* notification) override;

 private:
  void Style(QEL2DLineRep& rep);
};
