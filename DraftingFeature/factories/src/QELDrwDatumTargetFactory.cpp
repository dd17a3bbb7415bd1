/*
 * Creates a datum target from the factory's instance, discarding any copy that is no datum target.
 * It then runs PrepareInstance, sets the upper and lower texts and the diameter flag, and places
 * the target at x, y with a leader to the anchor point.
 */
#include "QELDrwDatumTargetFactory.h"

#include "QELDrwFeatureTypes.h"

QELISpecObject_var QELDrwDatumTargetFactory::GetStartup() { return FindStartUp(DfDrwDatumTarget); }

QELIDrwDatumTarget_var QELDrwDatumTargetFactory::CreateDrwDatumTarget(
    double anchorX, double anchorY, double x, double y, const QELUnicodeString& upperText,
    const QELUnicodeString& lowerText, int hasDiameter) {
  QELISpecObject_var instance;
  bool isDefault = false;
  GetInstance(instance, isDefault);
  QELIDrwDatumTarget_var target(instance);
  if (!target) {
    Discard(instance);
    return {};
  }
  PrepareInstance(instance);
  target->SetUpText(upperText);
  target->SetLowText(lowerText);
  target->SetHasDiameter(hasDiameter);
  PlaceWithLeader(instance, anchorX, anchorY, x, y);
  return target;
}
