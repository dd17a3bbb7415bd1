// The named-property store.
#include "QELProperties.h"

#include <algorithm>

namespace {

// Two names match when their UTF-8 forms are byte-equal.
bool SameName(const QELUnicodeString& a, const QELUnicodeString& b) { return a.ToUTF8() == b.ToUTF8(); }

}  // namespace

// An empty name is refused. A name already present has its value replaced in place, so it keeps
// its position, and a new name is appended.
HRESULT QELProperties::define_property(const QELUnicodeString& name, const QELUnicodeString& value) {
  if (name.ToUTF8().empty()) return E_INVALIDARG;
  auto it = std::find_if(_properties.begin(), _properties.end(),
                         [&](const auto& p) { return SameName(p.first, name); });
  if (it != _properties.end())
    it->second = value;
  else
    _properties.emplace_back(name, value);
  return S_OK;
}

// On a miss, value is left as it was and E_FAIL is returned.
HRESULT QELProperties::get_property_value(const QELUnicodeString& name, QELUnicodeString& value) {
  for (const auto& [known, stored] : _properties)
    if (SameName(known, name)) {
      value = stored;
      return S_OK;
    }
  return E_FAIL;
}

HRESULT QELProperties::get_all_properties(QELListValQELUnicodeString& names) {
  // The caller's list is emptied first. It then receives the names in the order they were first
  // defined.
  names.RemoveAll();
  for (const auto& p : _properties) names.Append(p.first);
  return S_OK;
}

HRESULT QELProperties::define_properties(const QELListValQELUnicodeString& names,
                                         const QELListValQELUnicodeString& values) {
  if (names.Size() != values.Size()) return E_INVALIDARG;
  // The lists are one-based. Every name is checked before any is stored, so one empty name stores
  // nothing. A later failure of define_property still leaves the earlier pairs stored.
  for (int i = 1; i <= names.Size(); ++i)
    if (names[i].ToUTF8().empty()) return E_INVALIDARG;
  // Through define_property: a derived store's refinement sees every value.
  for (int i = 1; i <= names.Size(); ++i) {
    HRESULT hr = define_property(names[i], values[i]);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}
