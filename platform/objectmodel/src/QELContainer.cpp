// Containers: members in order, sub-containers, loaded catalogs, removal.
#include "QELContainer.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "LifeCycleObject.h"
#include "QELCallbackManager.h"
#include "QELCatalog.h"
#include "QELDictionary.h"
#include "QELDocument.h"
#include "QELSpecContStream.h"
#include "QELSpecObject.h"
#include "QELWskParm.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QELICatalogManager.h"
#include "TIE_QELICompoundContainer.h"
#include "TIE_QELIContainer.h"
#include "TIE_QELIFactoryOfContainers.h"
#include "TIE_QELILinkableObject.h"
#include "TIE_QELIModelEvents.h"
#include "TIE_QELInit.h"

QEL_IMPLEMENT_CLASS(QELContainer, QELBaseUnknown, Implementation, "ObjectModelerBase")

QEL_TIE(QELIContainer, QELContainer, 6);
QEL_TIE(QELICompoundContainer, QELContainer, 6);
QEL_TIE(QELIFactoryOfContainers, QELContainer, 6);
QEL_TIE(QELICatalogManager, QELContainer, 6);
QEL_TIE(QELILinkableObject, QELContainer, 6);
QEL_TIE(LifeCycleObject, QELContainer, 6);
QEL_TIE(QELInit, QELContainer, 6);
QEL_TIE(QELIModelEvents, QELContainer, 6);

