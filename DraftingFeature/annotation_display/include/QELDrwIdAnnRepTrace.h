// The trace channel "IDANNREP" of the annotation representations: made on first use and
// shared by every representation of the module.
#pragma once

#include "QELTrace.h"

QELTrace& IdAnnRepTrace();
