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

}  // namespace QELDrwFeatureAttr