namespace {

// Walks the super-type chain starting at the type itself. The guard stops after 64 steps, so a
// cyclic chain still ends. A null or empty type gives false.
bool ChainHas(const char* type, const char* name) {
  int guard = 0;
  for (const char* t = type; t && *t && guard < 64; t = QELDictionary::GetSuperType(t), ++guard)
    if (std::strcmp(t, name) == 0) return true;
  return false;
}

// A start-up's type as text of the same type: a reader asks once per feature read, so
// the plain comparison stays free of a conversion unless the stored type carries bytes
// beyond ASCII (those are compared as text, as before).
bool SameType(const std::string& stored, const QELUnicodeString& type) {
  // The common case is settled by one byte comparison of the UTF-8 forms.
  if (stored == type.ToUTF8()) return true;
  bool ascii = std::all_of(stored.begin(), stored.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // A stored type that is all ASCII and failed the byte comparison cannot match; only a non-ASCII
  // one is tried again as Unicode text.
  return !ascii && QELUnicodeString(stored) == type;
}

}  // namespace

// Null strings become empty ones; the document and parent pointers are stored as given.
QELContainer::QELContainer(const char* name, const char* type, const char* baseType,
                           QELDocument* document, QELContainer* parent)
    : _name(name ? name : ""),
      _type(type ? type : ""),
      _baseType(baseType ? baseType : ""),
      _document(document),
      _parent(parent) {}

QELContainer::~QELContainer() {
  // Reached only once removed or never placed; what is left is let go here.
  for (QELBaseUnknown* m : _members) m->Release();
  for (QELContainer* c : _catalogs) c->Release();
  QELModelEventsHub::Forget(this);
  QELWskParm::ForgetOwner(this);
}

QELContainer* QELContainer::FromObject(const QELBaseUnknown* object) {
  QELBaseUnknown* impl = object ? object->GetImpl() : nullptr;
  // Null for a null object or for one whose implementation is not a container.
  if (!impl || !impl->GetMetaObject()->IsAKindOf("QELContainer")) return nullptr;
  return static_cast<QELContainer*>(impl);
}

HRESULT QELContainer::QueryInterface(const IID& iid, void** out) {
  // Lookup order: the container's own type; then the base type, only when it is not already in the
  // type's chain (and so already searched); then the base class.
  HRESULT hr = QueryByLateType(_type.c_str(), iid, out);
  if (hr == E_NOINTERFACE && !_baseType.empty() && !ChainHas(_type.c_str(), _baseType.c_str()))
    hr = QueryByLateType(_baseType.c_str(), iid, out);
  if (hr == E_NOINTERFACE) hr = QELBaseUnknown::QueryInterface(iid, out);
  return hr;
}

int QELContainer::IsAKindOf(const char* name) const {
  if (!name) return 0;
  // Either chain counts, so a container created with a base type is also a kind of that base.
  if (ChainHas(_type.c_str(), name) || ChainHas(_baseType.c_str(), name)) return 1;
  return QELBaseUnknown::IsAKindOf(name);
}

HRESULT QELContainer::ListMembersHere(const char* interfaceName,
                                      QELListValQELBaseUnknown_var& members) {
  if (!interfaceName) return E_INVALIDARG;
  QELMetaClass* itf = QELDictionary::FindInterface(interfaceName);
  if (!itf) return E_FAIL;
  // A member answering may change the list (extensions made on demand do not, but
  // nothing forbids it), so the walk goes over a copy.
  std::vector<QELBaseUnknown*> snapshot = _members;
  // Each member that answers is appended with the reference its QueryInterface returned, adopted
  // rather than added.
  for (QELBaseUnknown* m : snapshot) {
    void* answer = nullptr;
    if (SUCCEEDED(m->QueryInterface(itf->GetClassId(), &answer)) && answer)
      members.Append(QELBaseUnknown_var(static_cast<QELBaseUnknown*>(answer), QELAdopt));
  }
  return S_OK;
}

// Depth-first over sub-containers in member order: a sub-container is checked by name before its
// own sub-containers are searched. The container found is returned with an added reference for the
// caller.
QELBaseUnknown* QELContainer::FindContainer(const QELUnicodeString& name) {
  for (QELBaseUnknown* m : _members) {
    QELContainer* sub = FromObject(m);
    if (!sub) continue;
    if (QELUnicodeString(sub->_name) == name) {
      sub->AddRef();
      return sub;
    }
    if (QELBaseUnknown* found = sub->FindContainer(name)) return found;
  }
  return nullptr;
}

HRESULT QELContainer::CreateContainer(const char* name, const char* interfaceName,
                                      const char* baseType, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // A removed container makes no new sub-containers.
  if (!name || !*name || !interfaceName || _removed) return E_INVALIDARG;
  QELMetaClass* itf = QELDictionary::FindInterface(interfaceName);
  if (!itf) return E_INVALIDARG;
  // Extensions of the base type (and of its own base, when it has one) serve the type.
  if (baseType && *baseType && !QELDictionary::GetSuperType(name))
    QELDictionary::SetSuperType(name, baseType);
  // The name serves as both the name and the type, so extensions registered on the name answer for
  // it.
  auto* made = new QELContainer(name, name, baseType, _document, this);
  AddMember(made);
  // From here on, the member list holds the only reference counted in this method.
  made->Release();  // the member list holds it
  HRESULT hr = made->QueryInterface(itf->GetClassId(), out);
  if (FAILED(hr) || !*out) {
    *out = nullptr;
    // remove(1) takes the new container out of this member list, and that releases it.
    made->remove(1);  // not offering what was asked: nothing is left behind
    return E_NOINTERFACE;
  }
  return S_OK;
}

HRESULT QELContainer::LoadCatalog(const char* catalogName, const char* interfaceName, void** out) {
  if (out) *out = nullptr;
  if (!catalogName || _removed) return E_INVALIDARG;
  QELContainer* loaded = nullptr;
  // Each catalog name is loaded once per container; a catalog already loaded is reused.
  for (QELContainer* c : _catalogs)
    if (c->_name == catalogName) loaded = c;
  if (!loaded) {
    const QELCatalogDefinition* definition = nullptr;
    try {
      // Find may throw from a catalog's definers.
      definition = QELCatalogRegistry::Find(catalogName);
    } catch (const std::exception&) {
      definition = nullptr;  // a faulty definition loads nothing
    }
    if (!definition) return E_FAIL;
    // The catalog's start-ups live in a sub-container of type "QELStartUpCont", held in _catalogs
    // rather than among the members.
    loaded = new QELContainer(catalogName, "QELStartUpCont", "", _document, this);
    _catalogs.push_back(loaded);  // takes the creation reference
    for (const QELStartUpDefinition& s : definition->GetStartUps()) {
      auto* startUp = new QELSpecObject(s.GetType().c_str(), QELUnicodeString(s.GetType()),
                                        nullptr, loaded);
      for (const QELAttributeDefinition& a : s.GetAttributes()) {
        // Each attribute key is added to the start-up, and the creation reference is then dropped.
        auto* key = new QELSpecAttrKey(a.name.c_str(), a.kind, a.elementKind);
        startUp->Add(key);
        key->Release();
      }
      startUp->Release();  // the start-up container holds it
    }
  }
  // With a null out, the call only loads the catalog.
  if (!out) return S_OK;
  if (!interfaceName) return E_INVALIDARG;
  return SUCCEEDED(loaded->QueryInterface(interfaceName, out)) && *out ? S_OK : E_NOINTERFACE;
}

HRESULT QELContainer::ListLoadedCatalogs(QELListValQELUnicodeString& names) {
  for (QELContainer* c : _catalogs) names.Append(QELUnicodeString(c->_name));
  return S_OK;
}

// The parent is returned with an added reference for the caller.
QELBaseUnknown* QELContainer::GetContainer() {
  if (!_parent) return nullptr;
  _parent->AddRef();
  return _parent;
}

QELBaseUnknown* QELContainer::GetRootContainer(const char* interfaceName) {
  return _document ? _document->GetRootContainer(interfaceName) : nullptr;
}

// The _removed flag makes a second call do nothing. Order: announce, remove the members from last
// to first, then the catalogs, leave the event hub, release the extensions, detach from the
// parent, drop the document, release the reference added below.
void QELContainer::remove(int mode) {
  if (_removed) return;
  _removed = true;
  AddRef();  // the parent's release below must not end this call
  // Announced before anything goes, so that a subscriber still finds the container whole.
  QELRemoveContainer* announcement = new QELRemoveContainer(this);
  try {
    QELCallbackManager::DispatchCallbacks(this, announcement);
  } catch (...) {
    // A removal is not refused: a subscriber that raises only misses its turn.
  }
  announcement->Release();
  // From the back: a member's own remove may take it out of this list through RemoveMember.
  while (!_members.empty()) {
    QELBaseUnknown* member = _members.back();
    // The extra reference keeps the member alive through its own removal, whatever that releases.
    member->AddRef();
    LifeCycleObject* life = nullptr;
    if (SUCCEEDED(member->QueryInterface(IID_LifeCycleObject, reinterpret_cast<void**>(&life))) &&
        life) {
      life->remove(mode);
      life->Release();
    }
    // An object that could not remove itself is let go all the same.
    if (!_members.empty() && _members.back() == member) {
      // The member is still last, so its removal did not detach it: it is erased here and the
      // list's reference dropped.
      EraseMemberAt(_members.size() - 1);
      member->Release();
    } else {
      // Otherwise it is removed from wherever it now stands; this returns E_FAIL and does nothing
      // if it is already gone.
      RemoveMember(member);
    }
    member->Release();
  }
  while (!_catalogs.empty()) {
    QELContainer* catalog = _catalogs.back();
    _catalogs.pop_back();
    // The list's reference is released only after the catalog has removed itself.
    catalog->remove(mode);
    catalog->Release();
  }
  QELModelEventsHub::Forget(this);
  // Extensions of a removed container (its access to the other containers, its
  // services) hold handles back on it; letting them go breaks those cycles.
  QELDictionary::ReleaseExtensions(this);
  if (QELContainer* parent = _parent) {
    _parent = nullptr;
    // This may drop the last outside reference; the reference added above keeps the container
    // alive until the final Release.
    parent->RemoveMember(this);
  }
  _document = nullptr;
  Release();
}

// Clears the document down through every sub-container and loaded catalog.
void QELContainer::ForgetDocument() {
  _document = nullptr;
  for (QELBaseUnknown* m : _members)
    if (QELContainer* sub = FromObject(m)) sub->ForgetDocument();
  for (QELContainer* c : _catalogs) c->ForgetDocument();
}

HRESULT QELContainer::Dispatch(QELNotification* notification) {
  return QELModelEventsHub::Dispatch(this, notification);
}

HRESULT QELContainer::ConnectTo(QELBaseUnknown* child) {
  return QELModelEventsHub::Connect(this, child);
}

HRESULT QELContainer::DeconnectFrom(QELBaseUnknown* child) {
  return QELModelEventsHub::Deconnect(this, child);
}

// Members are stored as implementations, so two interfaces of one object count as the same member.
// Self and null are rejected, and duplicates or a removed container give E_FAIL.
HRESULT QELContainer::AddMember(QELBaseUnknown* member) {
  QELBaseUnknown* impl = member ? member->GetImpl() : nullptr;
  if (!impl || impl == this) return E_INVALIDARG;
  if (_removed || HasMember(impl)) return E_FAIL;
  impl->AddRef();
  AppendMember(impl);
  return S_OK;
}

HRESULT QELContainer::RemoveMember(QELBaseUnknown* member) {
  QELBaseUnknown* impl = member ? member->GetImpl() : nullptr;
  // PositionOf finds the member's rank in _rankOf, then binary-searches _ranks for it.
  std::ptrdiff_t position = PositionOf(impl);
  if (position < 0) return E_FAIL;
  EraseMemberAt(static_cast<std::size_t>(position));
  impl->Release();
  return S_OK;
}

int QELContainer::HasMember(const QELBaseUnknown* member) const {
  const QELBaseUnknown* impl = member ? member->GetImpl() : nullptr;
  // Membership is a lookup in _rankOf, without scanning _members.
  return impl && _rankOf.count(impl) ? 1 : 0;
}

// Ranks are never reused, so _ranks stays strictly increasing along _members even after erasures.
void QELContainer::AppendMember(QELBaseUnknown* impl) {
  _members.push_back(impl);
  _ranks.push_back(_nextRank);
  _rankOf.emplace(impl, _nextRank++);
}

void QELContainer::EraseMemberAt(std::size_t position) {
  // _rankOf, _members and _ranks are kept in step; each erase touches all three.
  _rankOf.erase(_members[position]);
  _members.erase(_members.begin() + static_cast<std::ptrdiff_t>(position));
  _ranks.erase(_ranks.begin() + static_cast<std::ptrdiff_t>(position));
}

std::ptrdiff_t QELContainer::PositionOf(const QELBaseUnknown* impl) const {
  auto found = impl ? _rankOf.find(impl) : _rankOf.end();
  if (found == _rankOf.end()) return -1;
  // Example: with ranks [0, 2, 5], the member of rank 2 is found at position 1.
  auto at = std::lower_bound(_ranks.begin(), _ranks.end(), found->second);
  return at - _ranks.begin();
}

QELSpecObject* QELContainer::FindStartUp(const QELUnicodeString& type,
                                         const QELUnicodeString& name) const {
  // A start-up matches on its type and, when a name is given (non-null), on its name too; the
  // first match in member order wins.
  auto match = [&](const QELContainer* startUps) -> QELSpecObject* {
    for (QELBaseUnknown* m : startUps->_members) {
      QELSpecObject* s = QELSpecObject::FromObject(m);
      if (s && s->IsStartUp() && SameType(s->Type(), type) &&
          (name.IsNull() || s->GetName() == name))
        return s;
    }
    return nullptr;
  };
  // A start-up container searches only itself; any other container searches its loaded catalogs in
  // load order.
  if (IsStartUpContainer()) return match(this);
  for (const QELContainer* c : _catalogs)
    if (QELSpecObject* s = match(c)) return s;
  return nullptr;
}

// Each type has its own counter, starting at 0 and incremented before use: the first "Pad" is
// "Pad.1", the next "Pad.2".
QELUnicodeString QELContainer::NextFeatureName(const std::string& type) {
  int* counter = nullptr;
  for (auto& [t, n] : _nameCounters)
    if (t == type) counter = &n;
  if (!counter) counter = &_nameCounters.emplace_back(type, 0).second;
  return QELUnicodeString(type + "." + std::to_string(++*counter));
}
