#include "QELDrwComplexTextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "QEL2DGeometricTextGP.h"
#include "QEL2DLineGP.h"
#include "QEL2DRectangleGP.h"
#include "QELDrwRepAttributes.h"
#include "QELDrwTextGroup.h"
#include "QELDrwTextUtilities.h"
#include "QELDrwTolerance.h"
#include "QELFont.h"
#include "QELMathBox2D.h"

namespace {

constexpr float kScriptScale = 0.604f;
constexpr float kSuperscriptShift = 0.725f;
constexpr float kSubscriptShift = -0.2772f;
constexpr float kItalicSlant = 15.f;
constexpr float kTabStep = 20.f;
constexpr int kBoldThickness = 3, kDecorationThickness = 2;
constexpr int kFrameTriangle = 6, kFrameFlagBoth = 9;

int Length(const QELUnicodeString& text) { return text.GetLengthInChar(); }

QELFont* FontOf(const QELUnicodeString& name) {
  try {
    return QELFont::sGetFont(name.ConvertToChar());
  } catch (const std::exception&) {
    // A font whose outline cannot be read: the text is still shown, in the default font.
    return QELFont::sGetDefaultFont();
  }
}

int Param(const QELDrwTextGroup& group, int property) {
  int value = 0;
  group.GetParam(property, value);
  return value;
}

float RealParam(const QELDrwTextGroup& group, int property) {
  double value = 0.;
  group.GetParam(property, value);
  return static_cast<float>(value);
}

}  // namespace

void QELDrwComplexTextLayout::Run(const QELListPtrQELDrwTextGroup& groups) {
  _rep._lines.emplace_back();
  const int single = groups.Size() == 1 ? 1 : 0;
  for (int i = 1; i <= groups.Size(); ++i) {
    if (!groups[i]) continue;
    LayGroup(*groups[i], single);
    if (Param(*groups[i], DrwParagraph) && i < groups.Size()) NewLine(0);
  }
  EndLine();
  _rep.ComputeBound();
}

QELDrwComplexTextLayout::Style QELDrwComplexTextLayout::StyleOf(
    const QELDrwTextGroup& group) const {
  Style style;
  QELUnicodeString name;
  int bold = 0, italic = 0;
  group.GetRealFont(name, bold, italic);
  style.symbol = name == QELUnicodeString("SYM1.font") ? 1 : 0;
  style.font = FontOf(name);
  style.slant = _rep._slant;
  if (style.font->GetStyle() == 0) {
    // Fonts without faces of their own are made bold by the pen and italic by a slant.
    if (bold) style.set.SetThickness(kBoldThickness);
    if (italic && style.slant == 0.f) style.slant = kItalicSlant;
  }
  style.height = RealParam(group, DrwSize);
  if (Param(group, DrwSuperscript)) {
    style.shift = kSuperscriptShift * style.height;
    style.height *= kScriptScale;
  } else if (Param(group, DrwSubscript)) {
    style.shift = kSubscriptShift * style.height;
    style.height *= kScriptScale;
  }
  style.widthScale = RealParam(group, DrwScale);
  int colour = 0;
  if (_header && _header->GetColorFromHeader(Param(group, DrwColor), colour) == 0) {
    int red = 0, green = 0, blue = 0, alpha = 0;
    DecodeRGB(colour, red, green, blue, alpha);
    style.set.SetColorRGBA(red, green, blue, 255);
    style.set.SetColorIndex(255);
  }
  style.underline = Param(group, DrwUnderline);
  style.overline = Param(group, DrwOverline);
  style.strike = Param(group, DrwStrike);
  return style;
}

void QELDrwComplexTextLayout::LayGroup(const QELDrwTextGroup& group, int single) {
  const Style style = StyleOf(group);
  const int groupStart = _consumed;
  _groupStart = static_cast<int>(_rep._characters.size());
  _justification = Param(group, DrwJustification);
  QELUnicodeString text = group.GetString(1);
  if (single && text.GetLengthInChar() == 0) text = QELUnicodeString(" ");
  UpdateFrame(group, style);
  LayString(text, style);
  if (Param(group, DrwFrame) < 0) {
    // A negative frame value ends the frame, half a height past the group.
    _pen += style.height / 2.f;
    _frameX1 = std::max(_frameX1, _pen);
    CloseFrame();
  }
  // The group's closing line feed or tab, and blanks dropped at a wrap, belong to its
  // last primitive.
  ExtendLastCount(groupStart + group.Length());
  if (Param(group, DrwTab)) _pen = (std::floor(_pen / kTabStep) + 1.f) * kTabStep;
}

