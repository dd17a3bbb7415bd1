// Metaclasses and registrations of the interfaces the feature library declares.
#include "QELIDrawingServices.h"

QEL_DEFINE_INTERFACE(QELIDrawingServices, QELBaseUnknown, "DrwDrawing", "DraftingFeature");
