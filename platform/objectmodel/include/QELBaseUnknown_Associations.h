// The table a copy or a paste fills: each source object with the object made from it,
// in the order the copies were made. Positions count from 1. Objects are compared by
// identity (IsEqual), whatever interface of them is given. A source may be associated
// to an empty object: it was deliberately not copied.
#pragma once

#include <utility>
#include <vector>

#include "QELBaseUnknown.h"
#include "QELListValQELBaseUnknown_var.h"

class QELBaseUnknown_Associations {
 public:
  // E_INVALIDARG, nothing added, for a missing source. A null copy associates the
  // source to an empty object. A source has one copy per table: a second association
  // for a source replaces its copy, keeping its position.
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
  // 1 when the source has an entry, even an empty one.
  int HasSource(const QELBaseUnknown* source) const;
  void RemoveAll() {
    _pairs.clear();
    _pendingData.clear();
  }

  // Copies made by the default creation of a paste whose data are still to be taken
  // from their sources: the paste takes them once every copy of the table exists, so
  // that references between copies follow the copies.
  void AddPendingData(QELBaseUnknown* source, QELBaseUnknown* copy);
  std::vector<std::pair<QELBaseUnknown_var, QELBaseUnknown_var>> TakePendingData();

 private:
  struct Pair {
    QELBaseUnknown_var source;
    QELBaseUnknown_var copy;
  };
  std::vector<Pair> _pairs;
  std::vector<std::pair<QELBaseUnknown_var, QELBaseUnknown_var>> _pendingData;
};
