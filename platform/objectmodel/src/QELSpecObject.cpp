// Features: keyed attributes, instantiation, components and removal.
#include "QELSpecObject.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "LifeCycleObject.h"
#include "QELCallbackManager.h"
#include "QELContainer.h"
#include "QELDocumentLink.h"
#include "QELDictionary.h"
#include "QELIContainer.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELNotification.h"
#include "QELSpecChanges.h"
#include "QELWskParm.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QELILinkableObject.h"
#include "TIE_QELIDescendants.h"
#include "TIE_QELIModelEvents.h"
#include "TIE_QELISpecAttrAccess.h"
#include "TIE_QELISpecAttrKey.h"
#include "TIE_QELISpecObject.h"

// Implements spec features: objects of a late type that hold named, typed attributes, can be
// instantiated from a start-up feature into a container, own component features and are removed
// together with them. Each feature keeps a vector of Attribute records, each pairing a shared key
// with its values; a single-valued attribute holds one slot that may be unset, while a list grows
// from empty. The typed getters and setters go through Read and Write, which check the key's kind
// with Fits; Write calls Store and then Modified, which takes a fresh stamp and publishes a modify
// notification. Ownership of components runs through _father: Store sets it, Drop and Detach undo
// it, and remove cascades to owned components before leaving the father and the container.
QEL_IMPLEMENT_CLASS(QELSpecAttrKey, QELBaseUnknown, Implementation, "SpecsModeler")
QEL_IMPLEMENT_CLASS(QELSpecObject, QELBaseUnknown, Implementation, "SpecsModeler")

QEL_TIE(QELISpecAttrKey, QELSpecAttrKey, 6);
// QELSpecObject is reached through the feature, attribute access, linkable, life-cycle,
// model-event and descendants interfaces; QueryInterface below tries the late type before these.
QEL_TIE(QELISpecObject, QELSpecObject, 6);
QEL_TIE(QELISpecAttrAccess, QELSpecObject, 6);
QEL_TIE(QELILinkableObject, QELSpecObject, 6);
QEL_TIE(LifeCycleObject, QELSpecObject, 6);
QEL_TIE(QELIModelEvents, QELSpecObject, 6);
QEL_TIE(QELIDescendants, QELSpecObject, 6);

namespace {

// Storage family of an attribute kind; Nothing marks any kind not listed in StoredAs, which
// includes List and None, as unable to hold a value.
enum class Stored { Integer, Real, Text, Object, Nothing };

// Integer, Boolean and Octet share int storage, so a Boolean key is read and written with the
// integer accessors; the three object kinds share one handle storage.
Stored StoredAs(QELAttrKind kind) {
  switch (kind) {
    case QELAttrKind::Integer:
    case QELAttrKind::Boolean:
    case QELAttrKind::Octet:
      return Stored::Integer;
    case QELAttrKind::Real:
      return Stored::Real;
    case QELAttrKind::String:
      return Stored::Text;
    case QELAttrKind::SpecObject:
    case QELAttrKind::Component:
    case QELAttrKind::External:
      return Stored::Object;
    default:
      return Stored::Nothing;
  }
}

// A list needs a storable element kind that is not itself a list; a non-list needs element kind
// None and a storable kind of its own. For example (List, Real) and (String, None) pass, while
// (List, List) and (Real, String) fail.
bool KindsAccepted(QELAttrKind kind, QELAttrKind elementKind) {
  if (kind == QELAttrKind::List)
    return elementKind != QELAttrKind::List && StoredAs(elementKind) != Stored::Nothing;
  return elementKind == QELAttrKind::None && StoredAs(kind) != Stored::Nothing;
}

// Whether a getter or setter of one family fits the key's kind of value.
bool Fits(QELAttrKind valueKind, QELAttrKind asked) {
  // Asking for SpecObject also accepts Component keys, so owned features read and write through
  // the SpecObject accessors; any other request only needs the same storage family, so GetInteger
  // works on a Boolean key and the External getter works on any object kind.
  if (asked == QELAttrKind::SpecObject)
    return valueKind == QELAttrKind::SpecObject || valueKind == QELAttrKind::Component;
  return StoredAs(valueKind) == StoredAs(asked) && StoredAs(asked) != Stored::Nothing;
}

// Returns the interface with the reference QueryInterface added, which the caller must release, or
// null for a null object or a failed query.
template <class T>
T* Ask(QELBaseUnknown* object) {
  void* out = nullptr;
  if (!object || FAILED(object->QueryInterface(T::ClassId(), &out))) return nullptr;
  return static_cast<T*>(out);
}

// A subscriber may raise while the notification is dispatched: the handle lets go of
// the notification either way.
void Send(QELSpecObject* publisher, QELNotification* notification) {
  QELBaseUnknown_var held(notification, QELAdopt);
  publisher->Dispatch(notification);
}

}  // namespace

