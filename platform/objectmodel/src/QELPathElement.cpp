// Selection paths.
#include "QELPathElement.h"

#include "QELISearchObject.h"
#include "QELTie.h"
#include "TIE_QELISearchObject.h"

QEL_DEFINE_INTERFACE(QELISearchObject, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_IMPLEMENT_CLASS(QELPathElement, QELBaseUnknown, Implementation, "ObjectModelerBase", "QELPathElement")
QEL_TIE(QELISearchObject, QELPathElement, 6);

QELPathElement::QELPathElement(QELBaseUnknown* leaf) {
  if (leaf) _elements.emplace_back(leaf);
}

void QELPathElement::AddFatherElement(QELBaseUnknown* father) {
  if (father) _elements.insert(_elements.begin(), QELBaseUnknown_var(father));
}

void QELPathElement::AddChildElement(QELBaseUnknown* child) {
  if (child) _elements.emplace_back(child);
}

QELBaseUnknown* QELPathElement::operator[](int position) const {
  if (position < 0 || position >= GetSize()) return nullptr;
  return _elements[static_cast<size_t>(position)];
}

HRESULT QELPathElement::Search(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Held first: an element answering may add to or take from the path.
  std::vector<QELBaseUnknown_var> elements = _elements;
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if (SUCCEEDED((*it)->QueryInterface(iid, out)) && *out) return S_OK;
  *out = nullptr;
  return E_FAIL;
}
