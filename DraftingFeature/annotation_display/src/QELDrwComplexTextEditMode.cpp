// Edit mode of the complex text: picking rectangles over the lines, and the outline of a
// character range for the text cursor.
#include <algorithm>
#include <utility>
#include <vector>

#include "QEL2DGeometricTextGP.h"
#include "QEL2DRectangleGP.h"
#include "QELDrwComplexTextRep.h"
#include "QELMathBox2D.h"

namespace {

// One text is edited at a time, in the user-interface thread.
int editMode = 0;

}  // namespace

int QELDrwComplexTextRep::IsEditMode() { return editMode; }

void QELDrwComplexTextRep::SetEditMode() {
  RemovePickingRectangles();
  editMode = 1;
  for (int line = 0; line < GetLineCount(); ++line) CloseLine(line);
}

void QELDrwComplexTextRep::ResetEditMode() {
  editMode = 0;
  RemovePickingRectangles();
}

// Invisible rectangles, one per text primitive, so that a pick anywhere on the line's
// height (and over the box width) finds a character.
void QELDrwComplexTextRep::AddPickingRectangles(int line) {
  const Line& record = _lines[line];
  const int size = GetGPSize();
  for (int i = 0; i < size; ++i) {
    const QEL2DGeometricTextGP* text = _items[i].line == line ? TextAt(i) : nullptr;
    if (!text) continue;
    const float x = static_cast<float>(text->GetPosition().GetX());
    const float width = std::max(text->GetWidth(), _boxWidth);
    QELGraphicAttributeSet set = *GetAttribut(i + 1);
    set.SetColorRGBA(0, 0, 0, 0);
    set.SetColorIndex(255);
    AddGP(new QEL2DRectangleGP(x, record.bottom, x + width, record.top, 1), set);
    _items.push_back({Kind::Picking, line, i});
    _characters.push_back(_characters[i]);
  }
}

void QELDrwComplexTextRep::RemovePickingRectangles() {
  for (int i = GetGPSize() - 1; i >= 0; --i) {
    if (_items[i].kind != Kind::Picking) continue;
    QELGraphicPrimitive* rectangle = GetGP(i + 1);
    RemoveGP(rectangle);
    delete rectangle;
    _items.erase(_items.begin() + i);
    _characters.erase(_characters.begin() + i);
  }
}

// The character count before primitive i: that of the last primitive before it, picking
// rectangles aside.
int QELDrwComplexTextRep::StartCount(int primitive) const {
  for (int i = primitive - 1; i >= 0; --i)
    if (_items[i].kind != Kind::Picking) return _characters[i];
  return 0;
}

int QELDrwComplexTextRep::Locate(int position, int& offset) const {
  for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
    if (_items[i].kind != Kind::Text) continue;
    const int start = StartCount(i);
    if (position > start && position <= _characters[i]) {
      offset = position - start - 1;
      return i;
    }
  }
  return -1;
}

// x of the left edge of character k of the text primitive (the right end for k past its
// characters), in the text's coordinates.
float QELDrwComplexTextRep::CharacterEdge(int primitive, int k) const {
  const QEL2DGeometricTextGP* text = TextAt(primitive);
  float dx = 0.f, dy = 0.f;
  GetLineTranslation(_items[primitive].line + 1, dx, dy);
  const std::vector<QELMathPoint2D> origins = text->GetCharacterOrigins();
  if (k >= 0 && k < static_cast<int>(origins.size()))
    return dx + static_cast<float>(origins[k].GetX());
  return dx + static_cast<float>(text->GetPosition().GetX()) + text->GetWidth();
}

void QELDrwComplexTextRep::LineExtent(int line, float& left, float& right) const {
  bool first = true;
  for (int i = 0; i < GetGPSize(); ++i) {
    if (_items[i].line != line || !TextAt(i)) continue;
    const float x0 = CharacterEdge(i, 0), x1 = CharacterEdge(i, -1);
    left = first ? x0 : std::min(left, x0);
    right = first ? x1 : std::max(right, x1);
    first = false;
  }
  if (first) left = right = 0.f;
}

void QELDrwComplexTextRep::GetGunBoundingBox(int first, int last, float*& points,
                                             int& count) const {
  points = nullptr;
  count = 0;
  if (!IsEditMode()) return;
  std::vector<float> xy =
      last == 0 ? CaretOutline(first) : RangeOutline(std::min(first, last), std::max(first, last));
  if (xy.empty()) return;
  count = static_cast<int>(xy.size()) / 2;
  points = new float[xy.size()];
  std::copy(xy.begin(), xy.end(), points);
}

// A stroke at the left edge of the character, or at the right end of the text when the
// position is just after its last character.
std::vector<float> QELDrwComplexTextRep::CaretOutline(int position) const {
  int offset = 0, primitive = Locate(position, offset);
  if (primitive < 0) {
    int lastText = -1;
    for (int i = 0; i < static_cast<int>(_items.size()); ++i)
      if (_items[i].kind == Kind::Text) lastText = i;
    if (lastText < 0 || position != _characters[lastText] + 1) return {};
    primitive = lastText;
    offset = -1;
  }
  const int line = _items[primitive].line + 1;
  const float x = CharacterEdge(primitive, offset);
  return {x, GetLineBottom(line), x, GetLineTop(line)};
}

// The box of the range on one line; over several lines the outline joining the first
// line's part, the lines between and the last line's part.
std::vector<float> QELDrwComplexTextRep::RangeOutline(int first, int last) const {
  int offsetA = 0, offsetB = 0;
  const int a = Locate(first, offsetA), b = Locate(last, offsetB);
  if (a < 0 || b < 0) return {};
  const int la = _items[a].line, lb = _items[b].line;
  const float xa = CharacterEdge(a, offsetA), xb = CharacterEdge(b, offsetB + 1);
  const float t1 = GetLineTop(la + 1), b1 = GetLineBottom(la + 1);
  if (la == lb) return {xa, b1, xb, b1, xb, t1, xa, t1};
  float right = xa, left = xb;
  for (int line = la; line <= lb; ++line) {
    float lineLeft = 0.f, lineRight = 0.f;
    LineExtent(line, lineLeft, lineRight);
    if (line < lb) right = std::max(right, lineRight);
    if (line > la) left = std::min(left, lineLeft);
  }
  const float tn = GetLineTop(lb + 1), bn = GetLineBottom(lb + 1);
  return {xa, t1, right, t1, right, tn, xb, tn, xb, bn, left, bn, left, b1, xa, b1};
}