// ---------------------------------------------------------------------------- keys

QELSpecAttrKey::QELSpecAttrKey(const char* name, QELAttrKind kind, QELAttrKind elementKind)
    : _name(name ? name : ""), _kind(kind), _elementKind(elementKind) {}

// Goes through GetImpl so that any interface pointer on a key resolves to its implementation; the
// meta-object check limits the static_cast to real QELSpecAttrKey objects.
QELSpecAttrKey* QELSpecAttrKey::FromObject(const QELBaseUnknown* object) {
  QELBaseUnknown* impl = object ? object->GetImpl() : nullptr;
  if (!impl || !impl->GetMetaObject()->IsAKindOf("QELSpecAttrKey")) return nullptr;
  return static_cast<QELSpecAttrKey*>(impl);
}

// ------------------------------------------------------------------------ features

QELSpecObject::QELSpecObject(const char* type, const QELUnicodeString& name,
                             QELSpecObject* startUp, QELContainer* container)
    : _type(type ? type : ""), _name(name), _startUp(startUp), _container(container) {
  // An instance holds a reference on its start-up, released in the destructor, and shares its key
  // objects, so Find matches them by identity across the start-up and all its instances.
  if (_startUp) {
    _startUp->AddRef();
    // The start-up's keys are shared; the values start unset.
    for (const Attribute& a : _startUp->_attributes) Add(a.key);
  }
  // A container that refuses the feature leaves it without container, and GetDocument then returns
  // null; only a feature made from a start-up and accepted by a container is recorded as created.
  if (_container && FAILED(_container->AddMember(this))) _container = nullptr;
  if (_startUp && _container) QELSpecChanges::Created(this);
}

QELSpecObject::~QELSpecObject() {
  // Normally removed before: a feature that never was leaves no component pointing back.
  for (Attribute& a : _attributes)
    if (a.key->ValueKind() == QELAttrKind::Component)
      for (Value& v : a.values)
        if (auto* h = std::get_if<QELBaseUnknown_var>(&v))
          if (QELSpecObject* c = FromObject(*h); c && c->_father == this) c->_father = nullptr;
  _attributes.clear();
  if (_startUp) _startUp->Release();
  // The hub and the parameter registry are keyed by this pointer, so their entries are dropped
  // before the address can be reused.
  QELModelEventsHub::Forget(this);
  QELWskParm::ForgetOwner(this);
}

QELSpecObject* QELSpecObject::FromObject(const QELBaseUnknown* object) {
  QELBaseUnknown* impl = object ? object->GetImpl() : nullptr;
  if (!impl || !impl->GetMetaObject()->IsAKindOf("QELSpecObject")) return nullptr;
  return static_cast<QELSpecObject*>(impl);
}

// The late type's interfaces come first; the base class answers only when the late type has none
// for iid, so the late type can override a base interface.
HRESULT QELSpecObject::QueryInterface(const IID& iid, void** out) {
  HRESULT hr = QueryByLateType(_type.c_str(), iid, out);
  if (hr == E_NOINTERFACE) hr = QELBaseUnknown::QueryInterface(iid, out);
  return hr;
}

// Walks _type and its super types from the dictionary, so a type whose super type is named X
// answers 1 for both; the guard stops after 64 steps so a cyclic chain cannot loop, and the base
// class check runs last.
int QELSpecObject::IsAKindOf(const char* name) const {
  if (!name) return 0;
  int guard = 0;
  for (const char* t = _type.c_str(); t && *t && guard < 64; t = QELDictionary::GetSuperType(t), ++guard)
    if (std::strcmp(t, name) == 0) return 1;
  return QELBaseUnknown::IsAKindOf(name);
}

// These three return a referenced interface, or null when the link is not set.
QELISpecObject* QELSpecObject::GetFather() { return Ask<QELISpecObject>(_father); }

QELIContainer* QELSpecObject::GetFeatContainer() { return Ask<QELIContainer>(_container); }

QELISpecObject* QELSpecObject::GetStartUp() { return Ask<QELISpecObject>(_startUp); }

// The unnamed int is ignored. An instance of an instance is made from the first start-up, so the
// whole chain shares its keys; a null name lets the container choose the next name for the type.
QELISpecObject* QELSpecObject::Instanciate(const QELUnicodeString& name, QELBaseUnknown* container,
                                           int) {
  QELContainer* target = QELContainer::FromObject(container);
  if (!target || target->IsRemoved() || _removed) return nullptr;
  QELSpecObject* startUp = _startUp ? _startUp : this;
  QELUnicodeString given = name.IsNull() ? target->NextFeatureName(_type) : name;
  // The new feature starts with one reference, which Announce gives up in favour of the
  // container's.
  auto* feature = new QELSpecObject(_type.c_str(), given, startUp, target);
  return Announce(feature, target);
}

