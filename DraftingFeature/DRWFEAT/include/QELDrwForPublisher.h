// The publisher of details and annotations: it lists the features such a feature
// holds, directly or at any depth, so that parameters and relations find them. Its
// edit operations do nothing (the holder's own lists decide what it holds).
#pragma once

#include "QELBaseUnknown.h"
#include "QELIParmPublisher.h"
#include "QELMetaClass.h"

class QELDrwForPublisher : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT Append(QELISpecObject* feature);
  HRESULT RemoveChild(QELISpecObject* feature);
  HRESULT GetDirectChildren(const char* interfaceName, QELListVal<QELISpecObject_var>& children);
  HRESULT GetAllChildren(const char* interfaceName, QELListVal<QELISpecObject_var>& children);
};
