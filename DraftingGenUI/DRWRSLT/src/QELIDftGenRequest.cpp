// The metaclass of the generation request interface.
#include "QELIDftGenRequest.h"

QEL_DEFINE_LIGHT_INTERFACE(QELIDftGenRequest, "DraftingGenUI");