// The interface reference is taken before the creation reference is released, so the caller's
// answer keeps the feature alive; then the container publishes the creation.
QELISpecObject* QELSpecObject::Announce(QELSpecObject* made, QELContainer* container) {
  QELISpecObject* answer = Ask<QELISpecObject>(made);
  made->Release();  // the container holds it
  QELNotification* created = new QELCreate(made, container);
  container->Dispatch(created);
  created->Release();
  return answer;
}

// The new container accepts the feature before the old one drops it, so a refusal leaves the
// feature where it was; moving to the current container changes nothing.
HRESULT QELSpecObject::MoveToContainer(QELContainer* target) {
  if (!target || target->IsRemoved() || _removed) return E_INVALIDARG;
  if (target == _container) return S_OK;
  if (FAILED(target->AddMember(this))) return E_FAIL;
  if (_container) _container->RemoveMember(this);
  _container = target;
  return S_OK;
}

// Only a component whose _father is this feature can be removed here; mode 0 makes the child
// publish its own deletion.
HRESULT QELSpecObject::Remove(QELISpecObject* component) {
  QELSpecObject* child = FromObject(component);
  if (!child) return E_INVALIDARG;
  if (child->_father != this) return E_FAIL;
  child->remove(0);
  return S_OK;
}

QELDocument* QELSpecObject::GetDocument() { return _container ? _container->GetDocument() : nullptr; }

// Unlike GetFeatContainer, this returns the implementation itself with an added reference for the
// caller to release.
QELBaseUnknown* QELSpecObject::GetContainer() {
  if (!_container) return nullptr;
  _container->AddRef();
  return _container;
}

// Once _removed is set, later calls return at once.
void QELSpecObject::remove(int mode) {
  if (_removed) return;
  // Leaving the container must not end this call; the handle also lets go when a
  // subscriber of the deletion raises and the removal stops there.
  QELBaseUnknown_var keepAlive(static_cast<QELBaseUnknown*>(this));
  // Mode 0 publishes the deletion unless RemoveTold is running; a component dropped while its
  // father is being removed gets mode 1 from Drop and sends no deletion of its own.
  if (mode == 0 && !_told) Send(this, new QELDelete(this));
  QELSpecChanges::Removing(this);
  // Set before any value is dropped, so Write, UnsetValue, AddAttribute and the others refuse
  // changes during the cascade.
  _removed = true;
  // Components go with their father; references and externals are let go.
  std::vector<Attribute> attributes;
  // With the attributes swapped out, a Detach reaching this feature during the cascade finds
  // nothing to change.
  attributes.swap(_attributes);
  for (Attribute& a : attributes)
    for (Value& v : a.values) Drop(a, v);
  attributes.clear();
  // _father is cleared before Detach, as Drop and Store also do, so no later path treats this
  // feature as owned.
  if (QELSpecObject* father = _father) {
    _father = nullptr;
    father->Detach(this);
  }
  QELModelEventsHub::Forget(this);
  // A removed feature lets go of its extensions: one holding handles back on it
  // would otherwise keep both alive.
  QELDictionary::ReleaseExtensions(this);
  // The container leaves last; RemoveMember may release the container's reference, which keepAlive
  // covers until this call ends.
  if (QELContainer* container = _container) {
    _container = nullptr;
    container->RemoveMember(this);
  }
}

void QELSpecObject::RemoveTold(int mode) {
  // Through the virtual removal, so that a feature's own removal still runs; the flag
  // is put back on a feature the removal may have let go of, hence the reference.
  QELBaseUnknown_var keepAlive(static_cast<QELBaseUnknown*>(this));
  // Sets _told for the whole of remove and clears it on every exit, an exception included, so
  // remove skips its own deletion notification.
  struct Told {
    bool& flag;
    explicit Told(bool& f) : flag(f) { flag = true; }
    ~Told() { flag = false; }
  } told(_told);
  remove(mode);
}

// Notifications and connections live in QELModelEventsHub, keyed by this feature, which both
// remove and the destructor ask to forget it.
HRESULT QELSpecObject::Dispatch(QELNotification* notification) {
  return QELModelEventsHub::Dispatch(this, notification);
}

HRESULT QELSpecObject::ConnectTo(QELBaseUnknown* child) {
  return QELModelEventsHub::Connect(this, child);
}

HRESULT QELSpecObject::DeconnectFrom(QELBaseUnknown* child) {
  return QELModelEventsHub::Deconnect(this, child);
}

// ------------------------------------------------------------------- attributes

