// Metaclasses and dictionary registrations of the dress-up interfaces.
#include "QELDraftingInterface.h"
