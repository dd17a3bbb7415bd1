// A list of pointers to style-parameter records, positions from 1. The records
// belong to the tables that hold them: the list never deletes one.
#pragma once

#include "QELCollecRoot.h"
#include "QELRawColl.h"
#include "StyleParameter.h"

class QELListPtrStyleParameter : public QELCollecRoot {
 public:
  QELListPtrStyleParameter() = default;
  explicit QELListPtrStyleParameter(int capacity) : _array(capacity) {}
  QELListPtrStyleParameter(const QELListPtrStyleParameter& other) = default;
  QELListPtrStyleParameter& operator=(const QELListPtrStyleParameter& other);
  ~QELListPtrStyleParameter() override = default;

  int Size() const override { return _array.Size(); }
  // A position outside the list raises std::out_of_range.
  StyleParameter* operator[](int pos) const { return static_cast<StyleParameter*>(_array[pos]); }
  void Set(int pos, StyleParameter* record) { _array.Set(pos, record); }

  void Append(StyleParameter* record) { _array.Append(record); }
  void Append(const QELListPtrStyleParameter& other);
  // Removes the first equal pointer; answers its former position, or 0.
  int RemoveValue(StyleParameter* record) { return _array.RemoveValue(record); }
  void RemovePosition(int pos) { _array.RemovePosition(pos); }
  void RemoveAll(int mode = KeepStorage) { _array.RemoveAll(mode); }

  // The same pointers in the same order.
  friend bool operator==(const QELListPtrStyleParameter& a, const QELListPtrStyleParameter& b);
  friend bool operator!=(const QELListPtrStyleParameter& a, const QELListPtrStyleParameter& b) {
    return !(a == b);
  }

 private:
  QELRawCollPV _array;
};
