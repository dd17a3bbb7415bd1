// The one test of feature switches for every drafting library. A switch is an
// environment variable; it is on as soon as the variable exists, whatever its text:
// "", "0" and "no" turn it on as well as "1". Only an unset variable leaves it off.
#pragma once

// True when the platform's environment lookup yields a value for name; false for a
// null name or an unset variable.
bool IsEnvSet(const char* name);