QELSpecObject::Attribute* QELSpecObject::FindByName(const std::string& name) {
  // Linear search; names stay unique within a feature because AddAttribute and CopyDataFrom never
  // add a second attribute under a used name.
  for (Attribute& a : _attributes)
    if (a.key->Name() == name) return &a;
  return nullptr;
}

QELSpecObject::Attribute* QELSpecObject::Find(QELISpecAttrKey* key) {
  QELSpecAttrKey* k = QELSpecAttrKey::FromObject(key);
  // A null or foreign key object finds nothing, so each accessor then fails or returns its
  // default.
  if (!k) return nullptr;
  for (Attribute& a : _attributes)
    if (a.key == k) return &a;
  // A key of another feature's own attribute fits an attribute of the same name and kinds.
  Attribute* a = FindByName(k->Name());
  return a && a->key->GetKind() == k->GetKind() && a->key->GetElementKind() == k->GetElementKind()
             ? a
             : nullptr;
}

// The handle holds the attribute's own reference on the key, and the raw pointer is what Find
// compares. A list starts empty; a single value starts as one unset slot at index 0. The returned
// reference is only good until the next Add, which may reallocate the vector.
QELSpecObject::Attribute& QELSpecObject::Add(QELSpecAttrKey* key) {
  Attribute a{QELBaseUnknown_var(key), key, {}};
  if (!key->IsList()) a.values.emplace_back();
  _attributes.push_back(std::move(a));
  return _attributes.back();
}

// Returns a key reference the caller must release, as the Key holder in the extension does.
QELISpecAttrKey* QELSpecObject::GetAttrKey(const char* name) {
  Attribute* a = name ? FindByName(name) : nullptr;
  return a ? Ask<QELISpecAttrKey>(a->key) : nullptr;
}

QELISpecAttrKey* QELSpecObject::AddAttribute(const char* name, QELAttrKind kind,
                                             QELAttrKind elementKind) {
  // Null or empty names, removed features and kind pairs refused by KindsAccepted get null.
  if (!name || !*name || _removed || !KindsAccepted(kind, elementKind)) return nullptr;
  // Asking again for a used name returns the existing key when the kinds match; other kinds get
  // null rather than a second attribute.
  if (Attribute* a = FindByName(name)) {
    bool same = a->key->GetKind() == kind && a->key->GetElementKind() == elementKind;
    return same ? Ask<QELISpecAttrKey>(a->key) : nullptr;
  }
  auto* key = new QELSpecAttrKey(name, kind, elementKind);
  Add(key);
  // The attribute's handle now keeps the key alive, so the creation reference is dropped and the
  // caller gets a fresh interface reference.
  key->Release();
  return Ask<QELISpecAttrKey>(key);
}

// List positions are 1-based and a single value accepts 0 or 1. A list of three reads positions 1
// to 3, while 0 or 4 gives null, which the typed getters turn into 0, 0.0 or an empty value.
const QELSpecObject::Value* QELSpecObject::Read(QELISpecAttrKey* key, int position,
                                                QELAttrKind kind) {
  Attribute* a = Find(key);
  if (!a || !Fits(a->key->ValueKind(), kind)) return nullptr;
  if (!a->key->IsList()) return position == 0 || position == 1 ? &a->values[0] : nullptr;
  if (position < 1 || position > static_cast<int>(a->values.size())) return nullptr;
  return &a->values[position - 1];
}

// For a single value at 0 or 1, answers whether its slot is set; for a list, position 0 asks
// whether it has any element and position n whether element n exists and is set.
int QELSpecObject::HasValue(QELISpecAttrKey* key, int position) {
  Attribute* a = Find(key);
  if (!a) return 0;
  int size = static_cast<int>(a->values.size());
  if (a->key->IsList() && position == 0) return size > 0 ? 1 : 0;
  if (!a->key->IsList() && position != 0 && position != 1) return 0;
  int index = a->key->IsList() ? position - 1 : 0;
  if (index < 0 || index >= size) return 0;
  return std::holds_alternative<std::monostate>(a->values[index]) ? 0 : 1;
}

// A single value counts as a list of one when set and of none when unset.
int QELSpecObject::GetListSize(QELISpecAttrKey* key) {
  Attribute* a = Find(key);
  if (!a) return 0;
  if (a->key->IsList()) return static_cast<int>(a->values.size());
  return std::holds_alternative<std::monostate>(a->values[0]) ? 0 : 1;
}

