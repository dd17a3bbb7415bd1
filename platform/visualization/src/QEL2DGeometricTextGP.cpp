/*
 * Lays out a line of text from a font. At construction, each character's advance, scaled by the
 * height and width scale plus an extra spacing gap, is summed into per-character offsets and a
 * total width. The horizontal code (0 to 2) moves the start back by none, half or all of the
 * width. The vertical code (0 to 4) picks which font line sits on the position.
 * GetCharacterOrigins and GetBoundingBox turn both by the angle in degrees. The annotation text is
 * the same primitive with no extra spacing, a unit width scale and no slant.
 */
#include "QEL2DGeometricTextGP.h"

#include "QEL2DAnnotationTextGP.h"

#include <cmath>
#include <stdexcept>

#include "QELFont.h"
#include "QELGPInput.h"
#include "QELMathBox2D.h"
#include "QELRender.h"
#include "QELUnicodeString.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

const QELUnicodeString& Checked(const wchar_t* text) {
  if (!text) throw std::invalid_argument("QEL2DGeometricTextGP: null string");
  // One buffer per thread is reused by every call. The returned reference stays valid only until
  // the next call on the same thread, and the delegating constructor converts it to code points at
  // once.
  static thread_local QELUnicodeString built;
  built.BuildFromWChar(text);
  return built;
}
}  // namespace

QEL2DGeometricTextGP::QEL2DGeometricTextGP(const QELMathPoint2D& position, const QELUnicodeString& text, float height,
                                           int horizontal, int vertical, int symbol, QELFont* font, int flag,
                                           float angle, float spacing, float widthScale, float slant)
    : _position(position), _characters(text.ToCodePoints()), _font(font), _height(height), _horizontal(horizontal),
      _vertical(vertical), _symbol(symbol), _flag(flag), _angle(angle), _spacing(spacing), _widthScale(widthScale),
      _slant(slant) {
  for (double value : {position.GetX(), position.GetY(), _height, _angle, _spacing, _widthScale, _slant})
    QELCheckFinite(value, "QEL2DGeometricTextGP");
  // The font is checked before Layout, which reads it. The placement code checks below keep
  // _vertical a valid index for BaselineOffset.
  if (!font) throw std::invalid_argument("QEL2DGeometricTextGP: null font");
  if (height < 0 || widthScale < 0) throw std::invalid_argument("QEL2DGeometricTextGP: negative size");
  if (horizontal < 0 || horizontal > 2 || vertical < 0 || vertical > 4)
    throw std::invalid_argument("QEL2DGeometricTextGP: placement codes are 0-2 and 0-4");
  Layout();
}

QEL2DGeometricTextGP::QEL2DGeometricTextGP(const QELMathPoint2D& position, const wchar_t* text, float height,
                                           int horizontal, int vertical, int symbol, QELFont* font, int flag,
                                           float angle, float spacing, float widthScale, float slant)
    : QEL2DGeometricTextGP(position, Checked(text), height, horizontal, vertical, symbol, font, flag, angle, spacing,
                           widthScale, slant) {}

void QEL2DGeometricTextGP::Layout() {
  // A spacing equal to kFontSpacing adds no gap. Any difference from it is scaled by the height.
  double gap = (_spacing - kFontSpacing) * _height;
  _advances.clear();
  _width = 0.0;
  for (char32_t character : _characters) {
    // _advances[i] is the x offset where character i starts. With height 10, width scale 1, no gap
    // and two characters of advance 0.5, the offsets are {0, 5} and the width is 10.
    _advances.push_back(_width);
    _width += _font->GetAdvance(character) * _height * _widthScale + gap;
  }
}

double QEL2DGeometricTextGP::BaselineOffset() const {
  // Indexed by the vertical code, this picks the line placed on the position: 0 the font ascent, 1
  // the capital height (equal to _height), 2 half of it, 3 the baseline, 4 the descent. The
  // baseline moves by minus that amount.
  const double below[] = {_font->GetAscent() * _height, _height, _height / 2, 0.0, _font->GetDescent() * _height};
  return -below[_vertical];
}

std::vector<QELMathPoint2D> QEL2DGeometricTextGP::GetCharacterOrigins() const {
  double turn = _angle * kPi / 180.0;
  QELMathVector2D along(std::cos(turn), std::sin(turn)), up(-std::sin(turn), std::cos(turn));
  // Horizontal 0 starts at the position, 1 centres the text and 2 ends it there. For example, a
  // width of 10 with code 1 starts at -5.
  double startX = -_width * _horizontal / 2.0;
  std::vector<QELMathPoint2D> origins;
  for (double advance : _advances) origins.push_back(_position + along * (startX + advance) + up * BaselineOffset());
  return origins;
}

void QEL2DGeometricTextGP::Draw(QELRender& render) const {
  // Empty text is not sent to the render.
  if (!_characters.empty()) render.DrawText(*this);
}

void QEL2DGeometricTextGP::GetBoundingBox(QELMathBox2D& box) const {
  double turn = _angle * kPi / 180.0;
  QELMathVector2D along(std::cos(turn), std::sin(turn)), up(-std::sin(turn), std::cos(turn));
  double x0 = -_width * _horizontal / 2.0, base = BaselineOffset();
  box = QELMathBox2D();
  // The four corners span the laid-out width from descent to ascent, and are turned by the angle
  // about the position.
  for (double x : {x0, x0 + _width})
    for (double y : {base + _font->GetDescent() * _height, base + _font->GetAscent() * _height})
      box.AddInside(_position + along * x + up * y);
}

void QEL2DGeometricTextGP::GetUpperValues(float& capitalTop, float& fontTop) const {
  // Both values are heights above the baseline: the capital top is the text height, and the font
  // top is the scaled ascent.
  capitalTop = static_cast<float>(_height);
  fontTop = static_cast<float>(_font->GetAscent() * _height);
}

QEL2DAnnotationTextGP::QEL2DAnnotationTextGP(const QELMathPoint2D& position, const QELUnicodeString& text,
                                             float height, int horizontal, int vertical, QELFont* font, float angle)
    : QEL2DGeometricTextGP(position, text, height, horizontal, vertical, 0, font, 0, angle,
                           static_cast<float>(kFontSpacing), 1.0f, 0.0f) {}
