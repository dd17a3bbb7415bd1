// Metaclasses and dictionary registrations of the elder interfaces.
#include "QELDraftingInterface.h"
