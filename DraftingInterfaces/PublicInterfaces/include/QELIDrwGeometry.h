// The geometry of an item generated in a view (a generated edge): its curves, and
// the making of a 2D curve of the view's sketch from them.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

QEL_DEFINE_IID(QELIDrwGeometry, "8717EAB9-3CAD-0000-0280-030BF0000000");

class QELIDrwGeometry : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwGeometry, QELBaseUnknown)
  // The item's curve, as a list of one handle.
  virtual QELListValQELBaseUnknown_var GetGeometries() = 0;
  // E_FAIL when the item has no curve or nothing could be made; `unused` is given as 0.
  virtual HRESULT Create2DElement(QELBaseUnknown** element, int unused) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwGeometry, QELBaseUnknown);
