// The part feature ("Part") of a part document: the bodies imported into the part's
// geometry (attribute "ResultBodies") and the material applied to it ("AppliedMaterial",
// a positioned material the part owns).
#pragma once

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMetaClass.h"

class QELPartFeatureExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELPartFeatureExt() = default;
  QELPartFeatureExt(const QELPartFeatureExt&) = delete;
  QELPartFeatureExt& operator=(const QELPartFeatureExt&) = delete;

  // QELIPrtPart
  HRESULT GetBodies(QELListValQELBaseUnknown_var& bodies);
  // QELIMaterialSupport
  HRESULT GetAppliedMaterial(QELBaseUnknown_var& positioned);
  HRESULT ApplyMaterial(const QELISpecObject_var& material);
};
