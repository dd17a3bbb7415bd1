// Metaclasses and registrations of the object modeler's and knowledge engine's
// interfaces.
#include "QELIGenericFactory.h"
#include "QELIParmRestore.h"
#include "QELIPersistentContent.h"
#include "QELIWskRelation.h"
#include "QELIWskRelationExp.h"
#include "QELInterfaceEvents.h"

// The second argument is the base interface: each of these derives directly from QELBaseUnknown
// except QELIWskRelationExp, built on QELIWskRelation. QELInterfaceEvents is the interface the
// model-events code ties to QELEventSubscriber.
QEL_DEFINE_INTERFACE(QELInterfaceEvents, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(QELIGenericFactory, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(QELIPersistentContent, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(QELIWskRelation, QELBaseUnknown, nullptr, "LiteralFeatures");
QEL_DEFINE_INTERFACE(QELIWskRelationExp, QELIWskRelation, nullptr, "LiteralFeatures");
QEL_DEFINE_INTERFACE(QELIParmRestore, QELBaseUnknown, nullptr, "LiteralFeatures");
