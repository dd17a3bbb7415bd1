// Metaclasses and registrations of the application frame's interfaces.
#include "QELICmdAvailabilityMng.h"

// Defines the command availability manager interface, based on QELBaseUnknown, under
// "ApplicationFrame".
QEL_DEFINE_INTERFACE(QELICmdAvailabilityMng, QELBaseUnknown, nullptr, "ApplicationFrame");

#include "QELSpecTree.h"

// QELSpecTree queries these: navigation for children, modify for node updates, edit for
// double-click.
QEL_DEFINE_INTERFACE(QELINavigateObject, QELBaseUnknown, nullptr, "ApplicationFrame");
QEL_DEFINE_INTERFACE(QELINavigModify, QELBaseUnknown, nullptr, "ApplicationFrame");
QEL_DEFINE_INTERFACE(QELINavigateObjectModify, QELBaseUnknown, nullptr, "ApplicationFrame");
QEL_DEFINE_INTERFACE(QELIEdit, QELBaseUnknown, nullptr, "ApplicationFrame");
