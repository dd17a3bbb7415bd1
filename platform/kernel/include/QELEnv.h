// Environment values of the platform. The kernel has no switch rule of its own: the
// drafting libraries test their switches on top of QELGetEnvValue, and platform code
// that needs a switch reads the value and states its own meaning where it does so.
#pragma once

#include <string>
#include <vector>

#include "QELTypes.h"

// S_OK and, in *out, a copy of the value made with malloc that the caller frees
// (an empty value is a value); E_FAIL and *out = null when the variable is unset;
// E_POINTER when name or out is null.
HRESULT QELGetEnvValue(const char* name, char** out);

// Sets the variable for this process, or removes it when value is null. Tests and
// start-up code use it to drive the switches; S_OK or E_FAIL.
HRESULT QELSetEnvValue(const char* name, const char* value);

// The resource folders, in search order: those listed in QEL_RESOURCE_PATH
// (colon-separated, empty entries skipped), then the folder built in at compile time.
std::vector<std::string> QELGetResourceFolders();
// Full path of the first regular file folder/relativePath along the resource
// folders, or "" when none has it.
std::string QELFindResourceFile(const char* relativePath);
