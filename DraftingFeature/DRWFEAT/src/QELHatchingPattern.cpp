/*
 * A pattern of kind Hatching whose content is its list of families. Clones copy that list,
 * equality compares it, and InitHatch sizes it once.
 */
#include "QELHatchingPattern.h"

QELHatchingPattern::QELHatchingPattern(int number) : QELPatternVisu(number, Hatching) {}

QELPatternVisu* QELHatchingPattern::Clone() const {
  auto* copy = new QELHatchingPattern(0);
  copy->_families = _families;
  return copy;
}

int QELHatchingPattern::IsEqual(const QELPatternVisu* first, const QELPatternVisu* second) const {
  auto* a = dynamic_cast<const QELHatchingPattern*>(first);
  auto* b = dynamic_cast<const QELHatchingPattern*>(second);
  if (!a || !b || a->GetKind() != Hatching || b->GetKind() != Hatching) return 0;
  return a->_families == b->_families ? 1 : 0;
}

void QELHatchingPattern::InitHatch(int n) {
  // The list is sized only while it is empty and only for a positive count. For example,
  // InitHatch(3) after families exist leaves them as they are.
  if (!_families.empty() || n <= 0) return;
  _families.resize(n);
}
