/*
 * Builds an orthonormal basis, up to three vectors, for the affine span of the points, with the
 * first point as origin. Each round keeps, normalised, the longest residue of any point against
 * the vectors found so far. An empty list leaves the space empty.
 */
#include "QELMathAffineSpace.h"

QELMathAffineSpace::QELMathAffineSpace(const std::vector<QELMathPoint>& points, double tolerance) {
  if (points.empty()) return;
  _empty = false;
  _origin = points.front();
  while (_vectors.size() < 3) {
    QELMathVector farthest;
    for (const QELMathPoint& p : points) {
      QELMathVector r = Residue(p - _origin);
      if (r.SquareNorm() > farthest.SquareNorm()) farthest = r;
    }
    // Stops once every point lies within tolerance of the current span; three collinear points end
    // with one vector.
    if (farthest.Norm() <= tolerance) break;
    farthest.Normalize();
    _vectors.push_back(farthest);
  }
}

QELMathVector QELMathAffineSpace::Residue(const QELMathVector& v) const {
  QELMathVector r = v;
  for (const QELMathVector& e : _vectors) r -= e * r.Dot(e);
  return r;
}

QELMathVector QELMathAffineSpace::GetVector(int index) const {
  if (index < 0 || index >= static_cast<int>(_vectors.size())) return QELMathVector();
  return _vectors[index];
}
