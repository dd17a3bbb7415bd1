/*
 * Builds and draws the complex text representation. The constructor keeps the box and spacing
 * settings and hands the groups to QELDrwComplexTextLayout. The layout fills the primitives
 * together with the parallel _items and _characters lists, and opens, translates and closes each
 * line. Each entry in _lines holds the measured top, bottom and upper values, a primitive count
 * and an optional translation matrix. Public line numbers count from 1, while _lines and _items
 * count from 0 and the GP lists from 1. Lines must be closed in order, because PlaceLine sets each
 * line under the one before it.
 */
#include "QELDrwComplexTextRep.h"

#include <algorithm>

#include "QEL2DGeometricTextGP.h"
#include "QEL3x3Matrix.h"
#include "QELDrwComplexTextLayout.h"
#include "QELDrwIdAnnRepTrace.h"
#include "QELDrwTextGroup.h"
#include "QELMathBox2D.h"
#include "QELMetaClass.h"
#include "QELRender.h"

namespace {

// The character spacing of a text that sets none: its characters are spaced as their font
// spaces them.
constexpr float kUnsetSpacing = -10000.f;

}  // namespace

// This is the deleter of each line's matrix pointer: the matrix is released, not deleted.
void QELDrwComplexTextRep::MatrixRelease::operator()(QEL3x3Matrix* matrix) const {
  matrix->Release();
}

QELMetaClass* QELDrwComplexTextRep::MetaObject() {
  // The static is created once, on the first call.
  static QELMetaClass* meta = QELMetaClass::CreateClass(
      "QELDrwComplexTextRep", nullptr, QELClassKind::Implementation, "QELNull", "DraftingFeature");
  return meta;
}

const char* QELDrwComplexTextRep::ClassName() { return MetaObject()->IsA(); }

QELMetaClass* QELDrwComplexTextRep::GetMetaObject() const { return MetaObject(); }

// A charSpacing at or below -10000 means no spacing was set and becomes the font's own spacing;
// for example -5 is kept, -20000 is not.
QELDrwComplexTextRep::QELDrwComplexTextRep(const QELListPtrQELDrwTextGroup* groups,
                                           QELDrwHeaderGroup* header, int wrap, float boxWidth,
                                           int subTextFrame, float charSpacing, float lineSpacing,
                                           float slant, int linePlacementMode, float originX,
                                           float originY)
    : _boxWidth(boxWidth),
      _lineSpacing(lineSpacing),
      _charSpacing(charSpacing <= kUnsetSpacing
                       ? static_cast<float>(QEL2DGeometricTextGP::kFontSpacing)
                       : charSpacing),
      _slant(slant),
      _wrap(wrap),
      _subTextFrame(subTextFrame),
      _linePlacementMode(linePlacementMode),
      _originX(originX),
      _originY(originY) {
  IdAnnRepTrace().TraPrint(">>>QELDrwComplexTextRep::QELDrwComplexTextRep()\n");
  _lines.reserve(10);
  // Null or empty groups leave the rep with no lines, and the range-checked getters then answer 0.
  if (groups && groups->Size() > 0) QELDrwComplexTextLayout(*this, header).Run(*groups);
}

QELDrwComplexTextRep::~QELDrwComplexTextRep() = default;

void QELDrwComplexTextRep::DrawShading(QELRender& render, int /*mode*/) {
  if (!Accept(render)) return;
  const int count = GetLineCount();
  for (int line = 0; line < count; ++line) {
    // A trailing line that the layout left without primitives draws nothing.
    if (line == count - 1 && _lines[line].primitives == 0) break;
    const QEL3x3Matrix* matrix = _lines[line].matrix.get();
    // Primitives are laid from the line's origin, so the line's translation is pushed around them
    // and popped afterwards.
    if (matrix) render.PushMatrix(*matrix);
    for (int i = 0; i < GetGPSize(); ++i) {
      if (_items[i].line != line) continue;
      const QELGraphicAttributeSet& set = *GetAttribut(i + 1);
      // Attributes and reference codes are indexed from 1, like the GPs, hence i + 1.
      if (render.AcceptGPSet(set, GetReferenceCode(i + 1))) GetGP(i + 1)->Draw(render);
    }
    if (matrix) render.PopMatrix();
  }
}

