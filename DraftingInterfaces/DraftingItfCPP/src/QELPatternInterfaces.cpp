// Metaclasses and dictionary registrations of the pattern interfaces.
#include "QELDraftingInterface.h"
