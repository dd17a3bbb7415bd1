// Remembers, for objects of a hidden-line result (result curves), the object a caller
// made from each one (a generated edge), so that the pieces sharing a result curve
// find that object again instead of searching what was made. A platform object:
// Release it to delete it.
//
//   auto* linker = new QELHLRObjectLinker(97, 1);
//   if (QELBaseUnknown* made = linker->Find(curve)) ...extend made...
//   else linker->Associate(curve, newItem);
#pragma once

#include <unordered_map>

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELHLRObjectLinker : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // sizeHint: the number of associations expected (the table grows past it).
  // holdReferences: 1 keeps one reference on each key and each associated object
  // until the association goes (a key then cannot die and leave its address to
  // another object); 0 only borrows them.
  explicit QELHLRObjectLinker(int sizeHint = 97, int holdReferences = 1);
  QELHLRObjectLinker(const QELHLRObjectLinker&) = delete;
  QELHLRObjectLinker& operator=(const QELHLRObjectLinker&) = delete;

  // Associates object with key (identity of the objects, not equality). S_OK for a new
  // key, S_FALSE when the key had another object (replaced), E_INVALIDARG for a null.
  HRESULT Associate(QELBaseUnknown* key, QELBaseUnknown* object);
  // The object associated with key, borrowed; null when none.
  QELBaseUnknown* Find(QELBaseUnknown* key) const;
  // Forgets the key: S_OK, or S_FALSE when it was not known.
  HRESULT Remove(QELBaseUnknown* key);
  int GetCount() const { return static_cast<int>(_links.size()); }
  void Clear();

 protected:
  ~QELHLRObjectLinker() override;

 private:
  void Drop(QELBaseUnknown* key, QELBaseUnknown* object);

  std::unordered_map<QELBaseUnknown*, QELBaseUnknown*> _links;
  bool _hold = true;
};