int QELDrwComplexTextRep::GetLinePrimitiveCount(int line) const {
  return line >= 1 && line <= GetLineCount() ? _lines[line - 1].primitives : 0;
}

void QELDrwComplexTextRep::GetLineTranslation(int line, float& dx, float& dy) const {
  dx = dy = 0.f;
  if (line < 1 || line > GetLineCount() || !_lines[line - 1].matrix) return;
  // With no matrix the translation stays 0, because SetLineTranslation stores none for a zero
  // move.
  dx = _lines[line - 1].matrix->GetCoef(1, 3);
  dy = _lines[line - 1].matrix->GetCoef(2, 3);
}

float QELDrwComplexTextRep::GetLineTop(int line) const {
  if (line < 1 || line > GetLineCount()) return 0.f;
  float dx = 0.f, dy = 0.f;
  GetLineTranslation(line, dx, dy);
  // The line's own top is moved by its translation; for example a top of 3.5 with dy -12 gives
  // -8.5.
  return dy + _lines[line - 1].top;
}

float QELDrwComplexTextRep::GetLineBottom(int line) const {
  if (line < 1 || line > GetLineCount()) return 0.f;
  float dx = 0.f, dy = 0.f;
  GetLineTranslation(line, dx, dy);
  return dy + _lines[line - 1].bottom;
}

float QELDrwComplexTextRep::GetFirstLineUpperValue() const {
  return _lines.empty() ? 0.f : _lines.front().upper;
}

float QELDrwComplexTextRep::GetLastLineBottomValue() const {
  return _lines.empty() ? 0.f : _lines[GetLastLine() - 1].bottom;
}

int QELDrwComplexTextRep::GetLastLine() const {
  int last = GetLineCount();
  while (last > 1 && _lines[last - 1].primitives == 0) --last;
  return last;
}

QELDrwComplexTextRep::Kind QELDrwComplexTextRep::GetPrimitiveKind(int primitive) const {
  return primitive >= 0 && primitive < static_cast<int>(_items.size()) ? _items[primitive].kind
                                                                       : Kind::Decoration;
}

QEL2DGeometricTextGP* QELDrwComplexTextRep::TextAt(int primitive) const {
  if (GetPrimitiveKind(primitive) != Kind::Text) return nullptr;
  return static_cast<QEL2DGeometricTextGP*>(GetGP(primitive + 1));
}

void QELDrwComplexTextRep::SetLineTranslation(int line, float dx, float dy) {
  Line& record = _lines[line];
  // A zero move keeps no matrix, so DrawShading pushes nothing for the line.
  if (dx == 0.f && dy == 0.f) {
    record.matrix.reset();
    return;
  }
  // The third column carries dx and dy, which GetLineTranslation reads back as coefficients (1,3)
  // and (2,3).
  const float c1[3] = {1.f, 0.f, 0.f}, c2[3] = {0.f, 1.f, 0.f}, c3[3] = {dx, dy, 1.f};
  record.matrix.reset(new QEL3x3Matrix(c1, c2, c3));
}

