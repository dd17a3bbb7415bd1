// A selection path: an object and the chain of its owners, from the top (the root) to
// the leaf (the object). Each element holds a reference on its object.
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
  int GetSize() const { return static_cast<int>(_elements.size()); }
  // Position 0 is the top; null outside the path.
  QELBaseUnknown* operator[](int position) const;
  // The leaf; null for an empty path.
  QELBaseUnknown* GetLeaf() const { return _elements.empty() ? nullptr : static_cast<QELBaseUnknown*>(_elements.back()); }

  // QELISearchObject: the element nearest the leaf that answers iid.
  HRESULT Search(const IID& iid, void** out);

 private:
  std::vector<QELBaseUnknown_var> _elements;
};
