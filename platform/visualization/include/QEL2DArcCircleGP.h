// A circle arc from the start angle to the end angle (radians, counter-clockwise); the
// whole circle when they are 2 pi apart. fill 1 fills the sector.
#pragma once

#include "QELGraphicPrimitive.h"
#include "QELMathPoint2D.h"

class QEL2DArcCircleGP : public QELGraphicPrimitive {
 public:
  // A negative or non-finite radius, or non-finite angles, raise std::invalid_argument.
  // option is kept for the callers that pass it; it does not change the drawing.
  QEL2DArcCircleGP(const QELMathPoint2D& centre, double radius, double start, double end, int fill = 0,
                   int option = 0);

  void Draw(QELRender& render) const override;
  // The end points and every quarter point strictly inside the arc.
  void GetBoundingBox(QELMathBox2D& box) const override;
  const char* GetClassId() const override { return "QEL2DArcCircleGP"; }
  const QELMathPoint2D& GetCentre() const { return _centre; }
  double GetRadius() const { return _radius; }
  double GetStart() const { return _start; }
  double GetEnd() const { return _end; }
  int IsFilled() const { return _fill; }

 private:
  QELMathPoint2D _centre;
  double _radius, _start, _end;
  int _fill, _option;
};
