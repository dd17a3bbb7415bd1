/*
 * Forwards every constructor, the copy and the assignment of this formatable-handle list to its
 * Base, which keeps the storage and behaviour; the extra int constructor argument is ignored.
 */
#include "QELListValQELIFormatable_var.h"

QELListValQELIFormatable_var::QELListValQELIFormatable_var(int capacity) : Base(capacity) {}

QELListValQELIFormatable_var::QELListValQELIFormatable_var(int capacity, int) : Base(capacity) {}

QELListValQELIFormatable_var::QELListValQELIFormatable_var(const QELListValQELIFormatable_var& other)
    : Base(other) {}

QELListValQELIFormatable_var& QELListValQELIFormatable_var::operator=(
    const QELListValQELIFormatable_var& other) {
  Base::operator=(other);
  return *this;
}

QELListValQELIFormatable_var::~QELListValQELIFormatable_var() = default;
