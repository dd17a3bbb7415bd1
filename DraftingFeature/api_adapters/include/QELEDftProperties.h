// The published refresh of an annotation's properties: forwards to the refresh of the
// properties the annotation offers the drawing code.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

// Code extension of "DrwAnnotation".
class QELEDftProperties : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDftProperties: E_FAIL when the annotation offers no properties.
  HRESULT Refresh(int context);
};
