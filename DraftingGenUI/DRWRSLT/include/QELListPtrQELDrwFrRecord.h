// The Fr list of a generation instance. The list does not own its records; the
// instance that holds it does.
#pragma once

#include "QELListPtr.h"

class QELDrwFrRecord;

class QELListPtrQELDrwFrRecord : public QELListPtr<QELDrwFrRecord> {
 public:
  QELListPtrQELDrwFrRecord() = default;
  explicit QELListPtrQELDrwFrRecord(int /*capacity*/) {}  // the platform list grows as needed
};
