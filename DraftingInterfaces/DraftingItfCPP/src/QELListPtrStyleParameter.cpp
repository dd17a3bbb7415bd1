/*
 * Holds a list of style parameter entries with positions starting at 1, supporting copy
 * assignment, appending another list and position-by-position equality.
 */
#include "QELListPtrStyleParameter.h"

QELListPtrStyleParameter& QELListPtrStyleParameter::operator=(const QELListPtrStyleParameter& other) {
  if (this != &other) _array = other._array;
  return *this;
}

void QELListPtrStyleParameter::Append(const QELListPtrStyleParameter& other) {
  int count = other.Size();  // appending a list to itself copies it once
  for (int pos = 1; pos <= count; ++pos) _array.Append(other._array[pos]);
}

bool operator==(const QELListPtrStyleParameter& a, const QELListPtrStyleParameter& b) {
  if (&a == &b) return true;
  if (a.Size() != b.Size()) return false;
  // Lists are equal only when they have the same size and each position's elements compare equal,
  // so [p, q] and [q, p] differ.
  for (int pos = 1; pos <= a.Size(); ++pos)
    if (a._array[pos] != b._array[pos]) return false;
  return true;
}
