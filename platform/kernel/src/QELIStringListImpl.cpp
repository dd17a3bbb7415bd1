/*
 * A list of wide strings behind the string-list interface. Indexes start at 0; reading and
 * removing check the index, while adding at or past the end appends.
 */
#include "QELIStringListImpl.h"

#include <algorithm>

#include "TIE_QELIStringList.h"

QEL_IMPLEMENT_CLASS(QELIStringListImpl, QELBaseUnknown, Implementation, "System")
QEL_TIE(QELIStringList, QELIStringListImpl, 6);

HRESULT QELIStringListImpl::Count(unsigned int* count) {
  if (!count) return E_INVALIDARG;
  *count = static_cast<unsigned int>(_items.size());
  return S_OK;
}

// The copy is allocated with new[], so the caller deletes it with delete[].
HRESULT QELIStringListImpl::Item(unsigned int index, wchar_t** text) {
  if (!text) return E_INVALIDARG;
  *text = nullptr;
  if (index >= _items.size()) return E_INVALIDARG;
  const std::wstring& item = _items[index];
  *text = new wchar_t[item.size() + 1];
  std::copy(item.begin(), item.end(), *text);
  (*text)[item.size()] = L'\0';
  return S_OK;
}

HRESULT QELIStringListImpl::Add(unsigned int index, const wchar_t* text) {
  auto at = index >= _items.size() ? _items.end() : _items.begin() + index;
  // A null text is stored as an empty string.
  _items.insert(at, text ? std::wstring(text) : std::wstring());
  return S_OK;
}

HRESULT QELIStringListImpl::Remove(unsigned int index) {
  if (index >= _items.size()) return E_INVALIDARG;
  _items.erase(_items.begin() + index);
  return S_OK;
}
