#include "QELDrwCallout.h"

#include "QELIModelEvents.h"
#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"
#include "TIE_QELIDrwCallout.h"

QEL_IMPLEMENT_CLASS(QELDrwCallout, QELBaseUnknown, DataExtension, "DraftingFeature", "DrwCallout")
QEL_TIE(QELIDrwCallout, QELDrwCallout, 6);

namespace {

QELISpecAttrKey_var KeyOf(QELSpecObject* feature, const char* name) {
  if (!feature) return {};
  return QELISpecAttrKey_var(feature->GetAttrKey(name), QELAdopt);
}

}  // namespace

QELSpecObject* QELDrwCallout::Feature() const { return QELSpecObject::FromObject(GetImpl()); }

QELISpecObject_var QELDrwCallout::Linked(const char* attribute) const {
  QELSpecObject* feature = Feature();
  QELISpecAttrKey_var key = KeyOf(feature, attribute);
  if (!key || !feature->HasValue(key, 0)) return {};
  return QELISpecObject_var(feature->GetSpecObject(key, 0), QELAdopt);
}

HRESULT QELDrwCallout::Link(const char* attribute, QELBaseUnknown* linked) {
  QELSpecObject* feature = Feature();
  QELISpecAttrKey_var key = KeyOf(feature, attribute);
  if (!key) return E_FAIL;
  QELISpecObject_var asFeature(linked);
  if (!asFeature) return feature->UnsetValue(key, 0);
  return feature->SetSpecObject(key, asFeature, 0);
}

HRESULT QELDrwCallout::SetVisibilityMode(int mode) {
  QELSpecObject* feature = Feature();
  QELISpecAttrKey_var key = KeyOf(feature, "VisibilityMode");
  return key ? feature->SetInteger(key, mode, 0) : E_FAIL;
}

int QELDrwCallout::GetVisibilityMode() {
  QELSpecObject* feature = Feature();
  QELISpecAttrKey_var key = KeyOf(feature, "VisibilityMode");
  return key && feature->HasValue(key, 0) ? feature->GetInteger(key, 0) : 0;
}

QELISpecObject_var QELDrwCallout::GetFeatureDef() { return Linked("FeatureDef"); }

HRESULT QELDrwCallout::SetFeatureDef(QELISpecObject_var definition) {
  return Link("FeatureDef", definition);
}

QELIViewName_var QELDrwCallout::GetViewNameDef() { return QELIViewName_var(Linked("ViewNameDef")); }

HRESULT QELDrwCallout::SetViewNameDef(QELIViewName_var name) {
  if (!name) return S_OK;
  return Link("ViewNameDef", name);
}

QELIDrwSimpleText_var QELDrwCallout::GetText1() { return QELIDrwSimpleText_var(Linked("Text1")); }
QELIDrwSimpleText_var QELDrwCallout::GetText2() { return QELIDrwSimpleText_var(Linked("Text2")); }
HRESULT QELDrwCallout::SetText1(QELIDrwSimpleText_var text) { return SetText("Text1", text); }
HRESULT QELDrwCallout::SetText2(QELIDrwSimpleText_var text) { return SetText("Text2", text); }

// The text is drawn as a child of the callout: the callout's events pass it on.
HRESULT QELDrwCallout::SetText(const char* attribute, const QELIDrwSimpleText_var& text) {
  QELISpecObject_var present = Linked(attribute);
  if (present && text && present->IsEqual(text)) return S_OK;
  HRESULT rc = Link(attribute, text);
  if (FAILED(rc) || !text) return rc;
  QELIModelEvents_var events(GetImpl());
  if (events) events->ConnectTo(text->GetImpl());
  return S_OK;
}
