// The text cursor shown while a text is edited in place: a caret at the insertion point
// (a stroke, thick or with serifs) or a filled polygon over the selected characters.
// Each move of the cursor swaps its shape.
#pragma once

#include "QEL2DCustomRep.h"

class QELGraphicPrimitive;

class QELDrwGunRep : public QEL2DCustomRep {
 public:
  // Cursor modes; any other value draws a plain caret.
  enum Mode : int { ThickCaret = 1, SerifCaret = 2 };

  // n points (x, y pairs): three or more make the selection polygon, two the caret from
  // the first to the second; fewer, or no points, show nothing.
  QELDrwGunRep(int n, const float* points);
  ~QELDrwGunRep() override = default;

  // Replaces the shape by the one of the new points.
  void SwapPolygon(int n, const float* points);
  // Colour (0 to 255 each) and mode of the shapes made afterwards. A colour with a
  // component outside 0 to 255 is refused: the colour stays.
  void SetColor(int red, int green, int blue);
  void SetCursorMode(int mode) { _mode = mode; }

 private:
  void CreateGP(int n, const float* points);
  void CreateCaret(const float* points);
  QELGraphicPrimitive* AddLine(float x0, float y0, float x1, float y1, int thicknessClass);
  void Forget(QELGraphicPrimitive*& primitive);

  QELGraphicPrimitive* _polygon = nullptr;
  QELGraphicPrimitive* _caret = nullptr;
  QELGraphicPrimitive* _lowerSerif = nullptr;
  QELGraphicPrimitive* _upperSerif = nullptr;
  int _red = 255, _green = 255, _blue = 255;
  int _mode = SerifCaret;
};
