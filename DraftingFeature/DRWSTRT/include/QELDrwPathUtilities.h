// Small text helpers on file paths and names.
#pragma once

#include "QELUnicodeString.h"

// The position just after the last occurrence of pattern in text; 0 when none.
int FindDrwLastPosition(const QELUnicodeString& text, const QELUnicodeString& pattern);

// Splits a path into its directory and its file name without the last extension
// ("a/b/plan.v1.drw" gives "a/b" and "plan.v1"). Both are empty when the path does
// not split.
void ExploseDrwUnicodeName(QELUnicodeString& path, QELUnicodeString& fileName,
                           QELUnicodeString& directory);
