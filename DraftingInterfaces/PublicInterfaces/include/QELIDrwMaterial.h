// The drafting side of a material (late type "DrwFeatureMaterial"): its name,
// comment and fill pattern.
#pragma once

#include "QELInterface.h"
#include "QELISpecObject.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwMaterial, "8716CBA9-67A2-0000-0280-020C0A000000");

class QELIDrwMaterial : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwMaterial, QELBaseUnknown)
  virtual HRESULT SetMaterial(const QELUnicodeString& name, const QELUnicodeString& comment,
                              const QELISpecObject_var& pattern) = 0;
  // pattern is left as it was when the material has none.
  virtual HRESULT GetMaterial(QELUnicodeString& name, QELUnicodeString& comment,
                              QELISpecObject_var& pattern) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwMaterial, QELBaseUnknown);
