// The Elder annotation engine as the drawing code drives it: the drafting standard it
// currently computes annotations with, and the Elder data each Elder annotation
// container keeps. One engine per process.
#pragma once

#include <string>

class QELBaseUnknown;
class QELElderAnnotationData;

class QELElderAnnotationEngine {
 public:
  // The standard's name as the engine keeps it: 16 characters, padded with spaces.
  static void SetCurrentStandard(const std::string& name);
  // Empty until a standard was made current.
  static const std::string& GetCurrentStandard();
  // The Elder data of an Elder annotation container (any interface of it), no
  // reference added: it lives as long as the container. Null for any other object.
  static QELElderAnnotationData* DataOf(QELBaseUnknown* container);
};
