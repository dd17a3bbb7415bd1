// Selection paths.
#include "QELPathElement.h"

QEL_IMPLEMENT_CLASS(QELPathElement, QELBaseUnknown, Implementation, "ObjectModelerBase")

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
