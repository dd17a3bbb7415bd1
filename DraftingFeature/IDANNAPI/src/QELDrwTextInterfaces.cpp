// The complex text's own interface, offered to the drawing library's text code.
#include "QELIDrwPrivateText.h"

QEL_DEFINE_INTERFACE(QELIDrwPrivateText, QELBaseUnknown, nullptr, "DraftingFeature");
