// A symbol of the symbol-type table (1 plus, 2 cross, 3 star, 4 square, 5 triangle,
// 6 diamond, 7 circle, 8 dot, 9 filled square; other types show the dot), centred on
// a point, size in the primitive's coordinates.
#pragma once

#include "QELGraphicPrimitive.h"
#include "QELMathPoint2D.h"

class QEL2DSymbolGP : public QELGraphicPrimitive {
 public:
  // A negative or non-finite size or position raises std::invalid_argument; option
  // is kept, it does not change the drawing.
  QEL2DSymbolGP(const QELMathPoint2D& position, double size, int type, int option = 1);

  void Draw(QELRender& render) const override;
  void GetBoundingBox(QELMathBox2D& box) const override;
  const char* GetClassId() const override { return "QEL2DSymbolGP"; }
  int GetType() const { return _type; }

 private:
  QELMathPoint2D _position;
  double _size;
  int _type, _option;
};
