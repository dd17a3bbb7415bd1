// Metaclasses and dictionary registrations of the elder interfaces.
#include "QELIElderDimension.h"
#include "QELIElderText.h"

#include "QELDraftingInterface.h"

QEL_DRAFTING_INTERFACE(QELIElderDimension, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIElderText, QELBaseUnknown, nullptr);
