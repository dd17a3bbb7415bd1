// Line segments: the points taken in pairs (mode 0), as one open polyline (mode 1) or as a closed one (mode 2).
#pragma once

#include <vector>

#include "QELGraphicPrimitive.h"
#include "QELMathPoint2D.h"

class QEL2DLineGP : public QELGraphicPrimitive {
 public:
  // Points are x, y pairs (count points). Mode 0 needs an even count. copyMode is accepted for the callers' sake: the primitive always keeps its own copy, the caller keeps its array.
  // Bad input (null array, too few points, a coordinate that is not finite) raises
  // std::invalid_argument.
  QEL2DLineGP(const float* points, int count, int copyMode, int drawMode);

  void Draw(QELRender& render) const override;
  void GetBoundingBox(QELMathBox2D& box) const override;
  const char* GetClassId() const override { return "QEL2DLineGP"; }
  const std::vector<QELMathPoint2D>& GetPoints() const { return _points; }
  int GetDrawMode() const { return _drawMode; }

 private:
  std::vector<QELMathPoint2D> _points;
  int _drawMode;
};
