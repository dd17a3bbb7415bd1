// Metaclasses and registrations of the Elder model's interfaces.
#include "QELIConvertEntity.h"
#include "QELIDuplicate.h"
#include "QELImplementationQELIA.h"

QEL_DEFINE_INTERFACE(QELImplementationQELIA, QELBaseUnknown, nullptr, "ElderModeler");
QEL_DEFINE_INTERFACE(QELIConvertEntity, QELBaseUnknown, nullptr, "ElderModeler");
QEL_DEFINE_INTERFACE(QELIDuplicate, QELBaseUnknown, nullptr, "ElderModeler");
