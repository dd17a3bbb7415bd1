/*
 * Maps key objects to objects in a single table. When constructed to hold references, each stored
 * key and object keeps one reference, given back on replacement, removal, clearing or destruction.
 * Associate with a key already present swaps in the new object and returns S_FALSE.
 */
#include "QELHLRObjectLinker.h"

QEL_IMPLEMENT_CLASS(QELHLRObjectLinker, QELBaseUnknown, Implementation, "QELGeometry", "QELNull")

QELHLRObjectLinker::QELHLRObjectLinker(int sizeHint, int holdReferences)
    : _hold(holdReferences != 0) {
  if (sizeHint > 0) _links.reserve(static_cast<size_t>(sizeHint));
}

QELHLRObjectLinker::~QELHLRObjectLinker() { Clear(); }

HRESULT QELHLRObjectLinker::Associate(QELBaseUnknown* key, QELBaseUnknown* object) {
  if (!key || !object) return E_INVALIDARG;
  // The new object is referenced before insertion so either branch keeps it; the key gains a
  // reference only when first added, so a replaced link still holds exactly one.
  if (_hold) object->AddRef();
  auto [it, added] = _links.try_emplace(key, object);
  if (added) {
    if (_hold) key->AddRef();
    return S_OK;
  }
  QELBaseUnknown* previous = it->second;
  it->second = object;
  if (_hold) previous->Release();
  return S_FALSE;
}

QELBaseUnknown* QELHLRObjectLinker::Find(QELBaseUnknown* key) const {
  auto it = _links.find(key);
  return it == _links.end() ? nullptr : it->second;
}

HRESULT QELHLRObjectLinker::Remove(QELBaseUnknown* key) {
  auto it = _links.find(key);
  if (it == _links.end()) return S_FALSE;
  QELBaseUnknown* object = it->second;
  _links.erase(it);
  Drop(key, object);
  return S_OK;
}

void QELHLRObjectLinker::Clear() {
  // Released after the table is empty: a release may destroy an object that holds
  // this linker and calls back into it.
  auto links = std::move(_links);
  // A moved-from map is valid but not guaranteed empty; clearing makes sure later calls see no
  // links.
  _links.clear();
  for (auto& [key, object] : links) Drop(key, object);
}

void QELHLRObjectLinker::Drop(QELBaseUnknown* key, QELBaseUnknown* object) {
  if (!_hold) return;
  object->Release();
  key->Release();
}
