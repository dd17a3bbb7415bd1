// The metaclass of the element factory interface of generative view features.
#include "QELIDrwHLREltFactory.h"

QEL_DEFINE_INTERFACE(QELIDrwHLREltFactory, QELBaseUnknown, nullptr, "DraftingGenUI");
