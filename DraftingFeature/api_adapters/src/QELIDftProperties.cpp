// The metaclasses of the published properties interfaces.
#include "QELIDftProperties.h"

#include "QELIDftTextProperties.h"
#include "QELMetaClass.h"

QEL_DEFINE_LIGHT_INTERFACE(QELIDftProperties, "DraftingFeature");
QEL_DEFINE_LIGHT_INTERFACE(QELIDftTextProperties, "DraftingFeature");
