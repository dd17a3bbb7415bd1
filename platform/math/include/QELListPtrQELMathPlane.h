// A list of pointers to planes; the list does not own them.
#pragma once

#include "QELListPtr.h"
#include "QELMathPlane.h"

using QELListPtrQELMathPlane = QELListPtr<QELMathPlane>;
