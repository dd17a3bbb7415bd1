// The generation instances of a view, handed from the 3D retrieval to the result
// build and the section preparation. The list does not own them.
#pragma once

#include "QELListPtr.h"

class QELDocumentInstance;

class QELListPtrQELDocumentInstance : public QELListPtr<QELDocumentInstance> {
 public:
  QELListPtrQELDocumentInstance() = default;
  explicit QELListPtrQELDocumentInstance(int /*capacity*/) {}  // the platform list grows as needed
};
