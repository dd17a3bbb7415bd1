// The trace channel "DRWFACT" of the feature factories, made on first use.
#pragma once

#include "QELTrace.h"

QELTrace& DrwFactTrace();
