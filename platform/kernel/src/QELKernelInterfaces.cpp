// Metaclasses and registrations of the interfaces the kernel declares.
#include "QELIWorkbench.h"
#include "QELIWorkbenchAddin.h"

QEL_DEFINE_INTERFACE(QELIWorkbench, QELBaseUnknown, nullptr, "ApplicationFrame");
QEL_DEFINE_INTERFACE(QELIWorkbenchAddin, QELBaseUnknown, nullptr, "ApplicationFrame");
