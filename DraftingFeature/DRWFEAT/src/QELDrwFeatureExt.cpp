/*
 * Forwards feature calls to the spec object behind the extension's implementation, and returns a
 * neutral value (empty string, null, zero or E_FAIL) when the implementation is not a spec object.
 * Access to attributes by name goes through the scoped Key holder. Key looks up the attribute key
 * and releases it when the method returns, so an unknown attribute name also yields the neutral
 * result. Feature() is recomputed on each call rather than cached. List positions count from 1, as
 * PositionOf shows.
 */
#include "QELDrwFeatureExt.h"

#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"

namespace {

// A key with its reference, released with the holder.
class Key {
 public:
  // A null feature gives a null key, so each accessor that tests the key before calling Feature()
  // never calls through a null spec object.
  Key(QELSpecObject* feature, const char* name) : _key(feature ? feature->GetAttrKey(name) : nullptr) {}
  ~Key() {
    if (_key) _key->Release();
  }
  // Copying is forbidden so that the key reference is released exactly once.
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  explicit operator bool() const { return _key != nullptr; }
  QELISpecAttrKey* get() const { return _key; }

 private:
  QELISpecAttrKey* _key;
};

QELSpecObject* FeatureOf(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

}  // namespace

// Nothing is cached: each forwarding method converts the implementation twice, once to test it and
// once to call it.
QELSpecObject* QELDrwFeatureExt::Feature() const { return QELSpecObject::FromObject(GetImpl()); }

QELUnicodeString QELDrwFeatureExt::GetType() { return Feature() ? Feature()->GetType() : QELUnicodeString(); }
QELUnicodeString QELDrwFeatureExt::GetName() { return Feature() ? Feature()->GetName() : QELUnicodeString(); }
void QELDrwFeatureExt::SetName(const QELUnicodeString& name) {
  if (Feature()) Feature()->SetName(name);
}
QELISpecObject* QELDrwFeatureExt::GetFather() { return Feature() ? Feature()->GetFather() : nullptr; }
QELIContainer* QELDrwFeatureExt::GetFeatContainer() {
  return Feature() ? Feature()->GetFeatContainer() : nullptr;
}
QELISpecObject* QELDrwFeatureExt::Instanciate(const QELUnicodeString& name, QELBaseUnknown* container,
                                              int flag) {
  return Feature() ? Feature()->Instanciate(name, container, flag) : nullptr;
}
QELISpecObject* QELDrwFeatureExt::GetStartUp() { return Feature() ? Feature()->GetStartUp() : nullptr; }
int QELDrwFeatureExt::IsStartUp() { return Feature() ? Feature()->IsStartUp() : 0; }
int QELDrwFeatureExt::IsUpToDate() { return Feature() ? Feature()->IsUpToDate() : 0; }
void QELDrwFeatureExt::SetUpToDate(int upToDate) {
  if (Feature()) Feature()->SetUpToDate(upToDate);
}
int QELDrwFeatureExt::GetStamp() { return Feature() ? Feature()->GetStamp() : 0; }
void QELDrwFeatureExt::Update() {
  if (Feature()) Feature()->Update();
}

HRESULT QELDrwFeatureExt::RemoveComponent(QELISpecObject* child) {
  return Feature() ? Feature()->Remove(child) : E_FAIL;
}

int QELDrwFeatureExt::HasValue(const char* attribute) {
  Key key(Feature(), attribute);
  return key ? Feature()->HasValue(key.get(), 0) : 0;
}

int QELDrwFeatureExt::GetInteger(const char* attribute) {
  Key key(Feature(), attribute);
  return key ? Feature()->GetInteger(key.get(), 0) : 0;
}

void QELDrwFeatureExt::SetInteger(const char* attribute, int value) {
  Key key(Feature(), attribute);
  if (key) Feature()->SetInteger(key.get(), value, 0);
}

void QELDrwFeatureExt::Unset(const char* attribute) {
  Key key(Feature(), attribute);
  if (key) Feature()->UnsetValue(key.get(), 0);
}

double QELDrwFeatureExt::GetDouble(const char* attribute) {
  Key key(Feature(), attribute);
  return key ? Feature()->GetDouble(key.get(), 0) : 0.0;
}

void QELDrwFeatureExt::SetDouble(const char* attribute, double value) {
  Key key(Feature(), attribute);
  if (key) Feature()->SetDouble(key.get(), value, 0);
}

QELUnicodeString QELDrwFeatureExt::GetString(const char* attribute) {
  Key key(Feature(), attribute);
  return key ? Feature()->GetString(key.get(), 0) : QELUnicodeString();
}

void QELDrwFeatureExt::SetString(const char* attribute, const QELUnicodeString& value) {
  Key key(Feature(), attribute);
  // The value is converted through ConvertToChar and rebuilt as a new string before it is stored.
  if (key) Feature()->SetString(key.get(), QELUnicodeString(value.ConvertToChar()), 0);
}

int QELDrwFeatureExt::ListSize(const char* attribute) {
  Key key(Feature(), attribute);
  return key ? Feature()->GetListSize(key.get()) : 0;
}

// An empty handle comes back when the attribute is unknown or holds no value at that position.
// Otherwise the handle adopts the reference that GetSpecObject hands back.
QELISpecObject_var QELDrwFeatureExt::GetFeature(const char* attribute, int position) {
  Key key(Feature(), attribute);
  if (!key || !Feature()->HasValue(key.get(), position)) return {};
  return QELISpecObject_var(Feature()->GetSpecObject(key.get(), position), QELAdopt);
}

// Needs both a known attribute and an object that converts to a spec object, and returns
// E_INVALIDARG otherwise. It stores the value with the same SetSpecObject call at position 0 that
// SetFeature uses.
HRESULT QELDrwFeatureExt::AppendFeature(const char* attribute, QELBaseUnknown* feature) {
  Key key(Feature(), attribute);
  QELSpecObject* value = FeatureOf(feature);
  if (!key || !value) return E_INVALIDARG;
  QELISpecObject_var asFeature(value);
  return Feature()->SetSpecObject(key.get(), asFeature, 0);
}

HRESULT QELDrwFeatureExt::SetFeature(const char* attribute, QELBaseUnknown* feature) {
  Key key(Feature(), attribute);
  if (!key) return E_INVALIDARG;
  // A null feature clears the attribute instead of storing into it.
  if (!feature) return Feature()->UnsetValue(key.get(), 0);
  QELISpecObject_var asFeature(feature);
  // An object that does not answer as a spec object is refused.
  if (!asFeature) return E_INVALIDARG;
  return Feature()->SetSpecObject(key.get(), asFeature, 0);
}

HRESULT QELDrwFeatureExt::RemoveAt(const char* attribute, int position) {
  Key key(Feature(), attribute);
  return key ? Feature()->RemoveValue(key.get(), position) : E_INVALIDARG;
}

// A linear scan from 1 to the list size that returns the first matching position, or 0 when the
// object is null or not found. For example, in a list of 3 whose second element IsEqual to the
// object, the result is 2. Each step builds a new key through GetFeature.
int QELDrwFeatureExt::PositionOf(const char* attribute, QELBaseUnknown* object) {
  if (!object) return 0;
  int size = ListSize(attribute);
  for (int i = 1; i <= size; ++i) {
    QELISpecObject_var element = GetFeature(attribute, i);
    if (element && element->IsEqual(object)) return i;
  }
  return 0;
}
