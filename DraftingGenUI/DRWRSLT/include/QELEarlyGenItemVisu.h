// What the display shows of a generated item: its curve in the view's coordinates, as
// a segment, a circle arc, an ellipse arc, or any other curve as a polyline that keeps
// within the drafting length tolerance of it. Hidden edges ('c') are dashed, the rest
// solid. Kept by the item (a data extension) until the item changes or goes.
#pragma once

#include "QELExtIVisu.h"
#include "QELMetaClass.h"

class QELEarlyGenItemVisu : public QELExtIVisu {
  QEL_DECLARE_CLASS
 public:
  QELEarlyGenItemVisu() = default;
  ~QELEarlyGenItemVisu() override = default;

  // Null when the item has no curve, or a curve with limits or points that are not
  // finite.
  QEL2DRep* BuildRep() override;
};
