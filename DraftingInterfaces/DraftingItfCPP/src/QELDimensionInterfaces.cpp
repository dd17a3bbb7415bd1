// Metaclasses and dictionary registrations of the dimension interfaces.
#include "QELDraftingInterface.h"
