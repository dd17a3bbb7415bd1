// The trace channel "DRWFEAT" of the feature library, made on first use.
#pragma once

#include "QELTrace.h"

QELTrace& DrwFeatTrace();
