/*
 * Keeps an ordered list of QELIDrawItem_var handles, addressed from outside by positions starting
 * at 1 and stored from index 0 in _array. A capacity of 1 uses the inline _slot, and any larger
 * one uses a heap array that Reallocate replaces by moving the handles across; insertions double
 * the capacity when it is full. Lookups, duplicate removal and the implementation list compare
 * items by the object each answers for IUnknown, so two handles on different interfaces of one
 * object count as the same item. Positions outside the allowed range throw std::out_of_range
 * through Refuse.
 */
#include "QELListValQELIDrawItem_var.h"

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>

namespace {
// The object behind a handle: what it answers for IUnknown, given back at once.
QELBaseUnknown* Identity(const QELIDrawItem_var& item) {
  QELBaseUnknown* itf = item;
  if (!itf) return nullptr;
  void* identity = nullptr;
  // A failed or empty query falls back to the interface pointer itself, so such an item still
  // compares, though only by that pointer.
  if (FAILED(itf->QueryInterface(IID_IUnknown, &identity)) || !identity) return itf;
  auto* object = static_cast<QELBaseUnknown*>(identity);
  // The query added a reference; releasing it leaves the count as before, with the handle still
  // keeping the object alive.
  object->Release();
  return object;
}
}  // namespace

QELListValQELIDrawItem_var::QELListValQELIDrawItem_var() = default;

QELListValQELIDrawItem_var::QELListValQELIDrawItem_var(int capacity) {
  // A capacity of 0 or 1 leaves the default storage in place; only 2 or more allocate.
  if (capacity >= 2) Reallocate(capacity);
}

QELListValQELIDrawItem_var::QELListValQELIDrawItem_var(int capacity, int)
    : QELListValQELIDrawItem_var(capacity) {}

QELListValQELIDrawItem_var::QELListValQELIDrawItem_var(const QELListValQELIDrawItem_var& other)
    : QELCollecRoot(other) {
  // A size of 0 or 1 fits the default storage; a larger one gets an array of exactly that size
  // before the handles are copied.
  if (other._size >= 2) Reallocate(other._size);
  for (int i = 0; i < other._size; ++i) _array[i] = other._array[i];
  _size = other._size;
}

QELListValQELIDrawItem_var& QELListValQELIDrawItem_var::operator=(
    const QELListValQELIDrawItem_var& other) {
  if (this == &other) return *this;
  // Emptying first releases the old items but keeps the array, so it is reused when big enough:
  // capacity 8 receiving 3 items reallocates nothing.
  RemoveAll(KeepStorage);
  if (_capacity < other._size) Reallocate(other._size);
  for (int i = 0; i < other._size; ++i) _array[i] = other._array[i];
  _size = other._size;
  return *this;
}

QELListValQELIDrawItem_var::~QELListValQELIDrawItem_var() {
  // Items are released last to first before the storage goes; only a heap array is deleted, never
  // the inline slot.
  for (int i = _size - 1; i >= 0; --i) _array[i] = nullptr;
  if (OnHeap()) delete[] _array;
}

void QELListValQELIDrawItem_var::Reallocate(int capacity) {
  // Handles move across only when the storage actually changes, and the old heap array is freed
  // after the moves, so Reallocate(1) on an empty list just falls back to the slot.
  QELIDrawItem_var* array = capacity == 1 ? &_slot : new QELIDrawItem_var[capacity];
  if (array != _array)
    for (int i = 0; i < _size; ++i) array[i] = std::move(_array[i]);
  if (OnHeap() && array != _array) delete[] _array;
  _array = array;
  _capacity = capacity;
}

void QELListValQELIDrawItem_var::Max(int n) {
  // This only grows the list: an n at or below the current capacity is ignored.
  if (n > _capacity) Reallocate(n);
}

void QELListValQELIDrawItem_var::Refuse(const char* operation, const char* condition, int pos,
                                        int size) {
  // For example, operator[] with position 0 on three items throws with a message ending in "fails
  // for position 0 (size 3)".
  throw std::out_of_range(std::string("QELListValQELIDrawItem_var::") + operation + ": \"" +
                          condition + "\" fails for position " + std::to_string(pos) +
                          " (size " + std::to_string(size) + ")");
}

QELIDrawItem_var& QELListValQELIDrawItem_var::operator[](int pos) {
  // Position 1 is _array[0]; 0, negatives and anything past the size throw.
  if (pos < 1 || pos > _size) Refuse("operator[]", "iPos > 0 && iPos <= _Size", pos, _size);
  return _array[pos - 1];
}

