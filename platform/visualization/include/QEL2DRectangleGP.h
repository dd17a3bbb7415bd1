// An axis-parallel rectangle between two corners: its outline, or filled when fill is 1.
#pragma once

#include "QELGraphicPrimitive.h"
#include "QELMathPoint2D.h"

class QEL2DRectangleGP : public QELGraphicPrimitive {
 public:
  // Corners need not be ordered; a corner that is not finite raises std::invalid_argument.
  QEL2DRectangleGP(float x1, float y1, float x2, float y2, int fill = 0);

  void Draw(QELRender& render) const override;
  void GetBoundingBox(QELMathBox2D& box) const override;
  const char* GetClassId() const override { return "QEL2DRectangleGP"; }
  int IsFilled() const { return _fill; }

 private:
  QELMathPoint2D _corner1, _corner2;
  int _fill;
};
