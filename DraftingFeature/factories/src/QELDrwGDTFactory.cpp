/*
 * Creates a GDT feature: an instance that does not answer QELIDrwGDT is discarded and null
 * returned; otherwise the standard is made current, the instance prepared and then set in context.
 */
#include "QELDrwGDTFactory.h"

#include "QELDrwFeatureTypes.h"

QELISpecObject_var QELDrwGDTFactory::GetStartup() { return FindStartUp(DfDrwGDT); }

QELIDrwGDT_var QELDrwGDTFactory::CreateDrwGDT() {
  QELISpecObject_var instance;
  bool isDefault = false;
  GetInstance(instance, isDefault);
  QELIDrwGDT_var frame(instance);
  if (!frame) {
    Discard(instance);
    return {};
  }
  MakeStandardCurrent();
  PrepareInstance(instance);
  SetInContext(instance);
  return frame;
}