const QELIDrawItem_var& QELListValQELIDrawItem_var::operator[](int pos) const {
  if (pos < 1 || pos > _size) Refuse("operator[]", "iPos > 0 && iPos <= _Size", pos, _size);
  return _array[pos - 1];
}

void QELListValQELIDrawItem_var::Append(const QELIDrawItem_var& item) {
  // Appending is inserting at one past the end, which InsertAt accepts.
  InsertAt(_size + 1, item);
}

void QELListValQELIDrawItem_var::InsertAt(int pos, const QELIDrawItem_var& item) {
  // Only positions 1 through _size+1 are valid; _size+1 appends.
  if (pos < 1 || pos > _size + 1) Refuse("InsertAt", "iPos >= 1 && iPos <= _Size+1", pos, _size);
  // The item may be one of this list's elements: hold it before the array moves.
  QELIDrawItem_var held;
  held = item;
  // A full array doubles, for example from capacity 4 holding 4 items to capacity 8.
  if (_size == _capacity) Reallocate(2 * _capacity);
  // Shifting starts from the end so nothing is overwritten: inserting at 2 in [a,b,c] moves c,
  // then b, leaving room at index 1.
  for (int i = _size; i >= pos; --i) _array[i] = std::move(_array[i - 1]);
  _array[pos - 1] = std::move(held);
  ++_size;
}

int QELListValQELIDrawItem_var::Locate(const QELIDrawItem_var& item, int from) const {
  // A start past the end finds nothing, and a start below 1 counts as 1; the result is a 1-based
  // position, or 0 when nothing is found.
  if (from > _size) return 0;
  QELBaseUnknown* wanted = Identity(item);
  for (int i = from < 1 ? 0 : from - 1; i < _size; ++i)
    if (Identity(_array[i]) == wanted) return i + 1;
  return 0;
}

int QELListValQELIDrawItem_var::RemoveValue(const QELIDrawItem_var& item) {
  // Only the first match is removed; its position, or 0, is returned.
  int pos = Locate(item, 1);
  if (pos) RemovePosition(pos);
  return pos;
}

void QELListValQELIDrawItem_var::RemovePosition(int pos) {
  if (pos < 1 || pos > _size) Refuse("RemovePosition", "iPos > 0 && iPos <= _Size", pos, _size);
  // Released after the list is consistent again: the object's destruction may
  // come back to the list.
  QELIDrawItem_var removed = std::move(_array[pos - 1]);
  // Later handles shift one place left to close the gap; removed then releases its object at the
  // end of the method.
  for (int i = pos; i < _size; ++i) _array[i - 1] = std::move(_array[i]);
  --_size;
}

void QELListValQELIDrawItem_var::RemoveAll(int mode) {
  // FreeStorage also returns a heap array to the inline slot through Reallocate(1); KeepStorage
  // keeps whatever array is there.
  for (int i = _size - 1; i >= 0; --i) _array[i] = nullptr;
  _size = 0;
  if (mode == FreeStorage && OnHeap()) Reallocate(1);
}

int QELListValQELIDrawItem_var::RemoveDuplicates() {
  // Fewer than two items cannot hold a duplicate.
  if (_size < 2) return 0;
  std::unordered_set<QELBaseUnknown*> seen(static_cast<std::size_t>(_size));
  int kept = 0;
  for (int i = 0; i < _size; ++i) {
    QELBaseUnknown* identity = Identity(_array[i]);
    // Null items are never treated as duplicates. For example, [a, b, a2, null, null], where a2 is
    // another interface of a, keeps [a, b, null, null] and returns 1.
    if (identity && !seen.insert(identity).second) {
      _array[i] = nullptr;
      continue;
    }
    // Kept items slide forward in their original order.
    if (kept != i) _array[kept] = std::move(_array[i]);
    ++kept;
  }
  int dropped = _size - kept;
  _size = kept;
  return dropped;
}

void QELListValQELIDrawItem_var::GetImplementationList(int count, QELBaseUnknown**& list) const {
  // A positive count always yields a new zero-filled array that the caller must delete[]. It stays
  // all null when the list holds fewer than count items; otherwise it holds the first count
  // identities, with no references added.
  list = nullptr;
  if (count <= 0) return;
  list = new QELBaseUnknown*[count]();
  if (_size < count) return;
  for (int i = 0; i < count; ++i) list[i] = Identity(_array[i]);
}
