// A list of body handles (the tool bodies of section tools): each element holds one
// reference. Two lists are equal when they hold the same bodies at the same positions.
#pragma once

#include "QELListVal.h"
#include "QELTopologyHandles.h"

class QELListValQELBody_var : public QELListVal<QELBody_var> {
 public:
  QELListValQELBody_var() = default;
  explicit QELListValQELBody_var(int /*capacity*/) {}  // the platform list grows as needed

  bool operator==(const QELListValQELBody_var& other) const {
    if (this == &other) return true;
    if (Size() != other.Size()) return false;
    for (int i = 1; i <= Size(); ++i)
      if (!qel_detail::QELSameObject((*this)[i], other[i])) return false;
    return true;
  }
  bool operator!=(const QELListValQELBody_var& other) const { return !(*this == other); }
};