// Position 0 of a list empties the whole list; position n unsets element n in place, keeping the
// size. A single value takes 0 or 1.
HRESULT QELSpecObject::UnsetValue(QELISpecAttrKey* key, int position) {
  Attribute* a = Find(key);
  if (!a || _removed) return E_INVALIDARG;
  int size = static_cast<int>(a->values.size());
  bool list = a->key->IsList();
  if (list ? position < 0 || position > size : position != 0 && position != 1) return E_INVALIDARG;
  // The change is recorded before any value moves, as in RemoveValue and Write.
  QELSpecChanges::AttributeChanging(this, *a);
  std::vector<Value> gone;
  if (list && position == 0)
    gone.swap(a->values);
  else
    gone.push_back(std::exchange(a->values[list ? position - 1 : 0], Value{}));
  // Drop uses the Attribute only for its key kind, so a copy without values is enough; the values
  // are already moved out before Drop may remove a component feature.
  const Attribute copy{a->holder, a->key, {}};
  for (Value& v : gone) Drop(copy, v);
  Modified();
  return S_OK;
}

HRESULT QELSpecObject::RemoveValue(QELISpecAttrKey* key, int position) {
  Attribute* a = Find(key);
  if (!a || _removed) return E_INVALIDARG;
  // On a single value, removing means unsetting.
  if (!a->key->IsList()) return UnsetValue(key, position);
  int size = static_cast<int>(a->values.size());
  if (position < 1 || position > size) return E_INVALIDARG;
  QELSpecChanges::AttributeChanging(this, *a);
  // Unlike UnsetValue, the element is erased, so later elements move down one position.
  Value gone = std::move(a->values[position - 1]);
  a->values.erase(a->values.begin() + (position - 1));
  const Attribute copy{a->holder, a->key, {}};
  Drop(copy, gone);
  Modified();
  return S_OK;
}

// Each typed setter with a value ends here: the key must fit the setter's family, the change is
// recorded, and Modified runs only if Store succeeded.
HRESULT QELSpecObject::Write(QELISpecAttrKey* key, Value value, int position, QELAttrKind kind,
                             bool insert) {
  Attribute* a = Find(key);
  if (!a || _removed || !Fits(a->key->ValueKind(), kind)) return E_INVALIDARG;
  QELSpecChanges::AttributeChanging(this, *a);
  HRESULT hr = Store(*a, std::move(value), position, insert);
  if (SUCCEEDED(hr)) Modified();
  return hr;
}

// A single value takes position 0 or 1 and no insert; a list takes 0 to append or 1 to size+1.
// With size 2, position 0 or 3 appends at index 2, while position 1 with insert puts the value
// first and without insert replaces the first element.
HRESULT QELSpecObject::Store(Attribute& a, Value value, int position, bool insert) {
  int size = static_cast<int>(a.values.size());
  bool list = a.key->IsList();
  if (!list && (insert || (position != 0 && position != 1))) return E_INVALIDARG;
  if (list && (position < 0 || position > size + 1)) return E_INVALIDARG;
  QELAttrKind valueKind = a.key->ValueKind();
  QELSpecObject* component = nullptr;
  // Only Component keys own their value, so only they check and set _father.
  if (valueKind == QELAttrKind::Component) {
    if (auto* handle = std::get_if<QELBaseUnknown_var>(&value)) component = FromObject(*handle);
    // A feature cannot own itself or one of its owners.
    if (component && (component->_removed || component->IsAncestorOrSelf(this))) return E_INVALIDARG;
  }
  Value old;
  int index = list ? (position == 0 ? size : position - 1) : 0;
  if (component) {
    // Same value at the same place: nothing changes.
    if (index < size) {
      auto* there = std::get_if<QELBaseUnknown_var>(&a.values[index]);
      if (there && static_cast<QELBaseUnknown*>(*there) == component && !insert) return S_OK;
    }
    // A component moving from another father (or another place here) leaves it first.
    if (QELSpecObject* previous = component->_father) {
      component->_father = nullptr;
      previous->Detach(component);
      // Detach may have erased the component from this very list; storing the last of three again
      // at position 4 finds size 2 afterwards, clamps the index to 2 and appends.
      size = static_cast<int>(a.values.size());
      if (index > size) index = size;
    }
    component->_father = this;
  }
  if (!list) {
    old = std::exchange(a.values[0], std::move(value));
  } else if (insert || index >= size) {
    a.values.insert(a.values.begin() + index, std::move(value));
  } else {
    old = std::exchange(a.values[index], std::move(value));
  }
  // The old value is dropped only once the slot holds the new one; an unset old value is just
  // reset, while a replaced component owned here is removed.
  Drop(a, old);
  return S_OK;
}

// Only a Component value that still names this feature as father is removed; references, externals
// and components that moved elsewhere are just released. During this feature's own removal the
// component gets mode 1, so it sends no deletion of its own.
void QELSpecObject::Drop(const Attribute& a, Value& value) {
  auto* handle = std::get_if<QELBaseUnknown_var>(&value);
  if (!handle || a.key->ValueKind() != QELAttrKind::Component) {
    value = Value{};
    return;
  }
  QELSpecObject* component = FromObject(*handle);
  if (component && component->_father == this) {
    component->_father = nullptr;
    component->remove(_removed ? 1 : 0);
  }
  value = Value{};
}

