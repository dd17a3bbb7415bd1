// A list of pointers to curves on a surface; the list does not own them.
#pragma once

#include "QELListPtr.h"

class QELPCurve;

using QELListPtrQELPCurve = QELListPtr<QELPCurve>;
