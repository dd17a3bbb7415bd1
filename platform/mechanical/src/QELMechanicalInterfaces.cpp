// Metaclasses and registrations of the mechanical modeler's interfaces.
#include "QELIDimRepresentation.h"

QEL_DEFINE_INTERFACE(QELIDimRepresentation, QELBaseUnknown, nullptr, "MechanicalModeler");
