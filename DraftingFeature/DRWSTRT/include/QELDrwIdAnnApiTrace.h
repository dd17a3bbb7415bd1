// The trace channel "IDANNAPI", shared by the drawing elements that report their
// re-attachment after a paste; made on first use, destroyed when the library unloads.
#pragma once

#include "QELTrace.h"

QELTrace& IdAnnApiTrace();
