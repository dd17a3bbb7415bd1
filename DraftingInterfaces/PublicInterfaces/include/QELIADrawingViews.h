// The scripting collection of a sheet's views, where views are added by name. Only
// declared here; the application implements it.
#pragma once

#include "QELIACollection.h"

QEL_DEFINE_IID(QELIADrawingViews, "84071960-3348-11D1-AC6F-0060975414DB");

class QELIADrawingViews : public QELIACollection {
  QEL_DECLARE_INTERFACE(QELIADrawingViews, QELIACollection)
  // Operations named by the application's scripting definitions; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
};

QEL_DECLARE_HANDLE(QELIADrawingViews, QELIACollection);
