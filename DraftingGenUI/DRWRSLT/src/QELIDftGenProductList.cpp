// The metaclass of the product-entry interface of the generative view feature.
#include "QELIDftGenProductList.h"

QEL_DEFINE_INTERFACE(QELIDftGenProductList, QELBaseUnknown, nullptr, "DraftingGenUI");
