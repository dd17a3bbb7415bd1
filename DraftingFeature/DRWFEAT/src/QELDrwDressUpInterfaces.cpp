// Metaclasses of the dress-up interfaces declared in this library: the dimension build
// interface that the dress-up reads (until the dimension model defines it with its
// implementation) and the deletion of generated dress-up.
#include "QELIDrwDimDimensionMdl.h"
#include "QELIGenDrwDelete.h"

QEL_DEFINE_INTERFACE(QELIDrwDimDimensionMdl, QELBaseUnknown, nullptr, "DraftingFeature");
QEL_DEFINE_INTERFACE(QELIGenDrwDelete, QELBaseUnknown, nullptr, "DraftingFeature");
