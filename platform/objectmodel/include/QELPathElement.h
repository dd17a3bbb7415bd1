// A selection path: an object and the chain of its owners, from the top (the root) to
// the leaf (the object). Each level may carry brothers beside its element: objects
// that stand at the same level under the same father (what a pick decoded beside the
// leaf, such as the picked part of it). Each element and brother holds a reference
// on its object.
#pragma once

#include <vector>

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELVar.h"

class QELPathElement : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELPathElement() = default;
  explicit QELPathElement(QELBaseUnknown* leaf);

  // Puts an owner above the current top: the path grows towards the root.
  void AddFatherElement(QELBaseUnknown* father);
  // Puts an element below the current leaf.
  void AddChildElement(QELBaseUnknown* child);
  // Puts an object beside the current leaf, as its brother. E_INVALIDARG for a null
  // object, E_FAIL for an empty path (no leaf to stand beside).
  HRESULT AddBrotherElement(QELBaseUnknown* brother);
  // Takes out the element at a position with its brothers; the elements below move
  // up one level. E_INVALIDARG outside the path.
  HRESULT RemoveElement(int position);
  // Takes out the leaf with its brothers; E_FAIL for an empty path.
  HRESULT RemoveLeafElement() { return GetSize() ? RemoveElement(GetSize() - 1) : E_FAIL; }

  int GetSize() const { return static_cast<int>(_levels.size()); }
  // Position 0 is the top; null outside the path.
  QELBaseUnknown* operator[](int position) const;
  // The leaf; null for an empty path.
  QELBaseUnknown* GetLeaf() const { return GetSize() ? (*this)[GetSize() - 1] : nullptr; }
  // The brothers at a level, in the order they were added (0 outside the path), and
  // one of them from 0 (null outside).
  int GetBrotherSize(int position) const;
  QELBaseUnknown* GetBrother(int position, int index) const;

  // QELISearchObject: the element nearest the leaf that answers iid, a level's
  // element before its brothers.
  HRESULT Search(const IID& iid, void** out);

 private:
  struct Level {
    QELBaseUnknown_var element;
    std::vector<QELBaseUnknown_var> brothers;
  };
  const Level* At(int position) const;

  std::vector<Level> _levels;
};
