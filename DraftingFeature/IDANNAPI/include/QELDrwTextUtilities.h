// Text utilities shared by the complex text, the text commands and the drawing
// import: the colour packing of text attributes and the candidate line breaks of a
// string.
#pragma once

#include "QELListValQELUnicodeString.h"
#include "QELUnicodeString.h"

// code = red, green, blue in the three top bytes and 255 in the low byte; alpha is
// not read and components are not masked.
void EncodeRGB(int& red, int& green, int& blue, int& alpha, int& code);
void DecodeRGB(int code, int& red, int& green, int& blue, int& alpha);

// Appends (head, tail) pairs where the string may be broken, longest head first.
void TruncateStg(QELUnicodeString text, QELListValQELUnicodeString& heads,
                 QELListValQELUnicodeString& tails, int mode, QELUnicodeString previous);
