/*
 * Remove returns false for an empty handle, or when neither LifeCycleObject nor a containing
 * geometry factory removes the object; a QELException is flushed and traced rather than passed on.
 */
#include "QELDrwInstanceRemoval.h"

#include "LifeCycleObject.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELGeoFactory.h"
#include "QELGeometry.h"

namespace {
bool RemoveNow(const QELBaseUnknown_var& object) {
  // true is returned once remove has been called.
  if (LifeCycleObject_var lifeCycle = LifeCycleObject_var(object)) {
    lifeCycle->remove(0);
    return true;
  }
  auto* geometry = dynamic_cast<QELGeometry*>(object->GetImpl());
  QELGeoFactory* factory = geometry ? geometry->GetContainer() : nullptr;
  return factory && SUCCEEDED(factory->Remove(geometry));
}
}  // namespace

bool QELDrwInstanceRemoval::Remove(const QELBaseUnknown_var& object, const char* errorText) {
  if (!object) return false;
  try {
    return RemoveNow(object);
  } catch (QELException& e) {
    e.Flush();
    GenDrwErrTrace().TraPrint("%s", errorText);
    return false;
  }
}
