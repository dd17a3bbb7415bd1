// The metaclass of the symbolic-representation factory interface.
#include "QELIDftGenSRFactory.h"

QEL_DEFINE_INTERFACE(QELIDftGenSRFactory, QELBaseUnknown, nullptr, "DraftingGenUI");
