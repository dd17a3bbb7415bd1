/*
 * Keeps the process-wide tables that say which interfaces each late type offers and which
 * implementation serves them. Registrations come from static initialisers; a query walks the
 * object's class and base classes, each of their late types and its super types, and takes the
 * first registration offering the asked interface itself, else one derived from it. The chosen
 * registration's tie is created around the object, an extension or a shared instance, and kept in
 * the object's extension table when its kind allows. Interface metaclasses are indexed by
 * identifier and by name, and clashing identifiers are recorded.
 */
#include "QELDictionary.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELObjectExtensions.h"
#include "QELTie.h"

namespace {

// One implementation class offering one interface through a tie.
struct Registration {
  QELMetaClass* implementation;
  QELMetaClass* tie;  // its identifier is the interface's; its base the interface's metaclass
  // Builds the tie around the asking object and the object that implements the interface.
  QELTieCreator create;
  QELTieFilter filter;  // null: every object of the late types
};

struct Tables {
  // Last registration wins when two interfaces share an identifier.
  std::map<IID, QELMetaClass*> interfacesById;
  std::map<std::string, QELMetaClass*, std::less<>> interfacesByName;
  // Late type to its super type; one super per type.
  std::map<std::string, std::string, std::less<>> superTypes;
  std::vector<Registration> registrations;
  // Indexes into registrations, in registration order, which is the order FindAt tries them.
  std::map<std::string, std::vector<size_t>, std::less<>> byLateType;  // registration indexes
  // Human-readable pairs "known / new" for identifiers registered twice with different
  // metaclasses.
  std::vector<std::string> clashes;
};

// Built on first use: registrations run from static initialisers of any library.
Tables& TheTables() {
  // Allocated and never deleted, so the tables stay usable during static destruction as well as
  // static initialisation.
  static Tables* tables = new Tables;
  return *tables;
}

// The exact pass accepts only a tie for the asked interface itself; the other pass accepts a tie
// whose interface derives from it, found by walking the tie metaclass's bases.
bool OffersAsked(const Registration& r, const IID& asked, bool exact) {
  if (r.tie->GetClassId() == asked) return exact;
  if (exact) return false;
  for (QELMetaClass* m = r.tie->GetBase(); m; m = m->GetBase())
    if (m->GetClassId() == asked) return true;
  return false;
}

// An implementation class registered for a late type serves only objects of that class.
// A filtered registration serves only the objects its filter accepts.
bool Serves(const Registration& r, const QELBaseUnknown* object) {
  // Extensions serve any object of the late type; with no object (IsOffered) both checks pass.
  if (r.filter && object && !r.filter(object)) return false;
  if (r.implementation->GetKind() != QELClassKind::Implementation) return true;
  return !object || object->IsAKindOf(r.implementation->IsA());
}

// The registration for one late type: the asked interface itself first, then an
// interface derived from it.
const Registration* FindAt(std::string_view lateType, const IID& asked,
                           const QELBaseUnknown* object) {
  Tables& t = TheTables();
  auto it = t.byLateType.find(lateType);
  if (it == t.byLateType.end()) return nullptr;
  // Two passes: if a late type registers both the asked interface and one derived from it, the
  // asked one wins even when registered later.
  for (bool exact : {true, false})
    for (size_t index : it->second) {
      const Registration& r = t.registrations[index];
      if (OffersAsked(r, asked, exact) && Serves(r, object)) return &r;
    }
  return nullptr;
}

// Walks a late type and its super types, most derived first.
const Registration* FindAlong(const char* lateType, const IID& asked,
                              const QELBaseUnknown* object) {
  // The guard stops after 64 types, so a cycle of super types cannot loop forever.
  int guard = 0;
  for (const char* type = lateType; type && *type && guard < 64; ++guard) {
    if (const Registration* r = FindAt(type, asked, object)) return r;
    type = QELDictionary::GetSuperType(type);
  }
  return nullptr;
}

QELBaseUnknown* ImplementationFor(const Registration& r, QELBaseUnknown* object,
                                  QELObjectExtensions& tables) {
  // A data extension exists once per object and class: made on first need, linked to the object so
  // its own queries go to the object, and kept in the object's table. A code extension is one
  // instance shared by all objects; any other kind is implemented by the object itself.
  switch (r.implementation->GetKind()) {
    case QELClassKind::DataExtension: {
      auto& data = tables.data;
      for (auto& [meta, extension] : data)
        if (meta == r.implementation) return extension;
      QELBaseUnknown* extension = r.implementation->CreateItself();
      if (!extension) return nullptr;
      extension->SetImpl(object);
      data.emplace_back(r.implementation, extension);
      return extension;
    }
    case QELClassKind::CodeExtension:
      return r.implementation->GetSharedInstance();
    default:
      return object;
  }
}

HRESULT Serve(const Registration& r, QELBaseUnknown* object, const IID& asked, void** out,
              QELObjectExtensions& tables) {
  QELTieCore* tie = nullptr;
  // Only ties of kind TieKind6 are cached per object; others are built anew on each query.
  bool cached = r.tie->GetKind() == QELClassKind::TieKind6;
  if (cached)
    for (auto& [meta, existing] : tables.ties)
      if (meta == r.tie) {
        // A cached tie is reused with one more tie reference for this caller.
        tie = existing;
        tie->TieAddRef();
      }
  if (!tie) {
    QELBaseUnknown* implementation = ImplementationFor(r, object, tables);
    // A data extension that could not be created leaves the interface unanswered.
    if (!implementation) return E_NOINTERFACE;
    tie = r.create(object, implementation);
    if (cached) tables.ties.emplace_back(r.tie, tie);
  }
  *out = tie->TieInterface(asked);
  if (*out) return S_OK;
  tie->TieRelease();
  return E_NOINTERFACE;
}

}  // namespace

