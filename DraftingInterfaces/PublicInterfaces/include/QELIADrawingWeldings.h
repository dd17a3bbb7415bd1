// The scripting collection of the weldings of a view: the weldings added through it,
// named "Weld 1", "Weld 2", ... in the order of their creation.
#pragma once

#include "QELIACollection.h"
#include "QELIADrawingWelding.h"

QEL_DEFINE_IID(QELIADrawingWeldings, "187945CC-3EC1-11D3-AD46-006094EB80B5");

class QELIADrawingWeldings : public QELIACollection {
  QEL_DECLARE_INTERFACE(QELIADrawingWeldings, QELIACollection)
  // Creates a welding at (x, y) in view coordinates; *welding carries the caller's reference.
  virtual HRESULT Add(int symbol, double x, double y, QELIADrawingWelding** welding) = 0;
  // index counts from 1; E_FAIL outside the collection, which then stays as it was.
  virtual HRESULT Remove(int index) = 0;
  virtual HRESULT Item(int index, QELIADrawingWelding** welding) = 0;
};

QEL_DECLARE_HANDLE(QELIADrawingWeldings, QELIACollection);
