// Metaclasses and dictionary registrations of the associativity interfaces.
#include "QELDraftingInterface.h"
