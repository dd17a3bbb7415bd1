// The scripting collection of a sheet's views, where views are added by name. Only
// declared here; the application implements it.
#pragma once

#include "QELIACollection.h"

class QELIADrawingView;

QEL_DEFINE_IID(QELIADrawingViews, "84071960-3348-11D1-AC6F-0060975414DB");

class QELIADrawingViews : public QELIACollection {
  QEL_DECLARE_INTERFACE(QELIADrawingViews, QELIACollection)
  // A new view on the sheet (one reference for the caller); "AutomaticNaming" asks for
  // the name the drawing gives its views.
  virtual HRESULT Add(BSTR name, QELIADrawingView** view) = 0;
  // The sheet's current view, one reference for the caller; E_FAIL and null when none.
  virtual HRESULT GetActiveView(QELIADrawingView** view) = 0;
  // Further operations of the application, not named yet, keep their slots.
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
};

QEL_DECLARE_HANDLE(QELIADrawingViews, QELIACollection);
