// The drafting errors the annotation expert raises: behaviour "raise", never returns.
#pragma once

// The key and the catalog may be null (an error without message); source names where
// it was raised.
[[noreturn]] void QELAnnRaise(const char* key, const char* catalog, const char* source, int line);
