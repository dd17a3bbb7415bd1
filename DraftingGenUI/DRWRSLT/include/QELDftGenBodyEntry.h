// One body that a generation request hands to view generation, with its position.
// Requests return arrays of entries made with new[]; the caller's delete[] releases
// the references the entries hold.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMathTransformation.h"

class QELDftGenBodyEntry {
 public:
  QELDftGenBodyEntry() = default;
  QELDftGenBodyEntry(const QELDftGenBodyEntry&) = delete;
  QELDftGenBodyEntry& operator=(const QELDftGenBodyEntry&) = delete;
  ~QELDftGenBodyEntry();

  // Takes over a reference the caller holds, releasing the one held before.
  void SetBody(QELBaseUnknown* adopted);

  QELBaseUnknown* body = nullptr;     // one reference held
  QELBaseUnknown* object2 = nullptr;  // one reference held
  QELBaseUnknown* object3 = nullptr;  // one reference held
  QELMathTransformation transformation;
};
