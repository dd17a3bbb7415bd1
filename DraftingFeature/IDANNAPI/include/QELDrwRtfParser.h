// The reader of the encoded rich-text string.
#pragma once

#include "QELDrwTextGroup.h"

// Appends the string's groups to the list (the caller passes an empty list and has
// cleaned the header) and stores the string's fonts and colours in the header.
// Returns 3 when a closing brace without its opening brace is followed by more
// input, 0 otherwise; the reader's own step result is available from
// DrwRtfLastStepResult for diagnostics.
int Parse(const QELUnicodeString& encoded, QELListPtrQELDrwTextGroup& groups, int headerOnly);

// Step result of the last parse: 0 read through, 1 unexpected table row, 2 input
// ended inside a control word, 3 more braces closed than opened, 4 braces left
// open, 5 a group could not be created, 99 a header-only parse read both tables.
int DrwRtfLastStepResult();
