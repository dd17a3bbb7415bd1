// The platform's raw collections of plain values (int, double, void*): positions
// from 1, copies of the values kept, nothing owned behind a pointer. The three
// collections share this one template; a position outside raises std::out_of_range.
#pragma once

#include <vector>

template <class T>
class QELRawColl {
 public:
  QELRawColl() = default;
  explicit QELRawColl(int reserve);

  int Size() const { return static_cast<int>(_items.size()); }
  void Append(T value) { _items.push_back(value); }
  // pos may be Size() + 1, which appends.
  void InsertAt(int pos, T value);
  T& operator[](int pos) { return _items[Index(pos)]; }
  const T& operator[](int pos) const { return _items[Index(pos)]; }
  void Set(int pos, T value) { _items[Index(pos)] = value; }

  // Position of the first equal value at or after from, or 0.
  int Locate(T value, int from = 1) const;
  void RemovePosition(int pos);
  // Removes the first equal value; answers its former position, or 0.
  int RemoveValue(T value);
  // Mode 0 keeps the storage for reuse; mode 1 gives it back.
  void RemoveAll(int mode = 0);
  void Swap(int i, int j);

 private:
  std::size_t Index(int pos) const;
  std::vector<T> _items;
};

extern template class QELRawColl<int>;
extern template class QELRawColl<double>;
extern template class QELRawColl<void*>;

using QELRawCollint = QELRawColl<int>;
using QELRawColldouble = QELRawColl<double>;
using QELRawCollPV = QELRawColl<void*>;
