// The base of a data or code extension that needs the object it extends: the kernel
// makes the extension stand for its object (GetImpl), which GetExtendedObject names.
// It is the extension's one QELBaseUnknown; mix plain classes (such as QELProperties)
// into a derived extension, never a second QELBaseUnknown.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELExtensionAdapter : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELExtensionAdapter() = default;
  QELExtensionAdapter(const QELExtensionAdapter&) = delete;
  QELExtensionAdapter& operator=(const QELExtensionAdapter&) = delete;

  // The object extended, no reference added; the adapter itself while it extends
  // nothing (made on its own).
  QELBaseUnknown* GetExtendedObject() const { return GetImpl(); }
};
