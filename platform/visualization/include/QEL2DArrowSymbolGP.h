// An arrow head at a tip, pointing along a direction: type 14 open (two strokes), 15
// closed outline, 16 filled, 17 a tick across the tip (45 degrees). Size is the head's
// length, angle its half opening (radians), both in the primitive's coordinates.
#pragma once

#include "QELGraphicPrimitive.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"

class QEL2DArrowSymbolGP : public QELGraphicPrimitive {
 public:
  // A null direction, a type outside 14-17 or values that are not finite raise
  // std::invalid_argument. option is kept; it does not change the drawing.
  QEL2DArrowSymbolGP(const QELMathPoint2D& tip, const QELMathVector2D& direction, double size, double angle, int type,
                     int option = 1);

  void Draw(QELRender& render) const override;
  void GetBoundingBox(QELMathBox2D& box) const override;
  const char* GetClassId() const override { return "QEL2DArrowSymbolGP"; }
  int GetType() const { return _type; }

 private:
  QELMathPoint2D _tip;
  QELMathVector2D _direction;  // unit
  double _size, _angle;
  int _type, _option;
};
