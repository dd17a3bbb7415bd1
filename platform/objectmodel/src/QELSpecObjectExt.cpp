/*
 * Implements a base for extensions that serve a spec feature: each extension reaches its feature
 * through GetImpl and forwards naming, instantiation, stamps, removal and attribute access to it,
 * naming attributes by string. SetImpl records the extension in a process-wide multimap keyed by
 * the feature's implementation and the destructor erases it, so ExtensionsOf lists the extensions
 * currently bound to a feature. Attribute helpers look the key up by name on each call through the
 * Key holder, which releases it, and treat a missing feature or key as a default result, a no-op
 * or an error. Update rebuilds through BuildFeature only when the feature is out of date.
 */
#include "QELSpecObjectExt.h"

#include <map>

#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"

QEL_IMPLEMENT_CLASS(QELSpecObjectExt, QELEventSubscriber, Implementation, "ObjectModelerBase")

namespace {

// A key with its reference, released with the holder.
class Key {
 public:
  // A null feature or an unknown name leaves the key null, which each helper tests before use.
  Key(QELSpecObject* feature, const char* name)
      : _key(feature ? feature->GetAttrKey(name) : nullptr) {}
  ~Key() {
    if (_key) _key->Release();
  }
  // Not copyable, so the reference is released exactly once.
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  explicit operator bool() const { return _key != nullptr; }
  QELISpecAttrKey* get() const { return _key; }

