// The metaclass of the projection-computer interface of view generation.
#include "QELIGenDrwProjectionComputer.h"

QEL_DEFINE_INTERFACE(QELIGenDrwProjectionComputer, QELBaseUnknown, nullptr, "DraftingGenUI");