void QELDrwComplexTextLayout::LayString(const QELUnicodeString& text, const Style& style) {
  QELUnicodeString current = text;
  // Each pass lays characters or closes a line that holds some, so the loop ends.
  for (;;) {
    std::unique_ptr<QEL2DGeometricTextGP> whole = MakeText(current, style);
    if (!whole) return;
    if (!_rep._wrap || !Overflows(whole->GetWidth())) {
      AddText(std::move(whole), style, Length(current));
      return;
    }
    QELUnicodeString rest;
    if (!LayWrapped(current, style, rest)) return;
    current = rest;
  }
}

// Lays the longest head of text that fits and closes the line; rest is what remains for
// the next line. Answers 0 when nothing remains.
int QELDrwComplexTextLayout::LayWrapped(const QELUnicodeString& text, const Style& style,
                                        QELUnicodeString& rest) {
  QELListValQELUnicodeString heads, tails;
  TruncateStg(text, heads, tails, 0, QELUnicodeString());
  int shortest = 0;
  for (int i = 1; i <= heads.Size() && i <= tails.Size(); ++i) {
    if (Length(heads[i]) == 0) continue;  // a break before the string: no progress on its own
    shortest = i;
    std::unique_ptr<QEL2DGeometricTextGP> head = MakeText(heads[i], style);
    if (!head || Overflows(head->GetWidth())) continue;
    AddText(std::move(head), style, Length(text) - Length(tails[i]));
    rest = tails[i];
    NewLine(1);
    return Length(rest) > 0 ? 1 : 0;
  }
  if (_rep._lines[_line].primitives > 0) {
    // The string is tried again on a line of its own.
    NewLine(1);
    rest = text;
    return 1;
  }
  if (shortest == 0) {
    // Nowhere to break: laid whole, past the box.
    if (std::unique_ptr<QEL2DGeometricTextGP> whole = MakeText(text, style))
      AddText(std::move(whole), style, Length(text));
    return 0;
  }
  if (std::unique_ptr<QEL2DGeometricTextGP> head = MakeText(heads[shortest], style))
    AddText(std::move(head), style, Length(text) - Length(tails[shortest]));
  rest = tails[shortest];
  NewLine(1);
  return Length(rest) > 0 ? 1 : 0;
}

int QELDrwComplexTextLayout::Overflows(float width) const {
  return _pen + width > _rep._boxWidth + GetDrwTolerance(DRW_TOL_LENGTH) ? 1 : 0;
}

std::unique_ptr<QEL2DGeometricTextGP> QELDrwComplexTextLayout::MakeText(
    const QELUnicodeString& text, const Style& style) const {
  try {
    return std::make_unique<QEL2DGeometricTextGP>(
        QELMathPoint2D(_pen, style.shift), text, style.height, 0, 3, style.symbol, style.font, 0,
        0.f, _rep._charSpacing, style.widthScale, style.slant);
  } catch (const std::invalid_argument&) {
    return nullptr;  // a height or scale that no text can have: the run is not shown
  }
}

void QELDrwComplexTextLayout::AddText(std::unique_ptr<QEL2DGeometricTextGP> text,
                                      const Style& style, int consumed) {
  const float advance = text->GetWidth();
  GrowFrame(*text);
  _consumed += consumed;
  _rep.AddGP(text.release(), style.set);
  _rep._items.push_back({QELDrwComplexTextRep::Kind::Text, _line, -1});
  _rep._characters.push_back(_consumed);
  ++_rep._lines[_line].primitives;
  AddDecorations(style, advance);
  _pen += advance;
}

void QELDrwComplexTextLayout::AddDecorations(const Style& style, float advance) {
  QELGraphicAttributeSet set = style.set;
  set.SetThickness(kDecorationThickness);
  const float y[] = {std::min(style.shift, 0.f) - 1.f, style.shift + style.height * 8.f / 7.f,
                     style.shift + style.height / 2.f};
  const int asked[] = {style.underline, style.overline, style.strike};
  for (int i = 0; i < 3; ++i)
    if (asked[i]) AddLine(_pen, y[i], _pen + advance, y[i], set);
}

void QELDrwComplexTextLayout::AddLine(float x0, float y0, float x1, float y1,
                                      const QELGraphicAttributeSet& set) {
  const float xy[] = {x0, y0, x1, y1};
  AddShape(xy, 2, set);
}

