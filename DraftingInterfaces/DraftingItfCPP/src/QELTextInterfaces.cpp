// Metaclasses and dictionary registrations of the text interfaces.
#include "QELDraftingInterface.h"
