// An ellipse arc: centre, semi-axes a (along the rotated x axis) and b, parameter from
// start to end (radians), the axes turned by rotation (radians). fill 1 fills it.
#pragma once

#include "QELGraphicPrimitive.h"
#include "QELMathPoint2D.h"

class QEL2DArcEllipseGP : public QELGraphicPrimitive {
 public:
  // Negative or non-finite sizes and non-finite angles raise std::invalid_argument;
  // option is kept, it does not change the drawing.
  QEL2DArcEllipseGP(const QELMathPoint2D& centre, double a, double b, double start, double end, double rotation,
                    int fill = 0, int option = 0);

  void Draw(QELRender& render) const override;
  void GetBoundingBox(QELMathBox2D& box) const override;
  const char* GetClassId() const override { return "QEL2DArcEllipseGP"; }

 private:
  QELMathPoint2D _centre;
  double _a, _b, _start, _end, _rotation;
  int _fill, _option;
};
