/*
 * Forwards every constructor, the copy and the assignment of this style-handle list to its Base,
 * which holds all storage and behaviour; the second int constructor argument is unused.
 */
#include "QELListValQELIDrwStyle_var.h"

QELListValQELIDrwStyle_var::QELListValQELIDrwStyle_var(int capacity) : Base(capacity) {}

QELListValQELIDrwStyle_var::QELListValQELIDrwStyle_var(int capacity, int) : Base(capacity) {}

QELListValQELIDrwStyle_var::QELListValQELIDrwStyle_var(const QELListValQELIDrwStyle_var& other)
    : Base(other) {}

QELListValQELIDrwStyle_var& QELListValQELIDrwStyle_var::operator=(
    const QELListValQELIDrwStyle_var& other) {
  Base::operator=(other);
  return *this;
}

QELListValQELIDrwStyle_var::~QELListValQELIDrwStyle_var() = default;
