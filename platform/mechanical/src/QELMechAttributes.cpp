/*
 * Wraps reading and writing of a feature's attributes by name. Each accessor first turns the name
 * into the feature's attribute key. A null feature or an unknown name then gives an empty value,
 * 0, or E_INVALIDARG. Otherwise the call goes to the matching QELSpecObject getter or setter with
 * the caller's position. Only External catches QELException; every other call lets the feature's
 * own result or exception through.
 */
#include "QELMechAttributes.h"

#include "QELException.h"
#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"

namespace {

// The key that GetAttrKey answers is adopted, so it is let go when the handle goes. A null feature
// gives an empty key, which every caller checks before it touches the feature.
QELISpecAttrKey_var KeyOf(QELSpecObject* feature, const char* name) {
  return feature ? QELISpecAttrKey_var(feature->GetAttrKey(name), QELAdopt) : QELISpecAttrKey_var();
}

}  // namespace

QELSpecObject* QELMechAttributes::FeatureOf(const QELBaseUnknown* extension) {
  // The feature is found from the extension's object (GetImpl), not from the extension itself.
  return extension ? QELSpecObject::FromObject(extension->GetImpl()) : nullptr;
}

int QELMechAttributes::Size(QELSpecObject* feature, const char* name) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  return key ? feature->GetListSize(key) : 0;
}

QELBaseUnknown_var QELMechAttributes::External(QELSpecObject* feature, const char* name, int position) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  if (!key) return {};
  try {
    // The answered object is adopted, so the caller's handle holds the only reference this call
    // adds.
    return QELBaseUnknown_var(feature->GetExternalObject(key, position), QELAdopt);
  } catch (const QELException&) {
    // The linked document cannot be opened: the value is missing for now; the link
    // stays as read, so saving again keeps it.
    return {};
  }
}

QELISpecObject_var QELMechAttributes::Feature(QELSpecObject* feature, const char* name, int position) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  return key ? QELISpecObject_var(feature->GetSpecObject(key, position), QELAdopt) : QELISpecObject_var();
}

QELUnicodeString QELMechAttributes::Text(QELSpecObject* feature, const char* name, int position) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  return key ? feature->GetString(key, position) : QELUnicodeString();
}

HRESULT QELMechAttributes::SetExternal(QELSpecObject* feature, const char* name, QELBaseUnknown* value,
                                       int position) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  // E_INVALIDARG comes from here only for an unknown name; any other failure is the feature's own
  // answer.
  return key ? feature->SetExternalObject(key, value, position) : E_INVALIDARG;
}

HRESULT QELMechAttributes::SetFeature(QELSpecObject* feature, const char* name, QELISpecObject* value,
                                      int position) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  return key ? feature->SetSpecObject(key, value, position) : E_INVALIDARG;
}

HRESULT QELMechAttributes::SetText(QELSpecObject* feature, const char* name, const QELUnicodeString& value,
                                   int position) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  return key ? feature->SetString(key, value, position) : E_INVALIDARG;
}

HRESULT QELMechAttributes::Unset(QELSpecObject* feature, const char* name, int position) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  return key ? feature->UnsetValue(key, position) : E_INVALIDARG;
}

HRESULT QELMechAttributes::RemoveAt(QELSpecObject* feature, const char* name, int position) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  // Position is passed through unchecked; the feature decides what an out-of-range position does.
  return key ? feature->RemoveValue(key, position) : E_INVALIDARG;
}
