// Faces of section tools that come from the section profile. The list does not own
// its records.
#pragma once

#include "QELListPtr.h"

class QELDrwFunctionalFace;

class QELListPtrQELDrwFunctionalFace : public QELListPtr<QELDrwFunctionalFace> {
 public:
  QELListPtrQELDrwFunctionalFace() = default;
  explicit QELListPtrQELDrwFunctionalFace(int /*capacity*/) {}  // the platform list grows as needed
};
