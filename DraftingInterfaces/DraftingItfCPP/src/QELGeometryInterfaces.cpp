// Metaclasses and dictionary registrations of the geometry interfaces.
#include "QELDraftingInterface.h"
