#include "QELElderAnnotationEngine.h"

namespace {
std::string& Current() {
  static std::string standard;
  return standard;
}
}  // namespace

void QELElderAnnotationEngine::SetCurrentStandard(const std::string& name) {
  std::string padded = name.substr(0, 16);
  padded.resize(16, ' ');
  Current() = padded;
}

const std::string& QELElderAnnotationEngine::GetCurrentStandard() { return Current(); }
