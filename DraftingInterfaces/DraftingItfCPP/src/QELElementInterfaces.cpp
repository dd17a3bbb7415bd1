// Metaclasses and dictionary registrations of the element interfaces.
#include "QELDraftingInterface.h"
