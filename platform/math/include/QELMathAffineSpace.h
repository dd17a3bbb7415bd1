// The smallest affine space holding a set of 3D points within a tolerance: a point
// (dimension 0), a line (1), a plane (2) or all space (3). Its origin is the first point
// and its vectors are unit and orthogonal, the first towards the point farthest from the
// origin, each next one towards the point farthest from the space found so far.
#pragma once

#include <vector>

#include "QELMathPoint.h"
#include "QELMathVector.h"

class QELMathAffineSpace {
 public:
  // No point gives dimension -1 and no origin.
  explicit QELMathAffineSpace(const std::vector<QELMathPoint>& points, double tolerance = 0.001);

  int GetDimension() const { return static_cast<int>(_vectors.size()) - (_empty ? 1 : 0); }
  const QELMathPoint& GetOrigin() const { return _origin; }
  // Vector index from 0 below the dimension; the null vector otherwise.
  QELMathVector GetVector(int index) const;

 private:
  // The component of v orthogonal to the vectors found so far.
  QELMathVector Residue(const QELMathVector& v) const;

  bool _empty = true;
  QELMathPoint _origin;
  std::vector<QELMathVector> _vectors;
};
