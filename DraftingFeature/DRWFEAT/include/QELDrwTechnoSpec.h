// Technological features carried by views, sheets and the drawing root, and the
// drawing root's answer to whether a command may run on one of its objects.
#pragma once

#include "QELBaseUnknown.h"
#include "QELListPtrQELBaseUnknown.h"
#include "QELMetaClass.h"

// Keeps the list in the extended feature's "TechnoFeatures" attribute.
class QELDrwTechnoSpec : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT AddTechnoFeature(QELBaseUnknown* feature);
  HRESULT RemoveTechnoFeature(QELBaseUnknown* feature);
  HRESULT GetTechnoFeatures(const char* interfaceName, int scope, QELListPtrQELBaseUnknown& features);
  HRESULT AddTechnoFeatureCopies(QELListPtrQELBaseUnknown* features);
  HRESULT AddTechnoFeatureCopy(QELBaseUnknown* feature);
};

// Neither the drawing itself nor the last sheet of a drawing may be deleted.
class QELSheetCmdAvailabilityMng : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  int IsCommandAvailable(QELBaseUnknown* object, const char* command);
};
