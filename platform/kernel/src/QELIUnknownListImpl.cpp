/*
 * A list of object pointers behind the object-list interface, owning one reference per non-null
 * entry. Entries may be null and may repeat. Indexes start at 0; adding at or past the end
 * appends, and reading or removing checks the index.
 */
#include "QELIUnknownListImpl.h"

#include "TIE_QELIUnknownList.h"

QEL_IMPLEMENT_CLASS(QELIUnknownListImpl, QELBaseUnknown, Implementation, "System")
QEL_TIE(QELIUnknownList, QELIUnknownListImpl, 6);

// References are given back from the last entry to the first.
QELIUnknownListImpl::~QELIUnknownListImpl() {
  for (auto it = _items.rbegin(); it != _items.rend(); ++it)
    if (*it) (*it)->Release();
}

HRESULT QELIUnknownListImpl::Count(unsigned int* count) {
  if (!count) return E_INVALIDARG;
  *count = static_cast<unsigned int>(_items.size());
  return S_OK;
}

HRESULT QELIUnknownListImpl::Item(unsigned int index, QELBaseUnknown** item) {
  if (!item) return E_INVALIDARG;
  *item = nullptr;
  if (index >= _items.size()) return E_INVALIDARG;
  *item = _items[index];
  // The caller gets a reference of its own; a null entry comes back as null with S_OK.
  if (*item) (*item)->AddRef();
  return S_OK;
}

HRESULT QELIUnknownListImpl::Add(unsigned int index, QELBaseUnknown* item) {
  auto at = index >= _items.size() ? _items.end() : _items.begin() + index;
  _items.insert(at, item);
  // Each entry holds its own reference, so adding the same object twice takes two.
  if (item) item->AddRef();
  return S_OK;
}

HRESULT QELIUnknownListImpl::Remove(unsigned int index) {
  if (index >= _items.size()) return E_INVALIDARG;
  QELBaseUnknown* item = _items[index];
  _items.erase(_items.begin() + index);
  // Released last: the item's destruction may come back to this list.
  if (item) item->Release();
  return S_OK;
}
