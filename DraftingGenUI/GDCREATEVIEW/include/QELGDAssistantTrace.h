// The trace channel of generative view creation ("GDASSISTANT2D"): the view commands,
// their data manager and their previews write there.
#pragma once

#include "QELTrace.h"

QELTrace& GDAssistantTrace();
