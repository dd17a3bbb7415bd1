/*
 * Implements the feature attribute helpers. Each call asks Find for the feature's attribute access
 * and the catalog key and, when both are there, forwards one matching call on that access.
 */
#include "QELDrwFeatureAttr.h"

#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"

namespace QELDrwFeatureAttr {

namespace {

// The feature's access and its attribute's key (held by the key set, not here); both
// empty when either is missing.
struct Attribute {
  QELISpecAttrAccess_var access;
  QELISpecAttrKey* key = nullptr;
  explicit operator bool() const { return access && key; }
};

// A null feature or getter, or a feature without the access interface, leaves both empty; the
// getter is called only once the access is found.
Attribute Find(QELBaseUnknown* feature, KeyGetter getter) {
  Attribute found;
  if (!feature || !getter) return found;
  found.access = QELISpecAttrAccess_var(feature);
  if (found.access) found.key = getter(found.access);
  return found;
}

}  // namespace

int GetInteger(QELBaseUnknown* feature, KeyGetter key, int otherwise) {
  Attribute a = Find(feature, key);
  // The fallback covers only a missing access or key: a found key with no value returns whatever
  // the access gives, not otherwise.
  return a ? a.access->GetInteger(a.key, 0) : otherwise;
}

HRESULT SetInteger(QELBaseUnknown* feature, KeyGetter key, int value) {
  Attribute a = Find(feature, key);
  return a ? a.access->SetInteger(a.key, value, 0) : E_FAIL;
}

double GetReal(QELBaseUnknown* feature, KeyGetter key, double otherwise) {
  Attribute a = Find(feature, key);
  return a ? a.access->GetDouble(a.key, 0) : otherwise;
}

HRESULT SetReal(QELBaseUnknown* feature, KeyGetter key, double value) {
  Attribute a = Find(feature, key);
  return a ? a.access->SetDouble(a.key, value, 0) : E_FAIL;
}

QELUnicodeString GetString(QELBaseUnknown* feature, KeyGetter key) {
  Attribute a = Find(feature, key);
  return a ? a.access->GetString(a.key, 0) : QELUnicodeString();
}

HRESULT SetString(QELBaseUnknown* feature, KeyGetter key, const QELUnicodeString& value) {
  Attribute a = Find(feature, key);
  return a ? a.access->SetString(a.key, value, 0) : E_FAIL;
}

int HasValue(QELBaseUnknown* feature, KeyGetter key, int position) {
  Attribute a = Find(feature, key);
  return a ? a.access->HasValue(a.key, position) : 0;
}

HRESULT Unset(QELBaseUnknown* feature, KeyGetter key) {
  Attribute a = Find(feature, key);
  return a ? a.access->UnsetValue(a.key, 0) : E_FAIL;
}

int ListSize(QELBaseUnknown* feature, KeyGetter key) {
  Attribute a = Find(feature, key);
  // HasValue is checked first, so an unvalued list reports 0 without asking for its size.
  return a && a.access->HasValue(a.key, 0) ? a.access->GetListSize(a.key) : 0;
}

std::vector<double> GetReals(QELBaseUnknown* feature, KeyGetter key) {
  std::vector<double> values;
  Attribute a = Find(feature, key);
  if (!a || !a.access->HasValue(a.key, 0)) return values;
  // A single attribute gives one value read at position 0; a list of 3 gives the values at
  // positions 1, 2 and 3.
  if (a.key->GetKind() != QELAttrKind::List) {
    values.push_back(a.access->GetDouble(a.key, 0));
    return values;
  }
  for (int i = 1, n = a.access->GetListSize(a.key); i <= n; ++i)
    values.push_back(a.access->GetDouble(a.key, i));
  return values;
}

// Unlike GetExternal, no HasValue check is made before the access is asked.
QELISpecObject_var GetFeature(QELBaseUnknown* feature, KeyGetter key, int position) {
  Attribute a = Find(feature, key);
  if (!a) return {};
  return QELISpecObject_var(a.access->GetSpecObject(a.key, position), QELAdopt);
}

HRESULT SetFeature(QELBaseUnknown* feature, KeyGetter key, QELBaseUnknown* value, int position) {
  Attribute a = Find(feature, key);
  if (!a) return E_FAIL;
  QELISpecObject_var linked(value);
  // A null value is passed on as an empty link; only a non-null object without the spec interface
  // is refused.
  if (value && !linked) return E_INVALIDARG;
  return a.access->SetSpecObject(a.key, linked, position);
}

HRESULT RemoveAt(QELBaseUnknown* feature, KeyGetter key, int position) {
  Attribute a = Find(feature, key);
  return a ? a.access->RemoveValue(a.key, position) : E_FAIL;
}

QELBaseUnknown_var GetExternal(QELBaseUnknown* feature, KeyGetter key) {
  Attribute a = Find(feature, key);
  // An unvalued attribute returns empty without asking the access for the object.
  if (!a || !a.access->HasValue(a.key, 0)) return {};
  return QELBaseUnknown_var(a.access->GetExternalObject(a.key, 0), QELAdopt);
}

}  // namespace QELDrwFeatureAttr
