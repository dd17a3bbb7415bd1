// A text whose size is in the coordinates of its representation (it scales and turns
// with the matrices). Laid out at construction by its font's outline metrics.
//
// Placement codes: horizontal 0 left, 1 centre, 2 right of the position; vertical
// 0 top of the font, 1 capital top, 2 half the capital height, 3 baseline, 4 bottom
// of the font. The three reals: character spacing (fraction of the height between
// characters; 1/7 is the font's own), width scale, slant (degrees, leaning right).
#pragma once

#include <string>
#include <vector>

#include "QELGraphicPrimitive.h"
#include "QELMathPoint2D.h"

class QELFont;
class QELUnicodeString;

class QEL2DGeometricTextGP : public QELGraphicPrimitive {
 public:
  static constexpr double kFontSpacing = 1.0 / 7.0;

  // Raises std::invalid_argument for a null string, a null font, a placement code out
  // of range, a negative height or width scale, or values that are not finite. symbol
  // and flag are kept for the callers.
  QEL2DGeometricTextGP(const QELMathPoint2D& position, const QELUnicodeString& text, float height, int horizontal,
                       int vertical, int symbol, QELFont* font, int flag, float angle, float spacing,
                       float widthScale, float slant);
  QEL2DGeometricTextGP(const QELMathPoint2D& position, const wchar_t* text, float height, int horizontal,
                       int vertical, int symbol, QELFont* font, int flag, float angle, float spacing,
                       float widthScale, float slant);

  void Draw(QELRender& render) const override;
  // The box of the text's extent (font top to font bottom over its width), turned.
  void GetBoundingBox(QELMathBox2D& box) const override;
  const char* GetClassId() const override { return "QEL2DGeometricTextGP"; }

  // Length along the baseline, over every character's advance.
  float GetWidth() const { return static_cast<float>(_width); }
  // Above the baseline: the capital height and the font's highest top.
  void GetUpperValues(float& capitalTop, float& fontTop) const;

  const QELMathPoint2D& GetPosition() const { return _position; }
  const std::u32string& GetCharacters() const { return _characters; }
  const QELFont* GetFont() const { return _font; }
  double GetHeight() const { return _height; }
  double GetAngle() const { return _angle; }  // degrees
  double GetWidthScale() const { return _widthScale; }
  double GetSlant() const { return _slant; }
  double GetSpacing() const { return _spacing; }
  int GetHorizontalCode() const { return _horizontal; }
  int GetVerticalCode() const { return _vertical; }
  int GetSymbol() const { return _symbol; }
  int GetFlag() const { return _flag; }
  // The origin of each character on its baseline.
  std::vector<QELMathPoint2D> GetCharacterOrigins() const;
  // 1 when the height is on the paper rather than in the representation's coordinates.
  virtual int IsPaperSized() const { return 0; }

 private:
  void Layout();
  // The baseline start of the first character, before the turn, from the position.
  double BaselineOffset() const;

  QELMathPoint2D _position;
  std::u32string _characters;
  QELFont* _font;
  double _height;
  int _horizontal, _vertical, _symbol, _flag;
  double _angle, _spacing, _widthScale, _slant;
  std::vector<double> _advances;  // along the baseline, from the first character's origin
  double _width = 0.0;
};
