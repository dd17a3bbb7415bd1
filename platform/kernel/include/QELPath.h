// File path helpers of the platform.
#pragma once

#include "QELTypes.h"

// The largest directory or file part, terminator included, that QELSplitPath writes.
inline constexpr int QEL_MAX_PATH = 260;

// Splits a path at its last separator ('/' or '\\') into the directory part (without
// the separator; empty when there is none) and the file part. Both buffers hold
// QEL_MAX_PATH characters. E_FAIL, with both parts empty, when either part does not
// fit or an argument is null.
HRESULT QELSplitPath(const char* path, char* directory, char* file);
