// Metaclasses and registrations of the scripting base interfaces.
#include "QELIABase.h"
#include "QELIACollection.h"
#include "QELIADocument.h"
#include "QELIAPageSetup.h"
#include "QELIBaseAccess.h"

// QELIADocument and QELIAPageSetup are declared on QELIABase; the others are declared on
// QELBaseDispatch or QELBaseUnknown.
QEL_DEFINE_INTERFACE(QELIABase, QELBaseDispatch, nullptr, "InfInterfaces");
QEL_DEFINE_INTERFACE(QELIACollection, QELBaseDispatch, nullptr, "InfInterfaces");
QEL_DEFINE_INTERFACE(QELIADocument, QELIABase, nullptr, "InfInterfaces");
QEL_DEFINE_INTERFACE(QELIAPageSetup, QELIABase, nullptr, "InfInterfaces");
QEL_DEFINE_INTERFACE(QELIBaseAccess, QELBaseUnknown, nullptr, "InfInterfaces");
