// Metaclasses and dictionary registrations of the style interfaces.
#include "QELDraftingInterface.h"
