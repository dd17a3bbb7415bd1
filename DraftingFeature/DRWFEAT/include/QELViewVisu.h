// What the display shows of a view, or of a 2D detail (which answers as one): a bag
// placed on the sheet by the view's coordinate converter, holding the reps of the view's
// elements (its sketch geometry), then those of its generated items (the draw items of
// the generative view feature under its "HlrViewattr"). The bag follows the view's
// make-up: a new position, scale or angle (QELModifyPositionMatrix) moves it, and the
// pick mode of the make-up's graphic properties (the view's own without a make-up) says
// whether it can be picked.
#pragma once

#include "QELExtIVisu.h"
#include "QELMetaClass.h"

class QEL2DBagRep;
class QELEventSubscriber;

class QELViewVisu : public QELExtIVisu {
  QEL_DECLARE_CLASS
 public:
  QELViewVisu();
  ~QELViewVisu() override;

  QEL2DRep* BuildRep() override;
  // A change of placement (QELModifyPositionMatrix) or of graphic properties
  // (QELModifyAttribut) of the view or its make-up is made in place (1); any other
  // change builds the bag again (0).
  int ModifyRep(QELNotification* notification) override;
  // Stops following the make-up, then destroys the bag.
  void UnreferenceRep() override;

  // Reads the placement and the pick mode again into the kept bag.
  void PlaceAgain();

 private:
  void Place(QEL2DBagRep& bag);
  void Follow();
  void StopFollowing();

  QELEventSubscriber* _follower = nullptr;
};
