// Metaclass of the dimension build interface read by the dress-up, until the
// dimension model defines it with its implementation.
#include "QELIDrwDimDimensionMdl.h"

QEL_DEFINE_INTERFACE(QELIDrwDimDimensionMdl, QELBaseUnknown, nullptr, "DraftingFeature");
