/*
 * Stores a callout's visibility mode, feature definition, view name and two texts as attributes of
 * its implementation through QELDrwOperatorSupport, and reads them back the same way. Setting a
 * text also connects the callout's model events to that text.
 */
#include "QELDrwCallout.h"

#include "QELDrwOperatorSupport.h"
#include "QELIModelEvents.h"
#include "TIE_QELIDrwCallout.h"

QEL_IMPLEMENT_CLASS(QELDrwCallout, QELBaseUnknown, DataExtension, "DraftingFeature", "DrwCallout")
QEL_TIE(QELIDrwCallout, QELDrwCallout, 6);

using QELDrwOperatorSupport::GetObject;
using QELDrwOperatorSupport::SetObject;

HRESULT QELDrwCallout::SetVisibilityMode(int mode) {
  return QELDrwOperatorSupport::SetInteger(GetImpl(), "VisibilityMode", mode);
}

int QELDrwCallout::GetVisibilityMode() {
  // 0 when no mode was stored.
  return QELDrwOperatorSupport::GetInteger(GetImpl(), "VisibilityMode", 0);
}

QELISpecObject_var QELDrwCallout::GetFeatureDef() { return GetObject(GetImpl(), "FeatureDef"); }

HRESULT QELDrwCallout::SetFeatureDef(QELISpecObject_var definition) {
  return SetObject(GetImpl(), "FeatureDef", definition);
}

QELIViewName_var QELDrwCallout::GetViewNameDef() {
  return QELIViewName_var(GetObject(GetImpl(), "ViewNameDef"));
}

HRESULT QELDrwCallout::SetViewNameDef(QELIViewName_var name) {
  // An empty name keeps the stored one and still reports success.
  if (!name) return S_OK;
  return SetObject(GetImpl(), "ViewNameDef", name);
}

QELIDrwSimpleText_var QELDrwCallout::GetText1() {
  return QELIDrwSimpleText_var(GetObject(GetImpl(), "Text1"));
}
QELIDrwSimpleText_var QELDrwCallout::GetText2() {
  return QELIDrwSimpleText_var(GetObject(GetImpl(), "Text2"));
}
HRESULT QELDrwCallout::SetText1(QELIDrwSimpleText_var text) { return SetText("Text1", text); }
HRESULT QELDrwCallout::SetText2(QELIDrwSimpleText_var text) { return SetText("Text2", text); }

// The text is drawn as a child of the callout: the callout's events pass it on.
HRESULT QELDrwCallout::SetText(const char* attribute, const QELIDrwSimpleText_var& text) {
  QELISpecObject_var present = GetObject(GetImpl(), attribute);
  // Setting the same text again does nothing, so ConnectTo is not called a second time.
  if (present && text && present->IsEqual(text)) return S_OK;
  HRESULT rc = SetObject(GetImpl(), attribute, text);
  // An empty text clears the attribute and connects nothing; a failed set also skips the
  // connection.
  if (FAILED(rc) || !text) return rc;
  QELIModelEvents_var events(GetImpl());
  if (events) events->ConnectTo(text->GetImpl());
  return S_OK;
}
