// A list of non-owned platform objects, compared by identity.
#pragma once

#include "QELBaseUnknown.h"
#include "QELListPtr.h"

using QELListPtrQELBaseUnknown = QELListPtr<QELBaseUnknown>;