// Empties the first slot holding the component: a list loses the element, a single value becomes
// unset. It leaves _father alone, which callers clear.
void QELSpecObject::Detach(QELSpecObject* component) {
  for (Attribute& a : _attributes) {
    if (a.key->ValueKind() != QELAttrKind::Component) continue;
    for (size_t i = 0; i < a.values.size(); ++i) {
      auto* handle = std::get_if<QELBaseUnknown_var>(&a.values[i]);
      if (!handle || static_cast<QELBaseUnknown*>(*handle) != component) continue;
      QELSpecChanges::AttributeChanging(this, a);
      Value gone = std::move(a.values[i]);
      if (a.key->IsList())
        a.values.erase(a.values.begin() + static_cast<std::ptrdiff_t>(i));
      else
        a.values[i] = Value{};
      return;  // gone releases the reference here
    }
  }
}

// Walks the father chain up from feature and answers true when this feature is on it. Store uses
// it so that, when A owns B, B cannot take A as a component. The guard bounds the walk at 10000
// steps.
bool QELSpecObject::IsAncestorOrSelf(const QELSpecObject* feature) const {
  int guard = 0;
  for (const QELSpecObject* f = feature; f && guard < 10000; f = f->_father, ++guard)
    if (f == this) return true;
  return false;
}

namespace {

// Starts above 1: callers use 1 for "no feature to compare with".
std::atomic<int>& StampCounter() {
  static std::atomic<int> counter{1};
  return counter;
}

}  // namespace

// Stamps increase across all features of the process; Modified takes a new one per change.
int QELSpecObject::NextStamp() { return ++StampCounter(); }

// Zero or negative stamps are ignored. Restoring 500 while the counter is at 40 raises it to 500,
// so the next NextStamp gives 501; restoring 30 leaves it at 40. compare_exchange_weak reloads
// current when it fails, and the loop ends once the counter is at least the stamp.
void QELSpecObject::RestoreStamp(int stamp) {
  if (stamp <= 0) return;
  _stamp = stamp;
  // Later stamps of the process stay above every stamp read.
  std::atomic<int>& counter = StampCounter();
  int current = counter.load();
  while (current < stamp && !counter.compare_exchange_weak(current, stamp)) {
  }
}

// A subscriber raising from the notification does not undo the change, which is already stored and
// stamped.
void QELSpecObject::Modified() {
  _upToDate = 0;
  _stamp = NextStamp();
  Send(this, new QELModify(this, 1));
}

// Any failure, such as a wrong family, an unset value or a bad position, yields 0, so only
// HasValue tells an unset value from a stored zero.
int QELSpecObject::GetInteger(QELISpecAttrKey* key, int position) {
  const Value* v = Read(key, position, QELAttrKind::Integer);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : 0;
}

HRESULT QELSpecObject::SetInteger(QELISpecAttrKey* key, int value, int position) {
  return Write(key, value, position, QELAttrKind::Integer, false);
}

double QELSpecObject::GetDouble(QELISpecAttrKey* key, int position) {
  const Value* v = Read(key, position, QELAttrKind::Real);
  const double* d = v ? std::get_if<double>(v) : nullptr;
  return d ? *d : 0.0;
}

HRESULT QELSpecObject::SetDouble(QELISpecAttrKey* key, double value, int position) {
  return Write(key, value, position, QELAttrKind::Real, false);
}

QELUnicodeString QELSpecObject::GetString(QELISpecAttrKey* key, int position) {
  const Value* v = Read(key, position, QELAttrKind::String);
  const QELUnicodeString* s = v ? std::get_if<QELUnicodeString>(v) : nullptr;
  return s ? *s : QELUnicodeString();
}

HRESULT QELSpecObject::SetString(QELISpecAttrKey* key, const QELUnicodeString& value, int position) {
  return Write(key, value, position, QELAttrKind::String, false);
}

// Returns a referenced interface or null; through Fits it reads Component keys as well.
QELISpecObject* QELSpecObject::GetSpecObject(QELISpecAttrKey* key, int position) {
  const Value* v = Read(key, position, QELAttrKind::SpecObject);
  const QELBaseUnknown_var* h = v ? std::get_if<QELBaseUnknown_var>(v) : nullptr;
  return h ? Ask<QELISpecObject>(*h) : nullptr;
}

