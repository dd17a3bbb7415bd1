// The technological features attached to a view, a sheet or the drawing root.
#pragma once

#include "QELInterface.h"
#include "QELListPtrQELBaseUnknown.h"

QEL_DEFINE_IID(QELIDrwTechnoSpec, "CD888327-D88C-11D2-B7F1-0008C70FC9DC");

class QELIDrwTechnoSpec : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwTechnoSpec, QELBaseUnknown)
  virtual HRESULT AddTechnoFeature(QELBaseUnknown* feature) = 0;
  virtual HRESULT RemoveTechnoFeature(QELBaseUnknown* feature) = 0;
  // scope 1 or 2 also collects those of the elements above.
  virtual HRESULT GetTechnoFeatures(const char* interfaceName, int scope, QELListPtrQELBaseUnknown& features) = 0;
  virtual HRESULT AddTechnoFeatureCopies(QELListPtrQELBaseUnknown* features) = 0;
  virtual HRESULT AddTechnoFeatureCopy(QELBaseUnknown* feature) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwTechnoSpec, QELBaseUnknown);