// Measures the line from its primitives and places it under the line before.
void QELDrwComplexTextRep::CloseLine(int line) {
  Line& record = _lines[line];
  bool first = true;
  for (int i = 0; i < GetGPSize(); ++i) {
    // Picking rectangles are drawn from this record's own top and bottom, so they are left out of
    // its measure.
    if (_items[i].line != line || _items[i].kind == Kind::Picking) continue;
    QELMathBox2D box;
    GetGP(i + 1)->GetBoundingBox(box);
    float top = box.IsEmpty() ? 0.f : static_cast<float>(box.GetHigh().GetY());
    float bottom = box.IsEmpty() ? 0.f : static_cast<float>(box.GetLow().GetY());
    if (const QEL2DGeometricTextGP* text = TextAt(i)) {
      float capitalTop = 0.f, fontTop = 0.f;
      text->GetUpperValues(capitalTop, fontTop);
      const float shift = static_cast<float>(text->GetPosition().GetY());
      // upper always follows the font top, whatever the placement mode.
      record.upper = first ? fontTop + shift : std::max(record.upper, fontTop + shift);
      // Mode 1 measures from the capital top to the baseline, mode 2 keeps the glyph box, and
      // other modes take the font top over the box bottom.
      if (_linePlacementMode == 1) {
        top = capitalTop + shift;
        bottom = 0.f;
      } else if (_linePlacementMode != 2) {
        top = fontTop + shift;
      }
    }
    record.top = first ? top : std::max(record.top, top);
    record.bottom = first ? bottom : std::min(record.bottom, bottom);
    first = false;
  }
  PlaceLine(line);
  // SetEditMode recloses every line, so each line gets its rectangles after it has been placed.
  if (IsEditMode()) AddPickingRectangles(line);
}

void QELDrwComplexTextRep::PlaceLine(int line) {
  float dx = 0.f, dy = 0.f;
  // Only dy is recomputed here; the dx set by justification is kept.
  GetLineTranslation(line + 1, dx, dy);
  if (line == 0) {
    SetLineTranslation(line, dx, 0.f);
    return;
  }
  float previousDx = 0.f, previousDy = 0.f;
  GetLineTranslation(line, previousDx, previousDy);
  // Mode 3 uses a fixed pitch: a previous dy of -12 with spacing 12 gives -24. Otherwise the gap
  // is taken from the previous bottom: a bottom of -14, spacing 2 and top 9 give -25.
  if (_linePlacementMode == 3)
    dy = previousDy - _lineSpacing;
  else
    dy = GetLineBottom(line) - _lineSpacing - _lines[line].top;
  SetLineTranslation(line, dx, dy);
}

// The primitives' boxes through their line matrices; y from the last line's bottom to the
// first line's top; x over the box width too when the text wraps.
void QELDrwComplexTextRep::ComputeBound() {
  QELMathBox2D bound;
  for (int i = 0; i < GetGPSize(); ++i) {
    if (_items[i].kind == Kind::Picking) continue;
    QELMathBox2D box;
    GetGP(i + 1)->GetBoundingBox(box);
    if (box.IsEmpty()) continue;
    float dx = 0.f, dy = 0.f;
    GetLineTranslation(_items[i].line + 1, dx, dy);
    // Only x is gathered from the primitives; y is taken from the line tops and bottoms below.
    bound.AddInside(QELMathPoint2D(box.GetLow().GetX() + dx, 0.));
    bound.AddInside(QELMathPoint2D(box.GetHigh().GetX() + dx, 0.));
  }
  // With nothing measurable, no bounding element is added.
  if (bound.IsEmpty()) return;
  bound.AddInside(QELMathPoint2D(bound.GetLow().GetX(), GetLineBottom(GetLastLine())));
  bound.AddInside(QELMathPoint2D(bound.GetLow().GetX(), GetLineTop(1)));
  if (_wrap) {
    bound.AddInside(QELMathPoint2D(0., bound.GetLow().GetY()));
    bound.AddInside(QELMathPoint2D(_boxWidth, bound.GetLow().GetY()));
  }
  AddBoundingElement(bound);
}

int QELDrwComplexTextRep::GetCharLocation(int primitive, int offset) const {
  if (primitive < 0 || primitive >= static_cast<int>(_characters.size())) return 0;
  // A picking rectangle stands for the text primitive it was built over.
  if (_items[primitive].kind == Kind::Picking) primitive = _items[primitive].text;
  while (primitive > 0 && _items[primitive].kind != Kind::Text) --primitive;
  // This is the inverse of Locate: a start count of 5 with offset 2 gives character 8.
  return StartCount(primitive) + offset + 1;
}
