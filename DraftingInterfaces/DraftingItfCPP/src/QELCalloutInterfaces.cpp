// Metaclasses and dictionary registrations of the callout interfaces.
#include "QELDraftingInterface.h"
