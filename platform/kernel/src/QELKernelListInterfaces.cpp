// Metaclasses and registrations of the kernel's list interfaces.
#include "QELIStringList.h"
#include "QELIUnknownList.h"

QEL_DEFINE_INTERFACE(QELIUnknownList, QELBaseUnknown, nullptr, "System");
QEL_DEFINE_INTERFACE(QELIStringList, QELBaseUnknown, nullptr, "System");
