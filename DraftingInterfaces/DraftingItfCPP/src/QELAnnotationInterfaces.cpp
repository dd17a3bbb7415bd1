// Metaclasses and dictionary registrations of the annotation interfaces.
#include "QELDraftingInterface.h"
