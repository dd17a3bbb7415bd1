// Metaclasses and registrations of the mechanical modeler's interfaces.
#include "QELICst.h"
#include "QELIConnector.h"
#include "QELIDimCst.h"
#include "QELIDimRepresentation.h"
#include "QELIMechanicalCCP.h"

QEL_DEFINE_INTERFACE(QELIDimRepresentation, QELBaseUnknown, nullptr, "MechanicalModeler");
QEL_DEFINE_INTERFACE(QELICst, QELBaseUnknown, nullptr, "MechanicalModeler");
QEL_DEFINE_INTERFACE(QELIMechanicalCCP, QELBaseUnknown, nullptr, "MechanicalModeler");
QEL_DEFINE_INTERFACE(QELIConnector, QELBaseUnknown, nullptr, "MechanicalModeler");
QEL_DEFINE_INTERFACE(QELIDimCst, QELBaseUnknown, nullptr, "MechanicalModeler");
