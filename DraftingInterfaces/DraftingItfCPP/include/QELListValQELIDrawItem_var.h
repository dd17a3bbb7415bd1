// A list of handles of drawn items, positions from 1. Each element holds one
// reference. The elements live in one array that doubles when full; while the
// capacity is 1 the array is a slot inside the list.
//
// Positions outside the list raise std::out_of_range and change nothing.
#pragma once

#include "QELCollecRoot.h"
#include "QELIDrawItem.h"

class QELListValQELIDrawItem_var : public QELCollecRoot {
 public:
  QELListValQELIDrawItem_var();
  // Capacity n when n is 2 or more, else 1.
  explicit QELListValQELIDrawItem_var(int capacity);
  QELListValQELIDrawItem_var(int capacity, int unused);
  QELListValQELIDrawItem_var(const QELListValQELIDrawItem_var& other);
  QELListValQELIDrawItem_var& operator=(const QELListValQELIDrawItem_var& other);
  ~QELListValQELIDrawItem_var() override;

  int Size() const override { return _size; }
  int Capacity() const { return _capacity; }
  // Enlarges the capacity to exactly n when it is below n; never shrinks.
  void Max(int n);

  QELIDrawItem_var& operator[](int pos);
  const QELIDrawItem_var& operator[](int pos) const;

  void Append(const QELIDrawItem_var& item);
  // 1 <= pos <= Size() + 1.
  void InsertAt(int pos, const QELIDrawItem_var& item);

  // Position of the first element at or after from that stands for the same object
  // (an empty handle matches the first empty element), or 0.
  int Locate(const QELIDrawItem_var& item, int from = 1) const;
  int RemoveValue(const QELIDrawItem_var& item);
  // 1 <= pos <= Size().
  void RemovePosition(int pos);
  // FreeStorage gives the array back (capacity 1); any other mode keeps it.
  void RemoveAll(int mode = KeepStorage);
  // Drops every later element standing for an object met before (empty elements
  // are all kept); answers how many were dropped.
  int RemoveDuplicates();

  // A new array of count identities (the objects behind elements 1 to count, no
  // reference held), which the caller frees with delete[]. When the list holds
  // fewer than count elements the array is all null; count <= 0 gives null.
  void GetImplementationList(int count, QELBaseUnknown**& list) const;

 private:
  void Reallocate(int capacity);
  bool OnHeap() const { return _array != &_slot; }
  [[noreturn]] static void Refuse(const char* operation, const char* condition, int pos, int size);

  QELIDrawItem_var _slot;
  QELIDrawItem_var* _array = &_slot;
  int _size = 0;
  int _capacity = 1;
};
