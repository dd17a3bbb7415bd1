/*
 * A vector-backed collection addressed by positions 1 to Size(), built here for int, double and
 * void*. Index turns a position into a vector index and throws std::out_of_range for any position
 * outside that range.
 */
#include "QELRawColl.h"

#include <stdexcept>
#include <string>
#include <utility>

template <class T>
QELRawColl<T>::QELRawColl(int reserve) {
  if (reserve > 0) _items.reserve(static_cast<std::size_t>(reserve));
}

template <class T>
std::size_t QELRawColl<T>::Index(int pos) const {
  if (pos < 1 || pos > Size())
    throw std::out_of_range("QELRawColl: position " + std::to_string(pos) + " outside 1.." +
                            std::to_string(Size()));
  return static_cast<std::size_t>(pos - 1);
}

template <class T>
void QELRawColl<T>::InsertAt(int pos, T value) {
  // Size()+1 appends; it is the one position past the end that Index would reject.
  if (pos == Size() + 1) {
    _items.push_back(value);
    return;
  }
  _items.insert(_items.begin() + Index(pos), value);
}

template <class T>
int QELRawColl<T>::Locate(T value, int from) const {
  // Starts at from, clamped to 1, and answers the first matching position, or 0 when there is
  // none.
  for (int pos = from < 1 ? 1 : from; pos <= Size(); ++pos)
    if (_items[pos - 1] == value) return pos;
  return 0;
}

template <class T>
void QELRawColl<T>::RemovePosition(int pos) {
  _items.erase(_items.begin() + Index(pos));
}

template <class T>
int QELRawColl<T>::RemoveValue(T value) {
  // Removes only the first occurrence and answers its old position, or 0.
  int pos = Locate(value);
  if (pos) _items.erase(_items.begin() + (pos - 1));
  return pos;
}

template <class T>
void QELRawColl<T>::RemoveAll(int mode) {
  // Mode 1 also frees the storage by swapping with an empty vector; any other mode keeps the
  // capacity.
  if (mode == 1)
    std::vector<T>().swap(_items);
  else
    _items.clear();
}

template <class T>
void QELRawColl<T>::Swap(int i, int j) {
  std::swap(_items[Index(i)], _items[Index(j)]);
}

template class QELRawColl<int>;
template class QELRawColl<double>;
template class QELRawColl<void*>;
