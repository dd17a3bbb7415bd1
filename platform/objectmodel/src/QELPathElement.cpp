// Selection paths.
#include "QELPathElement.h"

#include "QELISearchObject.h"
#include "QELTie.h"
#include "TIE_QELISearchObject.h"

QEL_DEFINE_INTERFACE(QELISearchObject, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_IMPLEMENT_CLASS(QELPathElement, QELBaseUnknown, Implementation, "ObjectModelerBase",
                    "QELPathElement")
QEL_TIE(QELISearchObject, QELPathElement, 6);

// A null leaf leaves the path empty, because AddChildElement ignores null, and AddBrotherElement
// then returns E_FAIL until some element is added.
QELPathElement::QELPathElement(QELBaseUnknown* leaf) { AddChildElement(leaf); }

void QELPathElement::AddFatherElement(QELBaseUnknown* father) {
  // Fathers go in at the front and children at the back, so position 0 is the outermost element
  // and the last level is the leaf. A null father is ignored.
  if (father) _levels.insert(_levels.begin(), Level{QELBaseUnknown_var(father), {}});
}

void QELPathElement::AddChildElement(QELBaseUnknown* child) {
  if (child) _levels.push_back(Level{QELBaseUnknown_var(child), {}});
}

// Brothers always join the last level. Adding F1, then the child C, then the brother B gives the
// levels [F1] and [C, brother B].
HRESULT QELPathElement::AddBrotherElement(QELBaseUnknown* brother) {
  if (!brother) return E_INVALIDARG;
  if (_levels.empty()) return E_FAIL;
  _levels.back().brothers.emplace_back(brother);
  return S_OK;
}

HRESULT QELPathElement::RemoveElement(int position) {
  // Positions are zero-based and checked by At, so anything outside 0..GetSize()-1 gives
  // E_INVALIDARG and leaves the path unchanged.
  if (!At(position)) return E_INVALIDARG;
  // Let go after the level is out: an object dying here may look at the path.
  Level gone = std::move(_levels[static_cast<size_t>(position)]);
  _levels.erase(_levels.begin() + position);
  return S_OK;
}

const QELPathElement::Level* QELPathElement::At(int position) const {
  // At is the single bounds check behind the accessors. Each of them answers null or 0 for a
  // position outside the path.
  if (position < 0 || position >= GetSize()) return nullptr;
  return &_levels[static_cast<size_t>(position)];
}

QELBaseUnknown* QELPathElement::operator[](int position) const {
  const Level* level = At(position);
  return level ? static_cast<QELBaseUnknown*>(level->element) : nullptr;
}

int QELPathElement::GetBrotherSize(int position) const {
  const Level* level = At(position);
  return level ? static_cast<int>(level->brothers.size()) : 0;
}

QELBaseUnknown* QELPathElement::GetBrother(int position, int index) const {
  const Level* level = At(position);
  // Brother indexes are zero-based within their level.
  if (!level || index < 0 || index >= static_cast<int>(level->brothers.size())) return nullptr;
  return level->brothers[static_cast<size_t>(index)];
}

// Levels are tried from the leaf back toward the root, each level's element before its brothers.
// For the levels [A] and [B with brother C], the order is B, C, A, and the first interface found
// is returned.
HRESULT QELPathElement::Search(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Held first: an element answering may add to or take from the path.
  std::vector<Level> levels = _levels;
  for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
    // A query that reports success but yields null counts as a miss, so the search goes on.
    if (SUCCEEDED(it->element->QueryInterface(iid, out)) && *out) return S_OK;
    for (const QELBaseUnknown_var& brother : it->brothers)
      if (SUCCEEDED(brother->QueryInterface(iid, out)) && *out) return S_OK;
  }
  *out = nullptr;
  return E_FAIL;
}
