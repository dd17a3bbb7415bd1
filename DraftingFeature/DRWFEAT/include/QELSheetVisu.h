// What the display shows of a sheet: a bag holding the paper outline (the size of the
// sheet's frame, from the origin) and the reps of the sheet's views, in the order of
// its view list. A change of the sheet builds the bag again.
#pragma once

#include "QELExtIVisu.h"
#include "QELMetaClass.h"

class QELSheetVisu : public QELExtIVisu {
  QEL_DECLARE_CLASS
 public:
  QELSheetVisu() = default;
  ~QELSheetVisu() override = default;

  QEL2DRep* BuildRep() override;
};
