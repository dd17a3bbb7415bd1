// What the mechanical modeler asks of an object it copies, pastes or deletes beyond
// the clipboard framework: the features it needs, whether a target fits it, where it
// is anchored and oriented, and whether it may be deleted or copied.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

QEL_DEFINE_IID(QELIMechanicalCCP, "0E4B7F32-6A3C-11D1-A26C-0000F87546FD");

class QELIMechanicalCCP : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIMechanicalCCP, QELBaseUnknown)
  // Appends the features the object cannot be pasted without (a constraint: its
  // elements), in order.
  virtual HRESULT GiveMeYourFavoriteSpecifications(
      QELListValQELBaseUnknown_var& favourites) = 0;
  // 1 when the element may stand in for one of those features on paste.
  virtual int IsElementValidForPaste(QELBaseUnknown* element) = 0;
  // Three coordinates; E_FAIL, the point untouched, when the object has no anchor.
  virtual HRESULT GetAnchorPoint(double* point) = 0;
  // A unit vector of three coordinates; E_FAIL, untouched, when it has no normal.
  virtual HRESULT GetReferenceNormal(double* normal) = 0;
  virtual int CanBeDeleted() = 0;
  virtual int CanBeCopied() = 0;
};

QEL_DECLARE_HANDLE(QELIMechanicalCCP, QELBaseUnknown);
