// Metaclasses and registrations of the knowledge engine's parameter interfaces (the
// relation interface is registered with the object modeler's).
#include "QELIParmAsStored.h"
#include "QELIParmFormat.h"
#include "QELIWskInst.h"
#include "QELIWskMagnitude.h"
#include "QELIWskParm.h"
#include "QELIWskParmFactory.h"
#include "QELIWskUnit.h"

QEL_DEFINE_INTERFACE(QELIWskUnit, QELBaseUnknown, nullptr, "LiteralFeatures");
QEL_DEFINE_INTERFACE(QELIWskMagnitude, QELBaseUnknown, nullptr, "LiteralFeatures");
QEL_DEFINE_INTERFACE(QELIWskInst, QELBaseUnknown, nullptr, "LiteralFeatures");
QEL_DEFINE_INTERFACE(QELIParmAsStored, QELBaseUnknown, nullptr, "LiteralFeatures");
QEL_DEFINE_INTERFACE(QELIWskParm, QELBaseUnknown, nullptr, "LiteralFeatures");
QEL_DEFINE_INTERFACE(QELIWskParmFactory, QELBaseUnknown, nullptr, "LiteralFeatures");
QEL_DEFINE_INTERFACE(QELIParmFormat, QELBaseUnknown, nullptr, "LiteralFeatures");