 private:
  QELISpecAttrKey* _key;
};

QELSpecObject* FeatureOf(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

// The extensions serving each feature (identity); an extension leaves when it dies.
std::multimap<const QELBaseUnknown*, QELSpecObjectExt*>& Served() {
  // Allocated once and never freed, so the map is still usable by extensions destroyed while the
  // process exits.
  static auto* served = new std::multimap<const QELBaseUnknown*, QELSpecObjectExt*>;
  return *served;
}

void Forget(QELSpecObjectExt* extension) {
  // Removes every entry of the extension, whatever feature it served.
  std::erase_if(Served(), [extension](const auto& entry) { return entry.second == extension; });
}

}  // namespace

QELSpecObjectExt::~QELSpecObjectExt() { Forget(this); }

// Rebinding moves the extension: its old entry goes before the new one is added, keyed by the
// implementation so that any interface of the feature finds it. Binding to null or to itself
// leaves it unlisted.
void QELSpecObjectExt::SetImpl(QELBaseUnknown* implementation) {
  QELEventSubscriber::SetImpl(implementation);
  Forget(this);
  if (implementation && implementation != this) Served().emplace(implementation->GetImpl(), this);
}

std::vector<QELSpecObjectExt*> QELSpecObjectExt::ExtensionsOf(QELBaseUnknown* feature,
                                                              const IID& iid) {
  std::vector<QELSpecObjectExt*> extensions;
  void* asked = nullptr;
  // The feature must answer iid; the reference the query added is released at once, since only the
  // answer matters.
  if (!feature || FAILED(feature->QueryInterface(iid, &asked)) || !asked) return extensions;
  static_cast<QELBaseUnknown*>(asked)->Release();
  // Raw pointers, valid while the extensions live; within one feature, the multimap keeps
  // insertion order.
  auto [first, last] = Served().equal_range(feature->GetImpl());
  for (auto it = first; it != last; ++it) extensions.push_back(it->second);
  return extensions;
}

// Null when the implementation is not a QELSpecObject, as before SetImpl; the forwarding methods
// then return their defaults.
QELSpecObject* QELSpecObjectExt::Feature() const { return QELSpecObject::FromObject(GetImpl()); }

QELUnicodeString QELSpecObjectExt::GetType() {
  return Feature() ? Feature()->GetType() : QELUnicodeString();
}
QELUnicodeString QELSpecObjectExt::GetName() {
  return Feature() ? Feature()->GetName() : QELUnicodeString();
}
void QELSpecObjectExt::SetName(const QELUnicodeString& name) {
  if (Feature()) Feature()->SetName(name);
}
QELISpecObject* QELSpecObjectExt::GetFather() {
  return Feature() ? Feature()->GetFather() : nullptr;
}
QELIContainer* QELSpecObjectExt::GetFeatContainer() {
  return Feature() ? Feature()->GetFeatContainer() : nullptr;
}
QELISpecObject* QELSpecObjectExt::Instanciate(const QELUnicodeString& name,
                                              QELBaseUnknown* container, int flag) {
  return Feature() ? Feature()->Instanciate(name, container, flag) : nullptr;
}
QELISpecObject* QELSpecObjectExt::GetStartUp() {
  return Feature() ? Feature()->GetStartUp() : nullptr;
}
int QELSpecObjectExt::IsStartUp() { return Feature() ? Feature()->IsStartUp() : 0; }
int QELSpecObjectExt::IsUpToDate() { return Feature() ? Feature()->IsUpToDate() : 0; }
void QELSpecObjectExt::SetUpToDate(int upToDate) {
  if (Feature()) Feature()->SetUpToDate(upToDate);
}
int QELSpecObjectExt::GetStamp() { return Feature() ? Feature()->GetStamp() : 0; }
void QELSpecObjectExt::Update() {
  if (Feature()) Feature()->Update();
}

void QELSpecObjectExt::MarkForRebuild() { SetUpToDate(0); }

// A feature already up to date is not rebuilt; either way the feature's own Update runs afterwards
// if it still exists. Returns BuildFeature's result, or 0.
int QELSpecObjectExt::Update(QELBaseUnknown* /*domain*/) {
  if (!Feature()) return 0;
  int result = IsUpToDate() ? 0 : BuildFeature();
  // The build may have lost the feature (an extension removed with it).
  if (Feature()) Feature()->Update();
  return result;
}

// The base build does nothing and reports 0.
int QELSpecObjectExt::BuildFeature() { return 0; }

HRESULT QELSpecObjectExt::Remove(QELISpecObject* child) { return RemoveComponent(child); }

HRESULT QELSpecObjectExt::RemoveComponent(QELISpecObject* child) {
  return Feature() ? Feature()->Remove(child) : E_FAIL;
}

void QELSpecObjectExt::remove(int mode) {
  if (QELSpecObject* feature = Feature()) feature->remove(mode);
}

// Through RemoveTold the feature skips its own deletion notification.
void QELSpecObjectExt::RemoveToldFeature(int mode) {
  if (QELSpecObject* feature = Feature()) feature->RemoveTold(mode);
}

// Position 0 asks a single value whether it is set and a list whether it has any element.
int QELSpecObjectExt::HasValue(const char* attribute) {
  Key key(Feature(), attribute);
  return key ? Feature()->HasValue(key.get(), 0) : 0;
}

int QELSpecObjectExt::GetInteger(const char* attribute) {
  Key key(Feature(), attribute);
  return key ? Feature()->GetInteger(key.get(), 0) : 0;
}

void QELSpecObjectExt::SetInteger(const char* attribute, int value) {
  Key key(Feature(), attribute);
  if (key) Feature()->SetInteger(key.get(), value, 0);
}

// On a list, position 0 empties the whole list.
void QELSpecObjectExt::Unset(const char* attribute) {
  Key key(Feature(), attribute);
  if (key) Feature()->UnsetValue(key.get(), 0);
}

double QELSpecObjectExt::GetDouble(const char* attribute) {
  Key key(Feature(), attribute);
  return key ? Feature()->GetDouble(key.get(), 0) : 0.0;
}

void QELSpecObjectExt::SetDouble(const char* attribute, double value) {
  Key key(Feature(), attribute);
  if (key) Feature()->SetDouble(key.get(), value, 0);
}

QELUnicodeString QELSpecObjectExt::GetString(const char* attribute) {
  Key key(Feature(), attribute);
  return key ? Feature()->GetString(key.get(), 0) : QELUnicodeString();
}

void QELSpecObjectExt::SetString(const char* attribute, const QELUnicodeString& value) {
  Key key(Feature(), attribute);
  // The stored value is rebuilt from the ConvertToChar form of the given string.
  if (key) Feature()->SetString(key.get(), QELUnicodeString(value.ConvertToChar()), 0);
}

int QELSpecObjectExt::ListSize(const char* attribute) {
  Key key(Feature(), attribute);
  return key ? Feature()->GetListSize(key.get()) : 0;
}

// List positions are 1-based; an unset or missing value gives an empty handle, and the handle
// adopts the reference GetSpecObject returned.
QELISpecObject_var QELSpecObjectExt::GetFeature(const char* attribute, int position) {
  Key key(Feature(), attribute);
  if (!key || !Feature()->HasValue(key.get(), position)) return {};
  return QELISpecObject_var(Feature()->GetSpecObject(key.get(), position), QELAdopt);
}

// Position 0 appends to a list; on a single-valued key it replaces the value.
HRESULT QELSpecObjectExt::AppendFeature(const char* attribute, QELBaseUnknown* feature) {
  Key key(Feature(), attribute);
  QELSpecObject* value = FeatureOf(feature);
  if (!key || !value) return E_INVALIDARG;
  QELISpecObject_var asFeature(value);
  return Feature()->SetSpecObject(key.get(), asFeature, 0);
}

// A null feature unsets the value; an object the handle cannot view as QELISpecObject is refused.
HRESULT QELSpecObjectExt::SetFeature(const char* attribute, QELBaseUnknown* feature) {
  Key key(Feature(), attribute);
  if (!key) return E_INVALIDARG;
  if (!feature) return Feature()->UnsetValue(key.get(), 0);
  QELISpecObject_var asFeature(feature);
  if (!asFeature) return E_INVALIDARG;
  return Feature()->SetSpecObject(key.get(), asFeature, 0);
}

HRESULT QELSpecObjectExt::RemoveAt(const char* attribute, int position) {
  Key key(Feature(), attribute);
  return key ? Feature()->RemoveValue(key.get(), position) : E_INVALIDARG;
}

// Linear scan using IsEqual; returns the 1-based position of the first match, or 0 when there is
// none.
int QELSpecObjectExt::PositionOf(const char* attribute, QELBaseUnknown* object) {
  if (!object) return 0;
  int size = ListSize(attribute);
  for (int i = 1; i <= size; ++i) {
    QELISpecObject_var element = GetFeature(attribute, i);
    if (element && element->IsEqual(object)) return i;
  }
  return 0;
}

// Adopts the reference GetExternalObject returns; a document link is resolved on this first read.
QELBaseUnknown_var QELSpecObjectExt::GetExternal(const char* attribute, int position) {
  Key key(Feature(), attribute);
  if (!key || !Feature()->HasValue(key.get(), position)) return {};
  return QELBaseUnknown_var(Feature()->GetExternalObject(key.get(), position), QELAdopt);
}

// A null object is refused here, so unsetting goes through Unset.
HRESULT QELSpecObjectExt::SetExternal(const char* attribute, QELBaseUnknown* object, int position) {
  Key key(Feature(), attribute);
  if (!key || !object) return E_INVALIDARG;
  return Feature()->SetExternalObject(key.get(), object, position);
}
