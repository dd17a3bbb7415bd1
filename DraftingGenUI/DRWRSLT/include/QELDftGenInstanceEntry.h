// One sub-request of a generation request (an instance of a product) with its
// position in the parent. Arrays are made with new[]; the caller's delete[] releases
// the requests.
#pragma once

#include "QELMathTransformation.h"

class QELIDftGenRequest;

class QELDftGenInstanceEntry {
 public:
  QELDftGenInstanceEntry() = default;
  QELDftGenInstanceEntry(const QELDftGenInstanceEntry&) = delete;
  QELDftGenInstanceEntry& operator=(const QELDftGenInstanceEntry&) = delete;
  ~QELDftGenInstanceEntry();

  QELIDftGenRequest* request = nullptr;  // one reference held
  QELMathTransformation transformation;
};
