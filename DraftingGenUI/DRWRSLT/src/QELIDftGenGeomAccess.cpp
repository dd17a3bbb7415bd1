// The metaclass of the interface through which a generative view hands out the items
// of one cell.
#include "QELIDftGenGeomAccess.h"

QEL_DEFINE_LIGHT_INTERFACE(QELIDftGenGeomAccess, "DraftingGenUI");
