// The callout common to all kinds, shown in the parent view of a view defined from it:
// visibility mode, defining feature, view name and its two texts.
#pragma once

#include "QELInterface.h"
#include "QELIDrwSimpleText.h"
#include "QELISpecObject.h"
#include "QELIViewName.h"

QEL_DEFINE_IID(QELIDrwCallout, "80187137-6249-0000-0280-020B57000000");

class QELIDrwCallout : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwCallout, QELBaseUnknown)
  // Each setter does nothing, and each getter answers 0 or an empty handle, when the
  // callout has no such attribute.
  virtual HRESULT SetVisibilityMode(int mode) = 0;
  virtual int GetVisibilityMode() = 0;
  // The view-definition operator the callout is drawn for; empty when not set.
  virtual QELISpecObject_var GetFeatureDef() = 0;
  virtual HRESULT SetFeatureDef(QELISpecObject_var definition) = 0;
  // The name of the view derived from the operator.
  virtual QELIViewName_var GetViewNameDef() = 0;
  // An empty handle leaves the name unchanged.
  virtual HRESULT SetViewNameDef(QELIViewName_var name) = 0;
  // The first text and the second (the two ends of a profile; a detail has one).
  virtual QELIDrwSimpleText_var GetText1() = 0;
  // The text is shown as a child of the callout.
  virtual HRESULT SetText1(QELIDrwSimpleText_var text) = 0;
  virtual QELIDrwSimpleText_var GetText2() = 0;
  virtual HRESULT SetText2(QELIDrwSimpleText_var text) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwCallout, QELBaseUnknown);
