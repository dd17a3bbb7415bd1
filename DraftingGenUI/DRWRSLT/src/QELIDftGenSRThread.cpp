// The metaclass of the thread-representation interface.
#include "QELIDftGenSRThread.h"

QEL_DEFINE_INTERFACE(QELIDftGenSRThread, QELBaseUnknown, nullptr, "DraftingGenUI");
