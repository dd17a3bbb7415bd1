/*
 * Creates a balloon from the factory's instance. A copy that is no balloon is discarded and gives
 * an empty result. Otherwise PrepareInstance runs, the text is set, and PlaceWithLeader places the
 * text at x, y with a leader to the anchor point.
 */
#include "QELDrwBalloonFactory.h"

#include "QELDrwFeatureTypes.h"

QELISpecObject_var QELDrwBalloonFactory::GetStartup() { return FindStartUp(DfDrwBalloon); }

QELIDrwBalloon_var QELDrwBalloonFactory::CreateDrwBalloon(double anchorX, double anchorY, double x,
                                                          double y, const QELUnicodeString& text) {
  QELISpecObject_var instance;
  bool isDefault = false;
  GetInstance(instance, isDefault);
  QELIDrwBalloon_var balloon(instance);
  if (!balloon) {
    Discard(instance);
    return {};
  }
  PrepareInstance(instance);
  balloon->SetText(text);
  PlaceWithLeader(instance, anchorX, anchorY, x, y);
  return balloon;
}
