// Metaclasses and registrations of the interfaces geometric objects answer.
#include "QELIGenericNamed.h"
#include "QELIGraphicProperties.h"
#include "QELIVexoObject.h"

QEL_DEFINE_INTERFACE(QELIVexoObject, QELBaseUnknown, nullptr, "GeometricObjects");
QEL_DEFINE_INTERFACE(QELIGenericNamed, QELBaseUnknown, nullptr, "GeometricObjects");
QEL_DEFINE_INTERFACE(QELIGraphicProperties, QELBaseUnknown, nullptr, "GeometricObjects");
