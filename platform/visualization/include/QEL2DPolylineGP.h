// An open polyline through the points.
#pragma once

#include <vector>

#include "QELGraphicPrimitive.h"
#include "QELMathPoint2D.h"

class QEL2DPolylineGP : public QELGraphicPrimitive {
 public:
  // Points are x, y pairs (count points). The primitive always keeps its own copy of the points (any copyMode); the caller keeps its array.
  // Bad input (null array, too few points, a coordinate that is not finite) raises
  // std::invalid_argument.
  QEL2DPolylineGP(const float* points, int count, int copyMode);

  void Draw(QELRender& render) const override;
  void GetBoundingBox(QELMathBox2D& box) const override;
  const char* GetClassId() const override { return "QEL2DPolylineGP"; }
  const std::vector<QELMathPoint2D>& GetPoints() const { return _points; }
  

 private:
  std::vector<QELMathPoint2D> _points;
  
};
