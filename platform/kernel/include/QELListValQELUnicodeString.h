// A list of Unicode strings, compared by value.
#pragma once

#include "QELListVal.h"
#include "QELUnicodeString.h"

using QELListValQELUnicodeString = QELListVal<QELUnicodeString>;
