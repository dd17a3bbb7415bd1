// The platform's list of values. Positions count from 1, as everywhere in the
// platform; a position outside the list raises std::out_of_range.
//
// Locate, RemoveValue and RemoveDuplicates compare handles (any X_var) and object
// pointers by identity, the implementation objects behind them; other values by ==.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "QELVar.h"

namespace qel_detail {

inline bool QELSameObject(const QELBaseUnknown* a, const QELBaseUnknown* b) {
  if (!a || !b) return a == b;
  return a == b || a->IsEqual(b);
}

template <class T>
bool QELListSame(const T& a, const T& b) {
  if constexpr (std::is_base_of_v<QELBaseUnknown_var, T>) {
    const QELBaseUnknown_var& ha = a;
    const QELBaseUnknown_var& hb = b;
    return QELSameObject(static_cast<QELBaseUnknown*>(ha), static_cast<QELBaseUnknown*>(hb));
  } else if constexpr (std::is_pointer_v<T> &&
                       std::is_base_of_v<QELBaseUnknown,
                                         std::remove_cv_t<std::remove_pointer_t<T>>>) {
    return QELSameObject(a, b);
  } else {
    return a == b;
  }
}

}  // namespace qel_detail

template <class T>
class QELListVal {
 public:
  using value_type = T;

  QELListVal() = default;

  int Size() const { return static_cast<int>(_items.size()); }

  void Append(const T& value) { _items.push_back(value); }
  void Append(const QELListVal& other) {
    _items.insert(_items.end(), other._items.begin(), other._items.end());
  }
  // pos may be Size() + 1, which appends.
  void InsertAt(int pos, const T& value) {
    if (pos < 1 || pos > Size() + 1) Raise("InsertAt", pos);
    _items.insert(_items.begin() + (pos - 1), value);
  }

  T& operator[](int pos) { return _items[Index("operator[]", pos)]; }
  const T& operator[](int pos) const { return _items[Index("operator[]", pos)]; }

  void RemovePosition(int pos) { _items.erase(_items.begin() + Index("RemovePosition", pos)); }
  // Removes the first equal value; answers its former position, or 0.
  int RemoveValue(const T& value) {
    int pos = Locate(value);
    if (pos) _items.erase(_items.begin() + (pos - 1));
    return pos;
  }
  void RemoveAll() { _items.clear(); }

  // Position of the first equal value at or after from, or 0.
  int Locate(const T& value, int from = 1) const {
    for (int pos = std::max(from, 1); pos <= Size(); ++pos)
      if (qel_detail::QELListSame(_items[pos - 1], value)) return pos;
    return 0;
  }

  void Swap(int i, int j) { std::swap(_items[Index("Swap", i)], _items[Index("Swap", j)]); }

  // Keeps the first of equal values, in order; answers how many were removed.
  int RemoveDuplicates() {
    std::vector<T> kept;
    for (const T& item : _items) {
      auto same = [&](const T& k) { return qel_detail::QELListSame(k, item); };
      if (std::none_of(kept.begin(), kept.end(), same)) kept.push_back(item);
    }
    int removed = Size() - static_cast<int>(kept.size());
    _items = std::move(kept);
    return removed;
  }

  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

 private:
  std::size_t Index(const char* operation, int pos) const {
    if (pos < 1 || pos > Size()) Raise(operation, pos);
    return static_cast<std::size_t>(pos - 1);
  }
  [[noreturn]] void Raise(const char* operation, int pos) const {
    throw std::out_of_range(std::string("QELListVal::") + operation + ": position " +
                            std::to_string(pos) + " outside 1.." + std::to_string(Size()));
  }

  std::vector<T> _items;
};
