#include "QELDrwGunRep.h"

#include "QEL2DLineGP.h"
#include "QEL2DPolygonGP.h"
#include "QELDrwRepPrimitives.h"
#include "QELMathBox2D.h"

namespace {

bool IsComponent(int value) { return value >= 0 && value <= 255; }

// The cursor is drawn in its own colour and lets picks pass through it.
QELGraphicAttributeSet CursorSet(int red, int green, int blue, int thicknessClass) {
  QELGraphicAttributeSet set = QELDrwTrueColourSet(red, green, blue);
  set.SetNotPickable(1);
  set.SetThickness(thicknessClass);
  return set;
}

}  // namespace

QELDrwGunRep::QELDrwGunRep(int n, const float* points) {
  if (n != 0 && points) CreateGP(n, points);
}

void QELDrwGunRep::SwapPolygon(int n, const float* points) {
  Forget(_polygon);
  Forget(_caret);
  Forget(_lowerSerif);
  Forget(_upperSerif);
  // The bound follows the shape: the old one goes with it.
  SetBoundingElement(QELMathBox2D());
  CreateGP(n, points);
}

void QELDrwGunRep::SetColor(int red, int green, int blue) {
  if (!IsComponent(red) || !IsComponent(green) || !IsComponent(blue)) return;
  _red = red;
  _green = green;
  _blue = blue;
}

void QELDrwGunRep::Forget(QELGraphicPrimitive*& primitive) {
  if (primitive && RemoveGP(primitive)) delete primitive;
  primitive = nullptr;
}

void QELDrwGunRep::CreateGP(int n, const float* points) {
  if (n < 2 || !points) return;
  if (n == 2) return CreateCaret(points);
  _polygon = QELDrwAddGP<QEL2DPolygonGP>(*this, CursorSet(_red, _green, _blue, 0), points, n, 1);
  if (_polygon) QELDrwAddBound(*this, points[0], points[4], points[1], points[5]);
}

// The caret from (x0, y0) to (x1, y1); serifs reach a tenth of its height beyond it on
// either side, at both ends.
void QELDrwGunRep::CreateCaret(const float* points) {
  const float x0 = points[0], y0 = points[1], x1 = points[2], y1 = points[3];
  float left = x0, right = x1;
  if (_mode == SerifCaret) {
    const float e = (y1 - y0) / 10;
    left = x0 - e;
    right = x1 + e;
    _lowerSerif = AddLine(left, y0, right, y0, 0);
    _upperSerif = AddLine(left, y1, right, y1, 0);
  }
  _caret = AddLine(x0, y0, x1, y1, _mode == ThickCaret ? 2 : 0);
  if (_caret) QELDrwAddBound(*this, left, right, y0, y1);
}

QELGraphicPrimitive* QELDrwGunRep::AddLine(float x0, float y0, float x1, float y1,
                                           int thicknessClass) {
  const float xy[] = {x0, y0, x1, y1};
  return QELDrwAddGP<QEL2DLineGP>(*this, CursorSet(_red, _green, _blue, thicknessClass), xy, 2, 1,
                                  0);
}
