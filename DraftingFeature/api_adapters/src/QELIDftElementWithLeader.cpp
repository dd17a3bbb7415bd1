// The metaclass of the published element-with-leader interface.
#include "QELIDftElementWithLeader.h"

#include "QELMetaClass.h"

QEL_DEFINE_LIGHT_INTERFACE(QELIDftElementWithLeader, "DraftingFeature");
