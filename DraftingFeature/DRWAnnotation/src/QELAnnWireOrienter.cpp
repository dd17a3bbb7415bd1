/*
 * Asks the held wire for its orientation, or gives QELAnnViewing3 when no wire is held.
 */
#include "QELAnnWireOrienter.h"

#include "QELAnnWire.h"

QELAnnWireOrienter::~QELAnnWireOrienter() { wire = nullptr; }

QELAnnViewing QELAnnWireOrienter::GetOrientation() {
  return wire ? wire->GetOrientation() : QELAnnViewing3;
}