HRESULT QELSpecObject::SetSpecObject(QELISpecAttrKey* key, QELISpecObject* value, int position) {
  if (!value) {
    // Null clears a single value; a list holds features only.
    Attribute* a = Find(key);
    if (!a || a->key->IsList() || !Fits(a->key->ValueKind(), QELAttrKind::SpecObject))
      return E_INVALIDARG;
    return UnsetValue(key, position);
  }
  // Only objects whose implementation is a QELSpecObject can be stored, and the handle takes its
  // own reference on it.
  QELSpecObject* feature = FromObject(value);
  if (!feature) return E_INVALIDARG;
  return Write(key, QELBaseUnknown_var(feature), position, QELAttrKind::SpecObject, false);
}

// Store refuses an insert on a single-valued key.
HRESULT QELSpecObject::InsertSpecObject(QELISpecAttrKey* key, QELISpecObject* value, int position) {
  QELSpecObject* feature = FromObject(value);
  if (!feature) return E_INVALIDARG;
  return Write(key, QELBaseUnknown_var(feature), position, QELAttrKind::SpecObject, true);
}

QELBaseUnknown* QELSpecObject::GetExternalObject(QELISpecAttrKey* key, int position) {
  const Value* v = Read(key, position, QELAttrKind::External);
  const QELBaseUnknown_var* h = v ? std::get_if<QELBaseUnknown_var>(v) : nullptr;
  if (!h || !*h) return nullptr;
  if (QELDocumentLink* link = QELDocumentLink::FromObject(*h)) {
    // A link read from a file resolves on first read; Resolve raises when it cannot,
    // and the link stays as read.
    QELBaseUnknown_var object(link->Resolve(), QELAdopt);
    *const_cast<QELBaseUnknown_var*>(h) = object;
    // The caller gets its own reference, which the extension's adopting handle releases.
    object->AddRef();
    return object;
  }
  QELBaseUnknown* object = *h;
  object->AddRef();
  return object;
}

// A null value unsets a single External key only and a list refuses it; unlike SetSpecObject, any
// object can be stored, with no feature check.
HRESULT QELSpecObject::SetExternalObject(QELISpecAttrKey* key, QELBaseUnknown* value, int position) {
  if (!value) {
    Attribute* a = Find(key);
    if (!a || a->key->IsList() || a->key->ValueKind() != QELAttrKind::External) return E_INVALIDARG;
    return UnsetValue(key, position);
  }
  return Write(key, QELBaseUnknown_var(value), position, QELAttrKind::External, false);
}

// Scans the features the container lists for attributes holding this feature, optionally only the
// one named attrName; each match yields the owner, as interfaceName when one is given, with the
// attribute name. An owner holding this feature in two attributes appears twice.
std::vector<QELSpecObject::AttrLink> QELSpecObject::InverseAttrLink(const char* interfaceName,
                                                                    const char* attrName) {
  std::vector<AttrLink> links;
  if (!_container) return links;
  QELListValQELBaseUnknown_var members;
  _container->ListMembersHere("QELISpecObject", members);
  const std::string wanted = attrName ? attrName : "";
  for (int i = 1; i <= members.Size(); ++i) {
    QELSpecObject* owner = FromObject(members[i]);
    if (!owner || owner == this) continue;
    for (const Attribute& a : owner->_attributes) {
      if (!wanted.empty() && a.key->Name() != wanted) continue;
      const bool holds = std::any_of(a.values.begin(), a.values.end(), [this](const Value& v) {
        const auto* handle = std::get_if<QELBaseUnknown_var>(&v);
        return handle && FromObject(*handle) == this;
      });
      if (!holds) continue;
      void* asked = nullptr;
      if (interfaceName && *interfaceName) {
        // Owners without the asked interface are skipped; the adopting handle keeps the reference
        // that QueryInterface or AddRef took.
        if (FAILED(owner->QueryInterface(interfaceName, &asked)) || !asked) continue;
      } else {
        owner->AddRef();
        asked = owner;
      }
      links.push_back({QELBaseUnknown_var(static_cast<QELBaseUnknown*>(asked), QELAdopt), a.key->Name()});
    }
  }
  return links;
}

