// A record of the search table of a hidden-line view: the 3D object (a face or an edge
// of the model) that generated items were made from, and those items. A hash table
// finds the record of an object by the object's address alone.
#pragma once

#include "QELBaseUnknown.h"
#include "QELListValQELIDrawItem_var.h"

class QELDrawEdgeProv {
 public:
  // Holds one reference on object while it lives; a record without one holds nothing.
  explicit QELDrawEdgeProv(QELBaseUnknown* object = nullptr);
  virtual ~QELDrawEdgeProv();
  QELDrawEdgeProv(const QELDrawEdgeProv&) = delete;
  QELDrawEdgeProv& operator=(const QELDrawEdgeProv&) = delete;

  QELBaseUnknown* GetObject() const { return _object; }
  QELListValQELIDrawItem_var& Items() { return _items; }
  const QELListValQELIDrawItem_var& Items() const { return _items; }

  // The object's address divided by 8 (objects are 8-aligned, so the low bits carry
  // nothing), in signed 32 bits as the table's slots are counted.
  int Hash() const;
  // 1 when both records stand for the same object.
  int IsEqual(const QELDrawEdgeProv& other) const;

 private:
  QELBaseUnknown* _object = nullptr;
  QELListValQELIDrawItem_var _items;
};
