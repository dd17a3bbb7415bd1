// Metaclasses and dictionary registrations of the generation interfaces.
#include "QELDraftingInterface.h"
