/*
 * Creates a datum feature from the factory's instance, discarding any copy that is no datum
 * feature. It runs PrepareInstance, sets the text, then places the text at x, y with a leader to
 * the anchor point.
 */
#include "QELDrwDatumFeatureFactory.h"

#include "QELDrwFeatureTypes.h"

QELISpecObject_var QELDrwDatumFeatureFactory::GetStartup() {
  return FindStartUp(DfDrwDatumFeature);
}

QELIDrwDatumFeature_var QELDrwDatumFeatureFactory::CreateDrwDatumFeature(
    double anchorX, double anchorY, double x, double y, const QELUnicodeString& text) {
  QELISpecObject_var instance;
  bool isDefault = false;
  GetInstance(instance, isDefault);
  QELIDrwDatumFeature_var datum(instance);
  if (!datum) {
    Discard(instance);
    return {};
  }
  PrepareInstance(instance);
  datum->SetText(text);
  PlaceWithLeader(instance, anchorX, anchorY, x, y);
  return datum;
}
