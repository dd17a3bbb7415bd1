// The text bag: its children and the placement of the text in its view.
#include "QELDrwCpxText2DBagRep.h"

#include <cmath>

#include "QEL3x3Matrix.h"
#include "QELDrwAnnFrameRep.h"
#include "QELDrwComplexTextRep.h"
#include "QELDrwIdAnnRepTrace.h"
#include "QELDrwTolerance.h"
#include "QELGraphicPrimitive.h"
#include "QELMathBox2D.h"
#include "QELMathTransformation2D.h"
#include "QELMathVector2D.h"

namespace {

// A pure translation by (dx, dy).
QELMathTransformation2D Translation(double dx, double dy) {
  return QELMathTransformation2D(1., 0., 0., 1., QELMathVector2D(dx, dy));
}

// The bag takes the placement as a shared 3x3 matrix.
void SetPlacement(QEL2DBagRep& bag, const QELMathTransformation2D& t) {
  // The first two columns hold the linear part and the third holds the translation and 1. For
  // example, a translation by (5, 7) gives the columns (1,0,0), (0,1,0) and (5,7,1).
  const float c1[3] = {static_cast<float>(t.GetCoef(1, 1)), static_cast<float>(t.GetCoef(2, 1)),
                       0.f};
  const float c2[3] = {static_cast<float>(t.GetCoef(1, 2)), static_cast<float>(t.GetCoef(2, 2)),
                       0.f};
  const float c3[3] = {static_cast<float>(t.GetVector().GetX()),
                       static_cast<float>(t.GetVector().GetY()), 1.f};
  QEL3x3Matrix* matrix = new QEL3x3Matrix(c1, c2, c3);
  bag.SetMatrix(matrix);
  matrix->Release();
}

// The angle the text is turned by, and whether it then reads upside down.
double TextAngle(double textAngle, double viewAngle, int reference, int& upsideDown) {
  const double tolerance = GetDrwTolerance(DRW_TOL_ANGLE);
  upsideDown = 0;
  // For references 0 and 2, the view angle is subtracted and the upside-down test uses the text
  // angle alone. Reference 1 keeps the angle and tests its sum with the view angle. Any other
  // reference keeps the angle and never flips. For example, a text at 180° with reference 0 has
  // cos -1, so upsideDown is 1.
  if (reference == 0 || reference == 2) {
    // The tolerance keeps angles just past 90°, whose cosine is barely negative, from counting as
    // upside down.
    upsideDown = std::cos(textAngle) <= -tolerance ? 1 : 0;
    return textAngle - viewAngle;
  }
  if (reference == 1) upsideDown = std::cos(textAngle + viewAngle) <= -tolerance ? 1 : 0;
  return textAngle;
}

}  // namespace

QELDrwCpxText2DBagRep::QELDrwCpxText2DBagRep() {
  IdAnnRepTrace().TraPrint(">>>QELDrwCpxText2DBagRep::QELDrwCpxText2DBagRep()\n");
  // Even an empty bag gets an identity placement.
  SetPlacement(*this, QELMathTransformation2D());
}

QELDrwCpxText2DBagRep::QELDrwCpxText2DBagRep(
    const QELListPtrQELDrwTextGroup* groups, float x, float y, QELDrwHeaderGroup* header, int wrap,
    float boxWidth, QELDrwFrameType frameType, double textAngle, double viewAngle,
    int orientationReference, QELDrwAnchorPoint anchorPoint,
    const QELLineicGraphicAttribut* frameAttribut, int subTextFrame, int autoFlip,
    float charSpacing, float lineSpacing, float slant, int linePlacementMode, int mirrorMode,
    double viewScale) {
  IdAnnRepTrace().TraPrint(">>>QELDrwCpxText2DBagRep::QELDrwCpxText2DBagRep() bis\n");
  // The text is laid out first because its bounding box becomes the text box that anchors, frames
  // and leader points are measured from.
  auto text = std::make_unique<QELDrwComplexTextRep>(groups, header, wrap, boxWidth, subTextFrame,
                                                     charSpacing, lineSpacing, slant,
                                                     linePlacementMode, 0.f, 0.f);
  QELMathBox2D box;
  text->GetBoundingElement(box);
  // An empty box leaves the text box unchanged.
  if (!box.IsEmpty())
    SetTextBox(static_cast<float>(box.GetLow().GetX()), static_cast<float>(box.GetHigh().GetX()),
               static_cast<float>(box.GetLow().GetY()), static_cast<float>(box.GetHigh().GetY()));
  // Non-owning pointer: the bag owns the rep once it is added as a child below.
  _text = text.get();
  // Computed before the frame can widen the text box, so the anchor is measured on the text alone.
  const QELMathVector2D anchor = AnchorTranslation(static_cast<int>(anchorPoint));
  if (frameType != 0) {
    auto frame = std::make_unique<QELDrwAnnFrameRep>(_xmin, _xmax, _ymin, _ymax,
                                                     static_cast<int>(frameType), frameAttribut);
    QELMathBox2D frameBox;
    frame->GetBoundingElement(frameBox);
    AddChild(frame.release());
    // The text box holds the frame too: leaders attach to the frame.
    if (!frameBox.IsEmpty()) {
      // The frame box is grown to contain the text box, so the stored text box becomes their
      // union.
      frameBox.AddInside(box);
      SetTextBox(static_cast<float>(frameBox.GetLow().GetX()),
                 static_cast<float>(frameBox.GetHigh().GetX()),
                 static_cast<float>(frameBox.GetLow().GetY()),
                 static_cast<float>(frameBox.GetHigh().GetY()));
    }
  }
  // Added after the frame, so the frame is the earlier child.
  AddChild(text.release());
  int upsideDown = 0;
  const double angle = TextAngle(textAngle, viewAngle, orientationReference, upsideDown);
  _anchorX = anchor.GetX();
  _anchorY = anchor.GetY();
  // The text is flipped only when it reads upside down and auto flip is on.
  Place(x, y, angle, upsideDown && autoFlip, mirrorMode, viewScale);
}

