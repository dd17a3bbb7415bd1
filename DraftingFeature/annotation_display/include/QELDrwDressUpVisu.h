// The display of a view's dress-up ("DrwDressUp"): one group of the reps its components
// already have (texts, dimensions, arrows, centre lines, area fills), so that the view
// shows them with its geometry.
#pragma once

#include "QELExtIVisu.h"

class QELDrwDressUpVisu : public QELExtIVisu {
  QEL_DECLARE_CLASS
 public:
  QELDrwDressUpVisu() = default;
  ~QELDrwDressUpVisu() override = default;

  // The group of the reps held by the components of the dress-up's component lists,
  // in attribute and list order; a component without a rep is left out (none is built
  // here), so a dress-up with nothing shown gives an empty group.
  QEL2DRep* BuildRep() override;
};
