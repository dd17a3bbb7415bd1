// The text properties of an annotation as a whole: font, size, bold, italic and colour
// through the annotation's text style, the frame type through its global frame; the
// other properties as the base answers them.
#pragma once

#include "QELDrwExtITextProperties.h"

class QELDrwFontList;
class QELIDrwTextStyle_var;

// Data extension of "DrwAnnotationComponent". Without a text style every operation
// below answers E_FAIL and writes nothing.
class QELDrwAnnCompTextProperties : public QELDrwExtITextProperties {
  QEL_DECLARE_CLASS
 public:
  QELDrwAnnCompTextProperties();
  QELDrwAnnCompTextProperties(const QELDrwAnnCompTextProperties& other);
  QELDrwAnnCompTextProperties& operator=(const QELDrwAnnCompTextProperties& other);
  ~QELDrwAnnCompTextProperties() override;

  // Short names of the drawing font list; E_FAIL without the list, and on a write when
  // the list has no variant of the name.
  HRESULT GetFontName(QELUnicodeString& fontName) override;
  HRESULT SetFontName(const QELUnicodeString& fontName) override;
  HRESULT GetFontSize(double& size) override;
  // Writes the height and resets width, fixed-ratio mode, slant and spacing to 0.
  HRESULT SetFontSize(const double& size) override;
  // Bold and italic are the style of the current font; a write changes the font to the
  // variant of its short name with that style.
  HRESULT GetBold(unsigned char& bold) override;
  HRESULT SetBold(const unsigned char& bold) override;
  HRESULT GetItalic(unsigned char& italic) override;
  HRESULT SetItalic(const unsigned char& italic) override;
  // 0 when the annotation has no global frame.
  HRESULT GetFrameType(QELDrwFrameType& frameType) override;
  // Makes the global frame in the annotation's container when it has none; E_FAIL when
  // none can be made.
  HRESULT SetFrameType(const QELDrwFrameType& frameType) override;
  HRESULT GetColor(unsigned int& red, unsigned int& green, unsigned int& blue,
                   unsigned int& alpha) override;
  // Stores the alpha given, unlike the text style's own SetColor.
  HRESULT SetColor(const unsigned int& red, const unsigned int& green, const unsigned int& blue,
                   const unsigned int& alpha) override;

 private:
  QELIDrwTextStyle_var TextStyle();
  // The style code (0 regular, 1 italic, 2 bold, 3 bold italic) of the style's font; a
  // font the list does not know counts as regular.
  static int StyleCode(QELDrwFontList& fonts, const QELIDrwTextStyle_var& style);
  // Writes the variant of the current font's short name in that style code.
  HRESULT SetStyleCode(const QELIDrwTextStyle_var& style, QELDrwFontList& fonts, int code);
  HRESULT SetStyleBit(int bit, bool on);
};
