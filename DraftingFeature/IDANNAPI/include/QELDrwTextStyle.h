// The text style feature ("DrwTextStyle"): the font, colour and character geometry
// shared by the characters of an annotation, typed access to the feature's attributes.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

// Data extension of "DrwTextStyle"; keeps nothing of its own.
class QELDrwTextStyle : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwTextStyle() = default;
  QELDrwTextStyle(const QELDrwTextStyle&) = delete;
  QELDrwTextStyle& operator=(const QELDrwTextStyle&) = delete;

  // QELIDrwTextStyle
  QELUnicodeString GetFontName();
  HRESULT SetFontName(const QELUnicodeString& name);
  // Take their arguments and change nothing: what they were to carry is not settled.
  HRESULT NoOperation1(int first, int second);
  HRESULT NoOperation2(int first, int second);
  // The top three bytes of the colour code, each 0 to 255 whatever the code's sign.
  HRESULT GetColor(int& red, int& green, int& blue);
  int GetEncodedColor();
  // Stores the code as EncodeRGB packs it: 255 in the low byte.
  HRESULT SetColor(int red, int green, int blue);
  HRESULT GetCharacterParameters(double& height, double& width, int& fixedRatioMode, double& slant,
                                 double& spacing);
  HRESULT SetCharacterParameters(double height, double width, int fixedRatioMode, double slant,
                                 double spacing);
};