void QELSpecObject::ListChildren(const char* interfaceName, bool deep,
                                 QELListValQELBaseUnknown_var& children) {
  // A copy of the handles: a child's QueryInterface may not change this feature, but
  // the walk must not depend on it.
  std::vector<QELBaseUnknown_var> components;
  for (const Attribute& a : _attributes) {
    if (a.key->ValueKind() != QELAttrKind::Component) continue;
    for (const Value& v : a.values)
      if (const auto* handle = std::get_if<QELBaseUnknown_var>(&v); handle && *handle)
        components.push_back(*handle);
  }
  for (const QELBaseUnknown_var& handle : components) {
    QELSpecObject* child = FromObject(handle);
    // Only components that still name this feature as father count, so a handle to a component
    // owned elsewhere is skipped.
    if (!child || child->_father != this) continue;
    void* asked = nullptr;
    if (interfaceName && *interfaceName) {
      if (SUCCEEDED(child->QueryInterface(interfaceName, &asked)) && asked)
        children.Append(QELBaseUnknown_var(static_cast<QELBaseUnknown*>(asked), QELAdopt));
    } else {
      children.Append(QELBaseUnknown_var(child));
    }
    // Deep listing is depth first, each child before its own children; a child lacking the
    // interface is left out but its descendants are still searched.
    if (deep) child->ListChildren(interfaceName, true, children);
  }
}

HRESULT QELSpecObject::GetDirectChildren(const char* interfaceName,
                                         QELListValQELBaseUnknown_var& children) {
  ListChildren(interfaceName, false, children);
  return S_OK;
}

HRESULT QELSpecObject::GetAllChildren(const char* interfaceName,
                                      QELListValQELBaseUnknown_var& children) {
  ListChildren(interfaceName, true, children);
  return S_OK;
}

// Both plain references and components, including components owned elsewhere; the raw pointers
// carry no reference and last only while the values do.
std::vector<QELSpecObject*> QELSpecObject::FeatureValues() const {
  std::vector<QELSpecObject*> features;
  for (const Attribute& a : _attributes) {
    QELAttrKind kind = a.key->ValueKind();
    if (kind != QELAttrKind::SpecObject && kind != QELAttrKind::Component) continue;
    for (const Value& v : a.values)
      if (const auto* held = std::get_if<QELBaseUnknown_var>(&v))
        if (QELSpecObject* feature = FromObject(*held)) features.push_back(feature);
  }
  return features;
}

// Raw key pointers in attribute order; the attributes' handles keep them alive.
std::vector<QELSpecAttrKey*> QELSpecObject::AttributeKeys() const {
  std::vector<QELSpecAttrKey*> keys;
  for (const Attribute& a : _attributes) keys.push_back(a.key);
  return keys;
}

// Each source attribute lands on the attribute here found by key identity, then by name and kinds,
// or is added with the source's key. A reference is replaced when map gives a feature and kept
// otherwise; a component is copied only when mapped to a distinct, unowned, live feature, and is
// otherwise dropped from a list or unset in a single value. Externals are copied as they are.
HRESULT QELSpecObject::CopyDataFrom(const QELSpecObject& source, const FeatureMap& map) {
  if (&source == this || _removed || source._removed) return E_INVALIDARG;
  for (const Attribute& from : source._attributes) {
    Attribute* to = nullptr;
    for (Attribute& a : _attributes)
      if (a.key == from.key) to = &a;
    if (!to) {
      to = FindByName(from.key->Name());
      if (to && (to->key->GetKind() != from.key->GetKind() ||
                 to->key->GetElementKind() != from.key->GetElementKind()))
        continue;  // an attribute of the same name but another kind: not this one
    }
    if (!to) to = &Add(from.key);
    bool list = from.key->IsList();
    // A list is emptied and refilled, removing components it owned; a single value is replaced
    // through Store.
    if (list) {
      while (!to->values.empty()) {
        Value old = std::move(to->values.back());
        to->values.pop_back();
        Drop(*to, old);
      }
    }
    QELAttrKind kind = from.key->ValueKind();
    for (const Value& value : from.values) {
      Value copy = value;
      if (auto* handle = std::get_if<QELBaseUnknown_var>(&value);
          handle && kind != QELAttrKind::External) {
        QELSpecObject* held = FromObject(*handle);
        QELSpecObject* mapped = held && map ? map(held) : nullptr;
        if (kind == QELAttrKind::Component) {
          // _father is checked before Store sets it, so the first attribute to take a mapped
          // component owns it and later ones skip it.
          if (!mapped || mapped == held || mapped->_father || mapped->_removed) {
            if (list) continue;
            copy = std::monostate{};
          } else {
            copy = QELBaseUnknown_var(mapped);
          }
        } else if (mapped) {
          copy = QELBaseUnknown_var(mapped);
        }
      }
      // An unset single value, or a component that could not be mapped, unsets the target slot and
      // drops what it held.
      if (std::holds_alternative<std::monostate>(copy) && !list) {
        Value old = std::exchange(to->values[0], std::monostate{});
        Drop(*to, old);
        continue;
      }
      // Values Store refuses, such as a component that would own one of its owners, are skipped
      // without failing the copy; no AttributeChanging runs here, and Modified runs once at the
      // end.
      if (FAILED(Store(*to, std::move(copy), list ? 0 : 1, false))) continue;
    }
  }
  Modified();
  return S_OK;
}
