// Metaclasses and registrations of the application's scripting root and of the
// session journal's interfaces.
#include "QELIAApplication.h"
#include "QELICallTrac2.h"
#include "QELIExecLogEnv.h"

QEL_DEFINE_INTERFACE(QELIAApplication, QELBaseDispatch, nullptr, "InfInterfaces");
QEL_DEFINE_INTERFACE(QELICallTrac2, QELBaseUnknown, nullptr, "System");
QEL_DEFINE_INTERFACE(QELIExecLogEnv, QELBaseUnknown, nullptr, "System");
