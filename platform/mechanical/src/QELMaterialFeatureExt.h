// A material feature ("Material"): its domain features, kept by name in two lists of
// the same size ("DomainNames" and "Domains", references to features).
#pragma once

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELMaterialFeatureExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELMaterialFeatureExt() = default;
  QELMaterialFeatureExt(const QELMaterialFeatureExt&) = delete;
  QELMaterialFeatureExt& operator=(const QELMaterialFeatureExt&) = delete;

  // QELIMaterialFeature
  QELISpecObject_var GetDomain(const QELUnicodeString& name);
  HRESULT SetDomain(const QELUnicodeString& name, const QELISpecObject_var& domain);

 private:
  // The position of name in the lists; 0 when not there.
  int Find(const QELUnicodeString& name);
};
