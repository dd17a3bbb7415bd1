/*
 * Builds the contour in its constructor. For each loop of the face, AddLoop discretises the
 * coedges in loop order, reverses those whose sense is not 1, projects every point on the plane as
 * (u, v) and grows the box. MergeClosePoints then thins the new points before the loop's count is
 * recorded. NewCounts and NewCoordinates copy the result into new[] arrays.
 */
#include "QELDrwHLRShapeContour.h"

#include <algorithm>

#include "QELHLRDiscretizer.h"
#include "QELHLRTopology.h"
#include "QELMathPoint2D.h"

namespace {

// A squared distance: points closer than about 0.0032 are merged.
const double MergeDistance2 = 0.00001;

double Distance2(const std::vector<double>& xy, size_t a, size_t b) {
  double du = xy[2 * a] - xy[2 * b], dv = xy[2 * a + 1] - xy[2 * b + 1];
  return du * du + dv * dv;
}

}  // namespace

QELDrwHLRShapeContour::QELDrwHLRShapeContour(QELHLRFace* face, const QELMathPlane& plane)
    : _plane(plane) {
  QELMathDirection u, v;
  _plane.GetDirections(u, v);
  _u = u.AsVector();
  _v = v.AsVector();
  // A null face leaves no loop, so GetLoopCount is 0.
  if (!face) return;
  std::vector<QELHLRLoop*> loops;
  face->GetLoops(loops);
  for (QELHLRLoop* loop : loops) {
    if (!loop) continue;
    std::vector<QELHLRCoedge*> coedges;
    loop->GetCoedges(coedges);
    AddLoop(coedges);
  }
}

void QELDrwHLRShapeContour::AddLoop(const std::vector<QELHLRCoedge*>& coedges) {
  QELHLRDiscretizer discretizer;
  // Index of this loop's first point, counted in points, not doubles.
  size_t loopStart = _coordinates.size() / 2;
  for (QELHLRCoedge* coedge : coedges) {
    std::vector<QELMathPoint> points;
    // A coedge that fails to discretise is skipped, so a loop can end with a count of 0 and still
    // be counted.
    if (!coedge || !discretizer.Discretize(coedge->GetCurve(), coedge->GetStartParam(),
                                           coedge->GetEndParam(), points))
      continue;
    if (coedge->GetSense() != 1) std::reverse(points.begin(), points.end());
    for (const QELMathPoint& p : points) {
      // Coordinates along the plane's directions, not from its origin.
      QELMathVector q = _plane.Project(p) - QELMathPoint(0., 0., 0.);
      double u = q.Dot(_u), v = q.Dot(_v);
      // The box takes points before merging, so it can include points that are dropped later.
      _box.AddInside(QELMathPoint2D(u, v));
      _coordinates.push_back(u);
      _coordinates.push_back(v);
    }
  }
  int count = static_cast<int>(_coordinates.size() / 2 - loopStart);
  MergeClosePoints(loopStart, count);
  _counts.push_back(count);
}

// Drops the points of the new loop that repeat the one kept before them, and a last
// point that closes the loop back on its own first point.
void QELDrwHLRShapeContour::MergeClosePoints(size_t loopStart, int& count) {
  std::vector<double> kept(_coordinates.begin(), _coordinates.begin() + 2 * loopStart);
  for (size_t i = loopStart; i < _coordinates.size() / 2; ++i) {
    size_t previous = kept.size() / 2;
    if (previous > 0) {
      double du = _coordinates[2 * i] - kept[2 * previous - 2];
      double dv = _coordinates[2 * i + 1] - kept[2 * previous - 1];
      // previous > loopStart keeps a loop's first point even when it repeats the previous loop's
      // last. Example: (0,0) then (0,0.001) gives 0.000001 < 0.00001, so the second point goes and
      // count drops by 1.
      if (du * du + dv * dv < MergeDistance2 && previous > loopStart) {
        --count;
        continue;
      }
    }
    kept.push_back(_coordinates[2 * i]);
    kept.push_back(_coordinates[2 * i + 1]);
  }
  _coordinates.swap(kept);
  size_t last = _coordinates.size() / 2;
  // count > 1 keeps at least one point. A square given as five points, whose last equals its
  // first, ends with four.
  if (count > 1 && last > 1 && Distance2(_coordinates, last - 1, loopStart) < MergeDistance2) {
    _coordinates.resize(_coordinates.size() - 2);
    --count;
  }
}

std::unique_ptr<int[]> QELDrwHLRShapeContour::NewCounts() const {
  // At least one element, so an empty contour still gives a valid array.
  auto counts = std::make_unique<int[]>(std::max<size_t>(_counts.size(), 1));
  std::copy(_counts.begin(), _counts.end(), counts.get());
  return counts;
}

std::unique_ptr<double[]> QELDrwHLRShapeContour::NewCoordinates() const {
  auto coordinates = std::make_unique<double[]>(std::max<size_t>(_coordinates.size(), 1));
  std::copy(_coordinates.begin(), _coordinates.end(), coordinates.get());
  return coordinates;
}
