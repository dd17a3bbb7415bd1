// The closed contours of a face of a hidden-line result in a view plane: every loop
// of the face discretised, its points projected on the plane, as (u, v) pairs with one
// point count per loop, close points merged, and the box of the points.
#pragma once

#include <memory>
#include <vector>

#include "QELMathBox2D.h"
#include "QELMathPlane.h"

class QELHLRFace;

class QELDrwHLRShapeContour {
 public:
  QELDrwHLRShapeContour(QELHLRFace* face, const QELMathPlane& plane);

  int GetLoopCount() const { return static_cast<int>(_counts.size()); }
  const std::vector<int>& GetCounts() const { return _counts; }
  const std::vector<double>& GetCoordinates() const { return _coordinates; }
  const QELMathBox2D& GetBox() const { return _box; }
  // Arrays made with new[] for a shape that takes them over.
  std::unique_ptr<int[]> NewCounts() const;
  std::unique_ptr<double[]> NewCoordinates() const;

 private:
  void AddLoop(const std::vector<class QELHLRCoedge*>& coedges);
  void MergeClosePoints(size_t loopStart, int& count);

  QELMathPlane _plane;
  QELMathVector _u, _v;
  std::vector<int> _counts;
  std::vector<double> _coordinates;
  QELMathBox2D _box;
};
