// What the font manager knows of an outline font beyond its name and type: its family
// (the short name texts use), its style flags and its face's number and slant.
#pragma once

#include "QELTypes.h"

class QELOutlineFont {
 public:
  // The font of that index: its full name, its family's name, bold and italic flags,
  // face number and slant. E_FAIL for a stroke font, E_INVALIDARG outside the table;
  // the outputs are untouched then. Names live for the process.
  static HRESULT sGetFontOtherGeneralInformation(int index, const char*& fullName,
                                                 const char*& familyName, int& bold, int& italic,
                                                 int& number, float& slant);
};
