// The part every view callout shares (late type "DrwCallout"): its visibility mode,
// the view definition it is drawn for, the name of the derived view and its two texts,
// all kept in the callout's attributes.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIDrwSimpleText.h"
#include "QELISpecObject.h"
#include "QELIViewName.h"
#include "QELMetaClass.h"

// Data extension of "DrwCallout" answering QELIDrwCallout. The kinds of callouts draw
// themselves; this keeps what they have in common.
class QELDrwCallout : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwCallout() = default;
  ~QELDrwCallout() override = default;

  // QELIDrwCallout
  HRESULT SetVisibilityMode(int mode);
  int GetVisibilityMode();
  QELISpecObject_var GetFeatureDef();
  HRESULT SetFeatureDef(QELISpecObject_var definition);
  QELIViewName_var GetViewNameDef();
  HRESULT SetViewNameDef(QELIViewName_var name);
  QELIDrwSimpleText_var GetText1();
  HRESULT SetText1(QELIDrwSimpleText_var text);
  QELIDrwSimpleText_var GetText2();
  HRESULT SetText2(QELIDrwSimpleText_var text);

 private:
  HRESULT SetText(const char* attribute, const QELIDrwSimpleText_var& text);
};