// Nothing is stored here.
QELFillDictionary::QELFillDictionary(const IID&, const IID&, QELMetaClass*) {
  // Building the interface's metaclass (the argument) registered it already.
}

// Only the late types known now are indexed; AddLateType adds later ones.
QELFillDictionary::QELFillDictionary(QELMetaClass* implementation, QELMetaClass* tie,
                                     QELTieCreator create, QELTieFilter filter) {
  Tables& t = TheTables();
  t.registrations.push_back({implementation, tie, create, filter});
  for (const std::string& lateType : implementation->GetLateTypes())
    t.byLateType[lateType].push_back(t.registrations.size() - 1);
}

// The new metaclass replaces the old under the identifier; only the clash is kept.
void AddDictionary(const IID& iid, const char* name, const char*, QELMetaClass* interfaceMeta) {
  Tables& t = TheTables();
  // Two interfaces under one identifier would answer for each other: remember the clash.
  if (auto known = t.interfacesById.find(iid); known != t.interfacesById.end() && known->second != interfaceMeta)
    t.clashes.push_back(std::string(known->second->IsA()) + " / " + (name ? name : "?"));
  t.interfacesById[iid] = interfaceMeta;
  if (name) t.interfacesByName[name] = interfaceMeta;
}

QELMetaClass* QELDictionary::FindInterface(const IID& iid) {
  Tables& t = TheTables();
  auto it = t.interfacesById.find(iid);
  return it == t.interfacesById.end() ? nullptr : it->second;
}

QELMetaClass* QELDictionary::FindInterface(const char* name) {
  Tables& t = TheTables();
  // A null name looks up the empty string.
  auto it = t.interfacesByName.find(std::string_view(name ? name : ""));
  return it == t.interfacesByName.end() ? nullptr : it->second;
}

// A null, empty or self-naming super type removes the entry rather than storing a loop.
void QELDictionary::SetSuperType(const char* lateType, const char* superType) {
  if (!lateType || !*lateType) return;
  Tables& t = TheTables();
  if (superType && *superType && std::string_view(superType) != lateType)
    t.superTypes[lateType] = superType;
  else
    t.superTypes.erase(std::string(lateType));
}

// The returned text lives in the table and changes if the entry is set again.
const char* QELDictionary::GetSuperType(const char* lateType) {
  Tables& t = TheTables();
  auto it = t.superTypes.find(std::string_view(lateType ? lateType : ""));
  return it == t.superTypes.end() ? nullptr : it->second.c_str();
}

// Asks without an object, so filters and class checks are skipped and any registration along the
// super types counts.
bool QELDictionary::IsOffered(const char* lateType, const IID& iid) {
  return FindAlong(lateType, iid, nullptr) != nullptr;
}

HRESULT QELDictionary::Query(QELBaseUnknown* object, const char* lateType, const IID& iid,
                             void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!object) return E_INVALIDARG;
  const Registration* r = FindAlong(lateType, iid, object);
  // Late-type queries do not search the object's classes; only the given type and its super types.
  return r ? Serve(*r, object, iid, out, object->Extensions()) : E_NOINTERFACE;
}

// The first late type, in class order, that offers the interface decides, even if a base class
// offers it more closely.
HRESULT QELDictionary::Query(QELBaseUnknown* object, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!object) return E_INVALIDARG;
  // The class's own late types first, then those of its base classes.
  for (QELMetaClass* m = object->GetMetaObject(); m; m = m->GetBase())
    for (const std::string& lateType : m->GetLateTypes())
      if (const Registration* r = FindAlong(lateType.c_str(), iid, object))
        return Serve(*r, object, iid, out, object->Extensions());
  return E_NOINTERFACE;
}

// Every registration of this implementation is indexed under the new late type, once more if
// called twice.
void QELDictionary::AddLateType(QELMetaClass* implementation, const char* lateType) {
  Tables& t = TheTables();
  for (size_t i = 0; i < t.registrations.size(); ++i)
    if (t.registrations[i].implementation == implementation) t.byLateType[lateType].push_back(i);
}

// Gives back each data extension's reference and empties the table; cached ties are left in place.
void QELDictionary::ReleaseExtensions(QELBaseUnknown* object) {
  if (!object || !object->_ext) return;
  // Taken out first: an extension's destructor may release handles that reach back here.
  auto data = std::move(object->_ext->data);
  object->_ext->data.clear();
  for (auto& [meta, extension] : data) extension->Release();
}

// Removes the cache entries only; no tie reference is released here.
void QELDictionary::ForgetTie(QELBaseUnknown* object, QELMetaClass* tieMeta) {
  auto& ties = object->Extensions().ties;
  ties.erase(std::remove_if(ties.begin(), ties.end(),
                            [tieMeta](const auto& entry) { return entry.first == tieMeta; }),
             ties.end());
}

const std::vector<std::string>& QELDictionary::GetIdentifierClashes() { return TheTables().clashes; }