// A decoration or frame: a line through count points, closed from three points on.
void QELDrwComplexTextLayout::AddShape(const float* xy, int count,
                                       const QELGraphicAttributeSet& set) {
  std::unique_ptr<QELGraphicPrimitive> shape;
  try {
    shape = std::make_unique<QEL2DLineGP>(xy, count, 0, count > 2 ? 2 : 1);
  } catch (const std::invalid_argument&) {
    return;
  }
  _rep.AddGP(shape.release(), set);
  _rep._items.push_back(
      {count > 2 ? QELDrwComplexTextRep::Kind::Frame : QELDrwComplexTextRep::Kind::Decoration,
       _line, -1});
  _rep._characters.push_back(_consumed);
  ++_rep._lines[_line].primitives;
}

void QELDrwComplexTextLayout::UpdateFrame(const QELDrwTextGroup& group, const Style& style) {
  const int value = Param(group, DrwFrame);
  if (value != 0 && std::abs(value) == std::abs(_frame)) return;  // the frame goes on
  CloseFrame();
  if (value == 0) return;
  _frame = value;
  _frameSet = style.set;
  _frameX0 = _frameX1 = _pen;
  _frameY0 = std::numeric_limits<float>::max();
  _frameY1 = -std::numeric_limits<float>::max();
  if (_rep._subTextFrame == 1 || std::abs(value) > 1) _pen += style.height / 2.f;
}

void QELDrwComplexTextLayout::GrowFrame(const QEL2DGeometricTextGP& text) {
  if (_frame == 0) return;
  QELMathBox2D box;
  text.GetBoundingBox(box);
  if (box.IsEmpty()) return;
  _frameX1 = std::max(_frameX1, static_cast<float>(box.GetHigh().GetX()));
  _frameY0 = std::min(_frameY0, static_cast<float>(box.GetLow().GetY()));
  _frameY1 = std::max(_frameY1, static_cast<float>(box.GetHigh().GetY()));
}

void QELDrwComplexTextLayout::CloseFrame() {
  const int shape = std::abs(_frame);
  _frame = 0;
  if (shape == 0 || _frameY0 > _frameY1) return;
  const float x0 = _frameX0, x1 = _frameX1, y0 = _frameY0, y1 = _frameY1;
  const float h = y1 - y0, mid = (x0 + x1) / 2.f, ymid = (y0 + y1) / 2.f;
  if (shape == kFrameTriangle) {
    // The base reaches one height past the text on each side; the sides pass through the
    // text's upper corners.
    const float apex = h > 0.f ? y0 + h * (mid - x0 + h) / h : y1;
    const float xy[] = {x0 - h, y0, x1 + h, y0, mid, apex};
    AddShape(xy, 3, _frameSet);
  } else if (shape == kFrameFlagBoth) {
    const float xy[] = {x0, y0, x1, y0, x1 + h / 2.f, ymid, x1, y1, x0, y1, x0 - h / 2.f, ymid};
    AddShape(xy, 6, _frameSet);
  } else {
    const float xy[] = {x0, y0, x1, y0, x1, y1, x0, y1};
    AddShape(xy, 4, _frameSet);
  }
}

// Sets the trailing character counts of the current group to count.
void QELDrwComplexTextLayout::ExtendLastCount(int count) {
  std::vector<int>& list = _rep._characters;
  if (static_cast<int>(list.size()) > _groupStart) {
    const int old = list.back();
    for (int i = static_cast<int>(list.size()) - 1; i >= _groupStart && list[i] == old; --i)
      list[i] = count;
  }
  _consumed = count;
}

void QELDrwComplexTextLayout::NewLine(int wrapped) {
  // A line broken by a paragraph end closes its frame; a wrapped line marks the open
  // frame with a rectangle and carries it on from the next line's start.
  const int frame = wrapped ? _frame : 0;
  if (frame != 0) {
    const float xy[] = {0.f, 0.f, 20.f, 0.f, 20.f, 10.f, 0.f, 10.f};
    AddShape(xy, 4, _frameSet);
  }
  const QELGraphicAttributeSet frameSet = _frameSet;
  _frame = 0;
  EndLine();
  _rep._lines.emplace_back();
  ++_line;
  _pen = 0.f;
  if (frame != 0) {
    _frame = frame;
    _frameSet = frameSet;
    _frameX0 = _frameX1 = 0.f;
    _frameY0 = std::numeric_limits<float>::max();
    _frameY1 = -std::numeric_limits<float>::max();
  }
}

void QELDrwComplexTextLayout::EndLine() {
  CloseFrame();
  float dx = 0.f;
  if (_justification == 2)
    dx = (_rep._boxWidth - _pen) / 2.f;
  else if (_justification == 3)
    dx = _rep._boxWidth - _pen;
  _rep.SetLineTranslation(_line, dx, 0.f);
  _rep.CloseLine(_line);
}
