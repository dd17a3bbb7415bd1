// The metaclass of the published cumulation interface; its adapter comes with the
// dimensions it describes.
#include "QELIDftDimCumulate.h"

#include "QELMetaClass.h"

QEL_DEFINE_INTERFACE(QELIDftDimCumulate, QELBaseUnknown, nullptr, "DraftingFeature");
