// The catalog registry and definitions live in QELCatalog.h; this header lets code
// include them by the registry's class name.
#pragma once

#include "QELCatalog.h"
