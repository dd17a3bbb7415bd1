// The Elder annotation engine as the drawing code drives it: the drafting standard it
// currently computes annotations with. One engine per process.
#pragma once

#include <string>

class QELElderAnnotationEngine {
 public:
  // The standard's name as the engine keeps it: 16 characters, padded with spaces.
  static void SetCurrentStandard(const std::string& name);
  // Empty until a standard was made current.
  static const std::string& GetCurrentStandard();
};
