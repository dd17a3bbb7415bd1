// The refresh of an element's properties, for programs outside. A light interface:
// callers hold it through its handle, which asks the object and is empty when the
// object does not answer.
#pragma once

#include "QELInterface.h"
#include "QELLightPtr.h"

// The interface has no identifier of its own yet: this one is the project's.
QEL_DEFINE_IID(QELIDftProperties, "5B0E2C71-8D3A-4F6E-9A12-C47D86B3E0F5");

class QELIDftProperties {
  QEL_DECLARE_LIGHT_INTERFACE(QELIDftProperties)
  // Refreshes the element's properties; programs pass context 0. E_FAIL when the
  // element has no properties to refresh.
  virtual HRESULT Refresh(int context) = 0;
};

class QELIDftProperties_var : public QELLightPtr<QELIDftProperties> {
 public:
  QELIDftProperties_var() = default;
  QELIDftProperties_var(QELBaseUnknown* object)
      : QELLightPtr<QELIDftProperties>(object, IID_QELIDftProperties) {}
};
