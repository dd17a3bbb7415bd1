// A list of handles: each element holds one reference to its object. Locate and
// RemoveDuplicates compare the objects behind the handles, so two handles to
// different interfaces of one object are equal; so are two empty handles.
#pragma once

#include "QELListVal.h"
#include "QELVar.h"

using QELListValQELBaseUnknown_var = QELListVal<QELBaseUnknown_var>;
