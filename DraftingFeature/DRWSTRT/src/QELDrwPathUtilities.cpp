/*
 * Splits a path into its directory and its file name without the last extension. The extension's
 * place comes from a search for the last occurrence of a pattern.
 */
#include "QELDrwPathUtilities.h"

#include "QELPath.h"

int FindDrwLastPosition(const QELUnicodeString& text, const QELUnicodeString& pattern) {
  int last = 0;
  int length = text.GetLengthInChar();
  for (int from = 0; from < length;) {
    int found = text.SearchSubString(pattern, from);
    if (found < 0) break;
    // Returns one-based positions. For "a.b.c" and "." it finds 1, then 3, so it returns 4; 0
    // means not found.
    last = found + 1;
    from = found + 1;
  }
  return last;
}

void ExploseDrwUnicodeName(QELUnicodeString& path, QELUnicodeString& fileName,
                           QELUnicodeString& directory) {
  fileName = QELUnicodeString();
  directory = QELUnicodeString();
  char dirPart[QEL_MAX_PATH];
  char filePart[QEL_MAX_PATH];
  // On a failed split, both outputs stay empty.
  if (FAILED(QELSplitPath(path.ConvertToChar(), dirPart, filePart))) return;
  directory = QELUnicodeString(dirPart);
  fileName = QELUnicodeString(filePart);
  int afterDot = FindDrwLastPosition(fileName, QELUnicodeString("."));
  // afterDot - 1 is the last dot's zero-based index; a name without a dot stays whole.
  if (afterDot > 0) fileName = fileName.ExtractSubString(0, afterDot - 1);
}
