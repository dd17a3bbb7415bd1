// Metaclasses and dictionary registrations of the automation interfaces.
#include "QELDraftingInterface.h"
