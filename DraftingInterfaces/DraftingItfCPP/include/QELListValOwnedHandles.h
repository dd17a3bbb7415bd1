// The common body of the lists whose elements are individually allocated handles
// that the list owns, kept in a platform pointer array. Positions from 1; a
// position outside the list raises std::out_of_range and changes nothing.
#pragma once

#include <memory>

#include "QELCollecRoot.h"
#include "QELListVal.h"
#include "QELRawColl.h"

template <class Handle>
class QELListValOwnedHandles : public QELCollecRoot {
 public:
  int Size() const override { return _array.Size(); }
  Handle& operator[](int pos) { return *static_cast<Handle*>(_array[pos]); }
  const Handle& operator[](int pos) const { return *static_cast<const Handle*>(_array[pos]); }

  void Append(const Handle& item) {
    std::unique_ptr<Handle> copy(new Handle(item));
    _array.Append(copy.get());
    copy.release();
  }
  void Append(const QELListValOwnedHandles& other) {
    int count = other.Size();  // appending a list to itself copies it once
    for (int pos = 1; pos <= count; ++pos) Append(other[pos]);
  }

  // The first element at or after from standing for the same object, or 0.
  int Locate(const Handle& item, int from = 1) const {
    for (int pos = from < 1 ? 1 : from; pos <= Size(); ++pos)
      if (qel_detail::QELListSame<QELBaseUnknown_var>((*this)[pos], item)) return pos;
    return 0;
  }
  int RemoveValue(const Handle& item) {
    int pos = Locate(item, 1);
    if (pos) RemovePosition(pos);
    return pos;
  }
  void RemovePosition(int pos) {
    Handle* removed = static_cast<Handle*>(_array[pos]);
    _array.RemovePosition(pos);
    delete removed;
  }
  // The mode goes to the pointer array: FreeStorage gives its storage back.
  void RemoveAll(int mode = KeepStorage) {
    DeleteHandles();
    _array.RemoveAll(mode);
  }

  // False for the same list; true when the sizes differ or any two elements at one
  // position stand for different objects.
  friend bool operator!=(const QELListValOwnedHandles& a, const QELListValOwnedHandles& b) {
    if (&a == &b) return false;
    if (a.Size() != b.Size()) return true;
    for (int pos = 1; pos <= a.Size(); ++pos)
      if (!qel_detail::QELListSame<QELBaseUnknown_var>(a[pos], b[pos])) return true;
    return false;
  }
  friend bool operator==(const QELListValOwnedHandles& a, const QELListValOwnedHandles& b) {
    return !(a != b);
  }

 protected:
  explicit QELListValOwnedHandles(int capacity = 0) : _array(capacity) {}
  QELListValOwnedHandles(const QELListValOwnedHandles& other)
      : QELCollecRoot(other), _array(other.Size()) {
    Append(other);
  }
  QELListValOwnedHandles& operator=(const QELListValOwnedHandles& other) {
    if (this == &other) return *this;
    RemoveAll(KeepStorage);
    Append(other);
    return *this;
  }
  ~QELListValOwnedHandles() override { DeleteHandles(); }

  void InsertAt(int pos, const Handle& item) {
    std::unique_ptr<Handle> copy(new Handle(item));
    _array.InsertAt(pos, copy.get());  // raises before taking it when pos is outside
    copy.release();
  }
  // Keeps the first of the elements standing for one object; answers how many
  // were removed.
  int RemoveDuplicates() {
    int removed = 0;
    for (int i = 1; i <= Size(); ++i)
      for (int j = i + 1; j <= Size();) {
        if (qel_detail::QELListSame<QELBaseUnknown_var>((*this)[i], (*this)[j])) {
          RemovePosition(j);
          ++removed;
        } else {
          ++j;
        }
      }
    return removed;
  }

 private:
  void DeleteHandles() {
    for (int pos = Size(); pos >= 1; --pos) {
      delete static_cast<Handle*>(_array[pos]);
      _array[pos] = nullptr;
    }
  }

  QELRawCollPV _array;
};
