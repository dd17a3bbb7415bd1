// Markers: one symbol of the symbol-type table (QEL2DSymbolGP) at each point, sized on
// the paper (kPaperSize millimetres) whatever the matrices, as dots and crosses are.
#pragma once

#include <vector>

#include "QELGraphicPrimitive.h"
#include "QELMathPoint2D.h"

class QEL2DMarkerGP : public QELGraphicPrimitive {
 public:
  static constexpr double kPaperSize = 1.0;

  // Points are x, y pairs; bad input raises std::invalid_argument.
  QEL2DMarkerGP(const float* points, int count, int symbolType);

  void Draw(QELRender& render) const override;
  void GetBoundingBox(QELMathBox2D& box) const override;
  const char* GetClassId() const override { return "QEL2DMarkerGP"; }
  int GetSymbolType() const { return _type; }
  const std::vector<QELMathPoint2D>& GetPoints() const { return _points; }

 private:
  std::vector<QELMathPoint2D> _points;
  int _type;
};
