// A list of narrow strings, compared by value.
#pragma once

#include "QELListVal.h"
#include "QELString.h"

using QELListValQELString = QELListVal<QELString>;
