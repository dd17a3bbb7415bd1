// What the drawing's visualisation extensions and its removals share: the rep of a
// shown object joining a bag, and the deletion of a shown object told to the display
// before the object goes.
#pragma once

#include "QELBaseUnknown.h"

class QEL2DBagRep;

namespace QELDrwVisuSupport {

// Adds the rep of object to the bag when the object has one that is in no bag yet. The
// object's visualisation keeps it: the bag lets go of it when it dies.
void AddRepOf(QEL2DBagRep& bag, QELBaseUnknown* object);

// When object has a graphic representation built (it may be shown), a QELDelete for it
// is dispatched through the model events of through. S_FALSE when the object has none
// (nothing dispatched), E_FAIL when through has no model events.
HRESULT DispatchDeleteIfShown(QELBaseUnknown* object, QELBaseUnknown* through);

}  // namespace QELDrwVisuSupport
