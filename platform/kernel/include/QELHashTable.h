// A hash table of elements that give their own hash and equality: an element type T
// offers `int Hash() const` and `int IsEqual(const T& other) const` (non-zero when equal).
// The table holds at most one element of each equality class.
//
// Ownership: the table holds pointers and never deletes what it holds; the caller that
// inserted an element deletes it (after removing it, or after the table is gone), so an
// element refused by Insert stays the caller's too.
//
// Size() is the number of slots, which starts at the initial size and doubles as the
// table fills (so lookups stay short); Count() is the number of elements held.
#pragma once

#include <cstddef>
#include <vector>

template <class T>
class QELHashTable {
 public:
  // An initial size below 1 is taken as 1.
  explicit QELHashTable(int initialSize = 16)
      : _slots(static_cast<std::size_t>(initialSize > 0 ? initialSize : 1)) {}
  QELHashTable(const QELHashTable&) = delete;
  QELHashTable& operator=(const QELHashTable&) = delete;

  // Adds element and answers it; when an equal element is already held, the table is
  // unchanged and answers that one. Null for a null element.
  T* Insert(T* element) {
    if (!element) return nullptr;
    if (T* existing = Locate(*element)) return existing;
    if (_count >= 2 * _slots.size()) Grow();
    SlotOf(*element).push_back(element);
    ++_count;
    return element;
  }

  // The held element equal to probe; null when none.
  T* Locate(const T& probe) const {
    for (T* held : _slots[IndexOf(probe)])
      if (held->IsEqual(probe)) return held;
    return nullptr;
  }
  T* Locate(const T* probe) const { return probe ? Locate(*probe) : nullptr; }

  // Takes the held element equal to probe out of the table and answers it (the caller
  // then owns it); null when none is held.
  T* Remove(const T& probe) {
    std::vector<T*>& slot = SlotOf(probe);
    for (auto it = slot.begin(); it != slot.end(); ++it) {
      if ((*it)->IsEqual(probe)) {
        T* held = *it;
        slot.erase(it);
        --_count;
        return held;
      }
    }
    return nullptr;
  }
  T* Remove(const T* probe) { return probe ? Remove(*probe) : nullptr; }

  // Forgets every element (none is deleted); the slots stay.
  void RemoveAll() {
    for (std::vector<T*>& slot : _slots) slot.clear();
    _count = 0;
  }

  int Size() const { return static_cast<int>(_slots.size()); }
  int Count() const { return static_cast<int>(_count); }

  // Visits the held elements in no stated order; the table must not change meanwhile.
  class Iterator {
   public:
    T* operator*() const { return (*_slots)[_slot][_index]; }
    Iterator& operator++() {
      ++_index;
      Settle();
      return *this;
    }
    bool operator==(const Iterator& other) const {
      return _slot == other._slot && _index == other._index;
    }

   private:
    friend class QELHashTable;
    Iterator(const std::vector<std::vector<T*>>* slots, std::size_t slot)
        : _slots(slots), _slot(slot) {
      Settle();
    }
    // Moves past exhausted slots to the next element, or to the end.
    void Settle() {
      while (_slot < _slots->size() && _index >= (*_slots)[_slot].size()) {
        ++_slot;
        _index = 0;
      }
    }
    const std::vector<std::vector<T*>>* _slots;
    std::size_t _slot;
    std::size_t _index = 0;
  };
  Iterator begin() const { return Iterator(&_slots, 0); }
  Iterator end() const { return Iterator(&_slots, _slots.size()); }

 private:
  // Hashes may be negative (addresses folded into 32 bits): the slot comes from the
  // unsigned form so that every hash lands in range.
  std::size_t IndexOf(const T& element) const {
    return static_cast<unsigned int>(element.Hash()) % _slots.size();
  }
  std::vector<T*>& SlotOf(const T& element) { return _slots[IndexOf(element)]; }

  void Grow() {
    std::vector<std::vector<T*>> old(_slots.size() * 2);
    old.swap(_slots);
    for (std::vector<T*>& slot : old)
      for (T* held : slot) SlotOf(*held).push_back(held);
  }

  std::vector<std::vector<T*>> _slots;
  std::size_t _count = 0;
};
