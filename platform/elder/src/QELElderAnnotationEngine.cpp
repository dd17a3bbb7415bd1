#include "QELElderAnnotationEngine.h"

#include "QELElderAnnotationData.h"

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

QELElderAnnotationData* QELElderAnnotationEngine::DataOf(QELBaseUnknown* container) {
  if (!container) return nullptr;
  // Only the Elder annotation container's own extension hands its data out as the
  // persistent content, so the handle is that data (the container keeps it alive).
  QELIPersistentContent_var content(container);
  return dynamic_cast<QELElderAnnotationData*>(static_cast<QELIPersistentContent*>(content));
}