QELDrwCpxText2DBagRep::~QELDrwCpxText2DBagRep() {
  IdAnnRepTrace().TraPrint(">>>QELDrwCpxText2DBagRep::~QELDrwCpxText2DBagRep()\n");
}

void QELDrwCpxText2DBagRep::Destroy() {
  // Detaches from a bag parent before deleting itself.
  if (QEL2DBagRep* parent = dynamic_cast<QEL2DBagRep*>(GetParent())) parent->RemoveChild(this, 0);
  delete this;
}

void QELDrwCpxText2DBagRep::SetTextBox(float xmin, float xmax, float ymin, float ymax) {
  _xmin = xmin;
  _xmax = xmax;
  _ymin = ymin;
  _ymax = ymax;
}

void QELDrwCpxText2DBagRep::GetTextBox(float& xmin, float& xmax, float& ymin, float& ymax) const {
  xmin = _xmin;
  xmax = _xmax;
  ymin = _ymin;
  ymax = _ymax;
}

void QELDrwCpxText2DBagRep::GetAnchorTranslation(QELMathVector2D& translation) const {
  translation = QELMathVector2D(_anchorX, _anchorY);
}

// Where the anchor point lies on the text, as the translation that brings it to the
// origin. Anchors 11 to 19 take the baselines of the first and last lines for top and
// bottom, the others the text's top.
QELMathVector2D QELDrwCpxText2DBagRep::AnchorTranslation(int anchorPoint) const {
  if (!_text) return QELMathVector2D(0., 0.);
  // Codes 11 to 19 fall in the same grid cells as 1 to 9. Any code outside 1 to 9 after that step
  // falls back to the left column and the top row.
  const int p = anchorPoint > 10 ? anchorPoint - 10 : anchorPoint;
  const double top = anchorPoint > 9 ? _text->GetFirstLineUpperValue() : _text->GetLineTop(1);
  const double bottom = anchorPoint > 9 ? _text->GetLastLineBottomValue() : 0.;
  // Codes run down each column: 1, 2, 3 on the left, 4, 5, 6 in the middle, 7, 8, 9 on the right,
  // with rows top, middle, bottom. For example, code 5 with x from 0 to 20, top 10, bottom 0 and
  // ymin 0 gives (-10, -5).
  const int column = p >= 1 && p <= 9 ? (p - 1) / 3 : 0;
  const int row = p >= 1 && p <= 9 ? (p - 1) % 3 : 0;
  const double xs[] = {-_xmin, -(_xmin + _xmax) / 2., -_xmax};
  const double ys[] = {-top, -(_ymin - bottom + top) / 2., bottom - _ymin};
  return QELMathVector2D(xs[column], ys[row]);
}

// The matrix applies, in turn: the half turn of an upside-down text, the mirror, the
// anchor translation, 1 / view scale, the turn, and the move to (x, y).
void QELDrwCpxText2DBagRep::Place(float x, float y, double angle, int flip, int mirrorMode,
                                  double viewScale) {
  const double cx = (_xmin + _xmax) / 2., cy = (_ymin + _ymax) / 2.;
  QELMathTransformation2D m;
  // The half turn is about the box centre and maps (x, y) to (2cx - x, 2cy - y). For example, with
  // centre (10, 5), the point (0, 0) goes to (20, 10).
  if (flip) m = QELMathTransformation2D(-1., 0., 0., -1., QELMathVector2D(2. * cx, 2. * cy));
  // Mode 1 negates x, mode 2 negates y and mode 3 both, each about the box centre; any other mode
  // leaves the text as it is.
  const double mx = mirrorMode == 1 || mirrorMode == 3 ? -1. : 1.;
  const double my = mirrorMode == 2 || mirrorMode == 3 ? -1. : 1.;
  m = QELMathTransformation2D(mx, 0., 0., my,
                              QELMathVector2D(mx < 0. ? 2. * cx : 0., my < 0. ? 2. * cy : 0.)) *
      m;
  m = Translation(_anchorX, _anchorY) * m;
  // A zero or non-finite view scale leaves the size unchanged; a view scale of 2 halves the text.
  const double scale = std::isfinite(viewScale) && viewScale != 0. ? 1. / viewScale : 1.;
  m = QELMathTransformation2D(scale, 0., 0., scale, QELMathVector2D(0., 0.)) * m;
  const double c = std::cos(angle), s = std::sin(angle);
  m = QELMathTransformation2D(c, -s, s, c, QELMathVector2D(0., 0.)) * m;
  // The stored anchor now holds the whole translation before the move to (x, y); ModifyRep reads
  // it back through GetAnchorTranslation.
  _anchorX = m.GetVector().GetX();
  _anchorY = m.GetVector().GetY();
  SetPlacement(*this, Translation(x, y) * m);
}
