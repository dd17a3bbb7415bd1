// The trace channels of the view creation commands.
#pragma once

#include "QELGDAssistantTrace.h"
#include "QELTrace.h"

// The multi-document sub-commands that pick in the 3D window ("XDocSCTra").
QELTrace& XDocSubCommandTrace();
