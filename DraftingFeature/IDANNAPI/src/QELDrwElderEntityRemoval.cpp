#include "QELDrwElderEntityRemoval.h"

#include "LifeCycleObject.h"

QELDrwElderEntityRemoval::QELDrwElderEntityRemoval(QELBaseUnknown* entity) : _entity(entity) {}

QELDrwElderEntityRemoval::~QELDrwElderEntityRemoval() {
  if (_kept || !_entity) return;
  // A destructor must not raise: an entity that cannot go stays where it is.
  try {
    if (LifeCycleObject_var life = LifeCycleObject_var(_entity)) life->remove(0);
  } catch (...) {
  }
}
