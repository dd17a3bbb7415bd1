/*
 * Releases the entry's three held references when destroyed; SetBody gives up the old body before
 * taking the new one.
 */
#include "QELDftGenBodyEntry.h"

#include <utility>

namespace {
void Drop(QELBaseUnknown*& object) {
  // The field is nulled before Release, so a second Drop on the same field does nothing.
  if (object) std::exchange(object, nullptr)->Release();
}
}  // namespace

QELDftGenBodyEntry::~QELDftGenBodyEntry() {
  Drop(body);
  Drop(object2);
  Drop(object3);
}

void QELDftGenBodyEntry::SetBody(QELBaseUnknown* adopted) {
  Drop(body);
  body = adopted;
}
