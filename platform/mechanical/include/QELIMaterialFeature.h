// A material feature: it keeps domain features by name (each application's data
// about the material, such as the drafting library's "Drafting" domain).
#pragma once

#include "QELISpecObject.h"
#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIMaterialFeature, "47606434-AEA6-4FFD-A348-A7AF25DEFFF7");

class QELIMaterialFeature : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIMaterialFeature, QELBaseUnknown)
  // The domain of that name; empty when none.
  virtual QELISpecObject_var GetDomain(const QELUnicodeString& name) = 0;
  // Keeps domain under name, replacing the one kept there; an empty handle forgets
  // the name. E_INVALIDARG for an empty name.
  virtual HRESULT SetDomain(const QELUnicodeString& name, const QELISpecObject_var& domain) = 0;
};

QEL_DECLARE_HANDLE(QELIMaterialFeature, QELBaseUnknown);
