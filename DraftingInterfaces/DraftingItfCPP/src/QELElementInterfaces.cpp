// Metaclasses and dictionary registrations of the element interfaces.
#include "QELIDrwBagOfItems.h"
#include "QELIDrwControlRelation.h"
#include "QELIDrwElement.h"
#include "QELIDrwEltInView.h"
#include "QELIDrwLock.h"
#include "QELIDrwMigrate.h"
#include "QELIDrwObjectToUpdate.h"
#include "QELIDrwRelation.h"
#include "QELIDrwResult.h"
#include "QELIDrwSubscriber.h"
#include "QELIDrwTechnoSpec.h"
#include "QELISpecNavigator.h"
#include "QELITechnoLink.h"

#include "QELDraftingInterface.h"

// None of these interfaces is given a name.
QEL_DRAFTING_INTERFACE(QELIDrwEltInView, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwElement, QELBaseUnknown, nullptr);
// The subscriber extends QELInterfaceEvents rather than QELBaseUnknown.
QEL_DRAFTING_INTERFACE(QELIDrwSubscriber, QELInterfaceEvents, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwObjectToUpdate, QELBaseUnknown, nullptr);
// The techno link and the techno spec are separate interfaces.
QEL_DRAFTING_INTERFACE(QELITechnoLink, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwTechnoSpec, QELBaseUnknown, nullptr);
// The lock, the bag of items and the result rest directly on QELBaseUnknown, as most of this list
// does.
QEL_DRAFTING_INTERFACE(QELIDrwLock, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwBagOfItems, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwResult, QELBaseUnknown, nullptr);
// The relation and the control relation both extend QELIWskRelation, side by side rather than one
// on the other.
QEL_DRAFTING_INTERFACE(QELIDrwRelation, QELIWskRelation, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwControlRelation, QELIWskRelation, nullptr);
QEL_DRAFTING_INTERFACE(QELISpecNavigator, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwMigrate, QELBaseUnknown, nullptr);
