// The owner mark of axis and centre lines for programs outside (QELIOwner).
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

// Code extension of "DrwAxisLine" and "DrwCenterLine"; the mark lives in the feature.
class QELEOwner : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT SetOwner(const wchar_t* owner);
  HRESULT GetOwner(wchar_t** owner);
};
