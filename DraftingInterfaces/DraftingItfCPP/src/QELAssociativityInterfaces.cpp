// Metaclasses and dictionary registrations of the associativity interfaces.
#include "QELIDrwAssociativeOrientation.h"
#include "QELIDrwAssociativePosition.h"
#include "QELIDrwAssociativeReference.h"
#include "QELIDrwAssociativityFactory.h"

#include "QELDraftingInterface.h"

// The reference interface comes first. The position and orientation interfaces name it as their
// base, and none of the four is given a name.
QEL_DRAFTING_INTERFACE(QELIDrwAssociativeReference, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwAssociativePosition, QELIDrwAssociativeReference, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwAssociativeOrientation, QELIDrwAssociativeReference, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwAssociativityFactory, QELBaseUnknown, nullptr);
