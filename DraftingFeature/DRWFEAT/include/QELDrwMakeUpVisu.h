// What the display shows of a make-up: the rep of the view it places. What a sheet tells
// of its make-ups (QELCreate as one joins it, QELDelete as one goes, QELModify as one
// changes) thus acts on the view's rep: the view appears, leaves, moves. The make-up
// keeps no rep of its own: every operation is the view's visualisation's, so each view
// has one rep whatever object it is reached through.
#pragma once

#include "QELBaseUnknown.h"
#include "QELI2DGeoVisu.h"
#include "QELMetaClass.h"

class QELDrwMakeUpVisu : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwMakeUpVisu() = default;
  ~QELDrwMakeUpVisu() override = default;

  // QELI2DGeoVisu, each the placed view's; without a view: no rep, E_FAIL, 0.
  QEL2DRep* GiveRep();
  QEL2DRep* GetRep();
  QEL2DRep* BuildRep();
  int ModifyRep(QELNotification* notification);
  void UnreferenceRep();
  HRESULT BuildRepPath(QELPathElement* path, QELRepList& reps);
  QEL2DRep* BuildHighlightLook(int mode);
  HRESULT DecodeGraphic(QELPickPath* pickPath, QELPathElement* pathElement);

 private:
  // Asked anew each time: holding the view's visualisation would keep the view alive
  // from its own make-up.
  QELI2DGeoVisu_var ViewVisu();
};
