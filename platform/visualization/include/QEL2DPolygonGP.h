// A polygon, closed by the primitive (the last point joins the first): its outline, or the filled area when fill is 1.
#pragma once

#include <vector>

#include "QELGraphicPrimitive.h"
#include "QELMathPoint2D.h"

class QEL2DPolygonGP : public QELGraphicPrimitive {
 public:
  // Points are x, y pairs (count points). At least three points.
  // Bad input (null array, too few points, a coordinate that is not finite) raises
  // std::invalid_argument.
  QEL2DPolygonGP(const float* points, int count, int fill);

  void Draw(QELRender& render) const override;
  void GetBoundingBox(QELMathBox2D& box) const override;
  const char* GetClassId() const override { return "QEL2DPolygonGP"; }
  const std::vector<QELMathPoint2D>& GetPoints() const { return _points; }
  int IsFilled() const { return _fill; }

 private:
  std::vector<QELMathPoint2D> _points;
  int _fill;
};
