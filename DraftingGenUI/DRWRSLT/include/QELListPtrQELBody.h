// A list of bodies (the solids a section cut is given, and the pieces it hands back).
// The list holds no reference; the bodies belong to their geometry factory.
#pragma once

#include "QELListPtr.h"

class QELBody;

class QELListPtrQELBody : public QELListPtr<QELBody> {
 public:
  QELListPtrQELBody() = default;
  explicit QELListPtrQELBody(int /*capacity*/) {}  // the platform list grows as needed
};
