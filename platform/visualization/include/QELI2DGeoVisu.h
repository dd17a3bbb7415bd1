// The 2D visualisation of an object: the representation the visualisation shows for
// it, built on demand and kept, and the decoding of picks on it.
#pragma once

#include "QEL2DBagRep.h"
#include "QELInterface.h"

class QEL2DRep;
class QELNotification;
class QELPathElement;
class QELPickPath;

QEL_DEFINE_IID(QELI2DGeoVisu, "6C1F0E52-9A3B-4D7E-8F21-3B5D7A0C9E14");

class QELI2DGeoVisu : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELI2DGeoVisu, QELBaseUnknown)
  // The rep, built when there is none; null when none can be built.
  virtual QEL2DRep* GiveRep() = 0;
  // The current rep, or null.
  virtual QEL2DRep* GetRep() = 0;
  // A new rep (ownership passes to the caller's adapter), or null.
  virtual QEL2DRep* BuildRep() = 0;
  // Nonzero when the rep was updated in place.
  virtual int ModifyRep(QELNotification* notification) = 0;
  virtual void UnreferenceRep() = 0;
  // reps receives the bags above the rep, top first, then the rep.
  virtual HRESULT BuildRepPath(QELPathElement* path, QELRepList& reps) = 0;
  virtual QEL2DRep* BuildHighlightLook(int mode) = 0;
  virtual HRESULT DecodeGraphic(QELPickPath* pickPath, QELPathElement* pathElement) = 0;
};

QEL_DECLARE_HANDLE(QELI2DGeoVisu, QELBaseUnknown);
