// The text bag's leaders: the points on the text box where they attach, adding and
// removing them; and the box outline drawn while the text is selected.
#include <vector>

#include "QEL2DLineGP.h"
#include "QEL3x3Matrix.h"
#include "QELDrwComplexTextRep.h"
#include "QELDrwCpxText2DBagRep.h"
#include "QELDrwLeaderRep.h"
#include "QELDrwRepAttributes.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"
#include "QELRender.h"

namespace {

// Size and opening angle, in degrees, given to every leader's end symbol.
constexpr float kLeaderSymbolSize = 3.0f, kLeaderSymbolAngle = 22.5f;
// Colour-map entry used to draw the selection outline.
constexpr int kOutlineColourIndex = 254;

// Appends the left and right ends of the text box at height y; the list owns the new points.
void AddPair(QELListPtr<QELMathPoint2D>& points, float xmin, float xmax, double y) {
  points.Append(new QELMathPoint2D(xmin, y));
  points.Append(new QELMathPoint2D(xmax, y));
}

}  // namespace

void QELDrwCpxText2DBagRep::CreateLeader(const QELListPtr<QELMathPoint2D>& candidates,
                                         int frameType, int standard,
                                         const QELListPtr<QELMathPoint2D>& points, int symbolType,
                                         int anchorIndex, const QELRawColldouble& lengths,
                                         const QELListPtr<QELMathVector2D>& directions,
                                         const QELLineicGraphicAttribut* attribut) {
  AddChild(new QELDrwLeaderRep(candidates, frameType, standard, points, symbolType, anchorIndex,
                               lengths, directions, attribut, kLeaderSymbolSize,
                               kLeaderSymbolAngle));
}

// Leaders are collected first and removed afterwards, so the child list is not changed while it is
// walked. At most n leader children go, the first ones found.
void QELDrwCpxText2DBagRep::RemoveLeaders(int n) {
  std::vector<QEL2DRep*> leaders;
  for (QEL2DRep* child : GetChildren())
    if (static_cast<int>(leaders.size()) < n && dynamic_cast<QELDrwLeaderRep*>(child))
      leaders.push_back(child);
  for (QEL2DRep* leader : leaders) RemoveChild(leader, 1);
}

void QELDrwCpxText2DBagRep::GetPointsForLeader(int mode, int index,
                                               QELListPtr<QELMathPoint2D>*& points) const {
  // Appends to the list it is given; a null list is created here, and the caller frees it.
  if (!points) points = new QELListPtr<QELMathPoint2D>;
  // A framed text offers the four box corners: lower-left, upper-left, lower-right, upper-right.
  if (mode != 0) {
    points->Append(new QELMathPoint2D(_xmin, _ymin));
    points->Append(new QELMathPoint2D(_xmin, _ymax));
    points->Append(new QELMathPoint2D(_xmax, _ymin));
    points->Append(new QELMathPoint2D(_xmax, _ymax));
    return;
  }
  AddPairsForLeader(index, *points);
}

// Pairs (left and right end of the text box) at heights chosen by index: the box's
// bottom or mid-height for a one-line text; for several lines also the first line's
// mid-height, its bottom, and the bottom of every line.
void QELDrwCpxText2DBagRep::AddPairsForLeader(int index, QELListPtr<QELMathPoint2D>& points) const {
  const int lines = _text ? _text->GetLastLine() : 0;
  // An index outside 0 to 4 adds nothing.
  if (index < 0 || index > 4) return;
  if (lines <= 1) {
    AddPair(points, _xmin, _xmax, index == 1 ? (_ymin + _ymax) / 2. : _ymin);
    return;
  }
  if (index == 0 || index == 2)
    AddPair(points, _xmin, _xmax, _ymin);
  else if (index == 1)
    AddPair(points, _xmin, _xmax, (_text->GetLineTop(1) + _text->GetLineBottom(1)) / 2.);
  else
    AddPair(points, _xmin, _xmax, _text->GetLineBottom(1));
  if (index == 4)
    for (int line = 2; line <= lines; ++line)
      AddPair(points, _xmin, _xmax, _text->GetLineBottom(line));
}

void QELDrwCpxText2DBagRep::DrawPath(QELRender& render, int mode, QELPathElement* path) {
  QEL2DBagRep::DrawPath(render, mode, path);
  // The outline from the previous draw is dropped before anything else.
  _outline.reset();
  const int context = render.GetInteractiveContext();
  // The outline is drawn only in interactive contexts 1 and 2, and only for a shown or highlighted
  // bag.
  if ((context != 1 && context != 2) || !(IsShown() || IsHighlighted())) return;
  QELMathPoint2D corners[] = {{_xmin, _ymin}, {_xmax, _ymin}, {_xmax, _ymax}, {_xmin, _ymax}};
  std::vector<float> xy;
  for (QELMathPoint2D& corner : corners) {
    // Each corner goes through the placement as x' = a11 x + a12 y + a13 and y' = a21 x + a22 y +
    // a23; without a matrix it stays in the text's frame.
    if (const QEL3x3Matrix* m = GetMatrix())
      corner = QELMathPoint2D(
          m->GetCoef(1, 1) * corner.GetX() + m->GetCoef(1, 2) * corner.GetY() + m->GetCoef(1, 3),
          m->GetCoef(2, 1) * corner.GetX() + m->GetCoef(2, 2) * corner.GetY() + m->GetCoef(2, 3));
    xy.push_back(static_cast<float>(corner.GetX()));
    xy.push_back(static_cast<float>(corner.GetY()));
  }
  try {
    // If the line cannot be built, the outline is skipped for this draw.
    _outline = std::make_unique<QEL2DLineGP>(xy.data(), 4, 1, 2);
  } catch (const std::invalid_argument&) {
    return;
  }
  QELGraphicAttributeSet set = QELDrwDefaultPrimitiveSet();
  set.SetColorIndex(kOutlineColourIndex);
  if (render.AcceptGPSet(set, 0)) _outline->Draw(render);
  // In context 1 the outline lives only for this draw; in context 2 it is kept until the next
  // draw.
  if (context == 1) _outline.reset();
}

// Edit mode works on the laid-out characters; an empty bag has none.

int QELDrwCpxText2DBagRep::GetCharLocation(int primitive, int offset) const {
  return _text ? _text->GetCharLocation(primitive, offset) : 0;
}

void QELDrwCpxText2DBagRep::SetEditMode() {
  if (_text) _text->SetEditMode();
}

void QELDrwCpxText2DBagRep::ResetEditMode() {
  if (_text) _text->ResetEditMode();
}

void QELDrwCpxText2DBagRep::GetGunBoundingBox(int first, int last, float*& points,
                                              int& count) const {
  // The outputs are cleared first, so a bag without text returns no points.
  points = nullptr;
  count = 0;
  if (_text) _text->GetGunBoundingBox(first, last, points, count);
}
