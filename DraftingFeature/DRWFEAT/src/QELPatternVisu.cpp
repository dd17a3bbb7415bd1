/*
 * A base pattern holding a number, a kind and a fixed-size name, where equality compares kinds
 * only.
 */
#include "QELPatternVisu.h"

#include <cstring>

QELPatternVisu::QELPatternVisu(int number) : QELPatternVisu(number, None) {}

QELPatternVisu::QELPatternVisu(int number, int kind) : _number(number), _kind(kind) {}

QELPatternVisu* QELPatternVisu::Clone() const { return new QELPatternVisu(0, _kind); }

int QELPatternVisu::IsEqual(const QELPatternVisu* first, const QELPatternVisu* second) const {
  // Two nulls are equal; a null and a non-null are not.
  if (!first || !second) return first == second ? 1 : 0;
  return first->GetKind() == second->GetKind() ? 1 : 0;
}

void QELPatternVisu::SetName(const char* name) {
  std::memset(_name, 0, sizeof(_name));
  // strncpy stops one byte short and the memset zeroed that byte, so the name stays terminated. A
  // null name leaves it empty.
  if (name) std::strncpy(_name, name, sizeof(_name) - 1);
}
