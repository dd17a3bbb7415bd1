// The adapter behind QELI2DGeoVisu: a data extension of a shown object that keeps
// the rep once built (the rep knows its adapter, so that the object behind it can be
// found). Derived extensions give BuildRep and may override the others. The
// visualisation manager calls these operations through the interface.
#pragma once

#include "QELBaseUnknown.h"
#include "QELI2DGeoVisu.h"
#include "QELMetaClass.h"

class QELExtIVisu : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELExtIVisu() = default;
  ~QELExtIVisu() override;

  // The kept rep, built with BuildRep when there is none.
  virtual QEL2DRep* GiveRep();
  virtual QEL2DRep* GetRep();
  virtual QEL2DRep* BuildRep() = 0;
  // Discards the rep and builds a new one; 0 (not updated in place).
  virtual int ModifyRep(QELNotification* notification);
  // Destroys the rep (taking it out of its bag first).
  virtual void UnreferenceRep();
  // The bags above the rep, top first, then the rep; E_FAIL without a rep.
  virtual HRESULT BuildRepPath(QELPathElement* path, QELRepList& reps);
  // The rep, highlighted when mode is nonzero, plain otherwise; null without one.
  virtual QEL2DRep* BuildHighlightLook(int mode);
  // Adds the shown object to the path element as a child, then lets the
  // visualisation manager decode the reps below (DecodeNextGraphicElement);
  // E_INVALIDARG for a null path element.
  virtual HRESULT DecodeGraphic(QELPickPath* pickPath, QELPathElement* pathElement);

  // Called by the kept rep as it dies elsewhere (its bag deleted it): the adapter has
  // no rep any more.
  void ForgetRep(const QEL2DRep* rep) {
    if (rep == _rep) _rep = nullptr;
  }

 private:
  QEL2DRep* _rep = nullptr;
};
