// The table a copy or a paste fills: each source object with the object made from it,
// in the order the copies were made. Positions count from 1. Objects are compared by
// identity (IsEqual), whatever interface of them is given.
#pragma once

#include <vector>

#include "QELBaseUnknown.h"
#include "QELListValQELBaseUnknown_var.h"

class QELBaseUnknown_Associations {
 public:
  // E_INVALIDARG, nothing added, for a missing object; E_FAIL when the source already
  // has a copy here (a source has one copy per table).
  HRESULT AddAssociation(QELBaseUnknown* source, QELBaseUnknown* copy);
  int Size() const { return static_cast<int>(_pairs.size()); }
  // The sources, and the copies, in table order.
  void GetWasAssociatedTo(QELListValQELBaseUnknown_var& sources) const;
  void GetIsAssociatedTo(QELListValQELBaseUnknown_var& copies) const;
  // The source, or the copy, at a position; empty outside 1..Size().
  QELBaseUnknown_var WasAssociatedTo(int position) const;
  QELBaseUnknown_var IsAssociatedTo(int position) const;
  // The copy of a source, and the source of a copy; empty when not in the table.
  QELBaseUnknown_var IsAssociatedTo(const QELBaseUnknown* source) const;
  QELBaseUnknown_var WasAssociatedTo(const QELBaseUnknown* copy) const;
  void RemoveAll() { _pairs.clear(); }

 private:
  struct Pair {
    QELBaseUnknown_var source;
    QELBaseUnknown_var copy;
  };
  std::vector<Pair> _pairs;
};
