// Ear clipping of polygons with holes. Each outer contour is turned counter-clockwise,
// its holes clockwise; every hole is joined to its outer contour by a bridge from the
// hole's rightmost point to a point of the contour it sees, which makes one simple
// ring; the ring is then cut into ears. Triangles keep the callers' point indexes.
#include "QELTesselation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "QELGPInput.h"

namespace {
// Holds point coordinates widened from the callers' floats. Rings hold indexes into the vector of
// these points.
struct P {
  double x, y;
};
using Ring = std::vector<int>;

// The result is positive when a, b, c turn counter-clockwise and zero when they are collinear.
double Cross(const P& a, const P& b, const P& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}
bool Same(const P& a, const P& b) { return a.x == b.x && a.y == b.y; }

// Uses the shoelace formula, which is positive for counter-clockwise rings.
double Area(const Ring& ring, const std::vector<P>& p) {
  double twice = 0;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    twice += p[ring[j]].x * p[ring[i]].y - p[ring[i]].x * p[ring[j]].y;
  return twice / 2;
}

bool Inside(const P& q, const Ring& ring, const std::vector<P>& p) {
  bool in = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const P &a = p[ring[i]], &b = p[ring[j]];
    // Even-odd test with a ray along +x. The first condition keeps horizontal edges out of the
    // division.
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

bool InTriangle(const P& q, const P& a, const P& b, const P& c) {
  // Points on the edges count as inside. The triangle must be counter-clockwise.
  return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

// Position in outer of the point that the hole point m sees along +x (the nearer end
// of the first edge hit, or a reflex point closer in angle inside that triangle).
size_t VisiblePoint(const Ring& outer, const P& m, const std::vector<P>& p) {
  double hitX = std::numeric_limits<double>::infinity();
  size_t best = 0;
  for (size_t i = 0; i < outer.size(); ++i) {
    const P &a = p[outer[i]], &b = p[outer[(i + 1) % outer.size()]];
    // Edges entirely above or below the ray are skipped. Edges with an end on the ray's line are
    // kept.
    if ((a.y > m.y) == (b.y > m.y) && a.y != m.y && b.y != m.y) continue;
    // A horizontal edge lying on the ray's line is hit at its nearer end.
    double x = a.y == b.y ? std::min(a.x, b.x) : a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (x < m.x || x >= hitX) continue;
    hitX = x;
    size_t after = (i + 1) % outer.size();
    // The chosen point is the end lying on the ray's line when there is one, otherwise the end
    // with the larger x.
    if (a.y == m.y && b.y == m.y)
      best = a.x <= b.x ? i : after;
    else if (a.y == m.y || b.y == m.y)
      best = a.y == m.y ? i : after;
    else
      best = a.x > b.x ? i : after;
  }
  if (std::isinf(hitX))
    throw std::invalid_argument("Tesselation: a hole crosses its outer contour");
  P hit{hitX, m.y}, seen = p[outer[best]];
  double bestAngle = std::numeric_limits<double>::infinity();
  for (size_t k = 0; k < outer.size(); ++k) {
    const P& v = p[outer[k]];
    const P &before = p[outer[(k + outer.size() - 1) % outer.size()]],
            &after = p[outer[(k + 1) % outer.size()]];
    // Only reflex outer points other than the current choice can block the view.
    if (k == best || Cross(before, v, after) >= 0 || Same(v, seen)) continue;
    // Both orders are tested because the triangle m, hit, seen may run either way.
    if (!InTriangle(v, m, hit, seen) && !InTriangle(v, m, seen, hit)) continue;
    // The smallest angle to the ray wins, so the point nearest the ray's direction is chosen.
    double angle = std::atan2(std::fabs(v.y - m.y), v.x - m.x);
    if (angle < bestAngle) bestAngle = angle, best = k;
  }
  return best;
}

void Bridge(Ring& outer, const Ring& hole, const std::vector<P>& p) {
  size_t m = 0;
  for (size_t i = 1; i < hole.size(); ++i)
    if (p[hole[i]].x > p[hole[m]].x) m = i;
  size_t at = VisiblePoint(outer, p[hole[m]], p);
  // The joined ring is outer up to the seen point, then the hole all the way round from its
  // rightmost point back to that point, then the seen point again and the rest of outer. For
  // example, outer 0,1,2,3 with at 1 and hole 4,5,6 with m 1 gives 0,1,5,6,4,5,1,2,3.
  Ring joined(outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
  joined.insert(joined.end(), outer.begin() + static_cast<std::ptrdiff_t>(at), outer.end());
  outer = std::move(joined);
}

struct Triangles {
  std::vector<int> a, b, c;
  void Add(int i, int j, int k) { a.push_back(i), b.push_back(j), c.push_back(k); }
};

// Cuts the counter-clockwise ring into ears; when no ear is left (a ring that
// touches itself), the most convex corner goes, so the cutting always ends.
void ClipEars(const Ring& ring, const std::vector<P>& p, Triangles& out) {
  size_t n = ring.size();
  std::vector<size_t> prev(n), next(n);
  // Neighbours are kept in prev and next, so cutting a corner is an unlink rather than a vector
  // erase.
  for (size_t i = 0; i < n; ++i) prev[i] = (i + n - 1) % n, next[i] = (i + 1) % n;
  auto corner = [&](size_t i) { return Cross(p[ring[prev[i]]], p[ring[i]], p[ring[next[i]]]); };
  auto isEar = [&](size_t i) {
    // Reflex and flat corners are never ears.
    if (corner(i) <= 0) return false;
    const P &a = p[ring[prev[i]]], &b = p[ring[i]], &c = p[ring[next[i]]];
    for (size_t k = next[next[i]]; k != prev[i]; k = next[k]) {
      const P& q = p[ring[k]];
      // Points at the same place as a corner are skipped, because the bridge duplicates points.
      if (!Same(q, a) && !Same(q, b) && !Same(q, c) && InTriangle(q, a, b, c)) return false;
    }
    return true;
  };
  auto cut = [&](size_t i) {
    // Flat or reflex corners removed by force leave no triangle.
    if (corner(i) > 0) out.Add(ring[prev[i]], ring[i], ring[next[i]]);
    next[prev[i]] = next[i], prev[next[i]] = prev[i];
    // Stepping back to the previous corner lets it be tested again now that its neighbour has
    // changed.
    return prev[i];
  };
  size_t current = 0, left = n, misses = 0;
  while (left > 3) {
    if (isEar(current)) {
      current = cut(current), --left, misses = 0;
      continue;
    }
    current = next[current];
    // A full round with no ear found triggers a forced cut.
    if (++misses < left) continue;
    size_t best = current;
    for (size_t k = next[current]; k != current; k = next[k])
      if (corner(k) > corner(best)) best = k;
    current = cut(best), --left, misses = 0;
  }
  // The last three corners form the final triangle if they turn counter-clockwise.
  if (corner(current) > 0) out.Add(ring[prev[current]], ring[current], ring[next[current]]);
}

std::vector<Ring> ReadContours(const float* xy, int nbContours, const int* kinds, const int* counts,
                               std::vector<P>& points) {
  if (nbContours < 0) throw std::invalid_argument("Tesselation: negative contour count");
  if (nbContours > 0 && (!xy || !kinds || !counts))
    throw std::invalid_argument("Tesselation: null array");
  // Points get running indexes in input order, so contour k's points follow those of the contours
  // before it.
  std::vector<Ring> rings(static_cast<size_t>(nbContours));
  for (int k = 0; k < nbContours; ++k) {
    if (counts[k] < 3)
      throw std::invalid_argument("Tesselation: contour " + std::to_string(k + 1) + " has " +
                                  std::to_string(counts[k]) + " points, at least 3 needed");
    // Kind 1 is an outer contour and kind 0 is a hole.
    if (kinds[k] != 0 && kinds[k] != 1)
      throw std::invalid_argument("Tesselation: contour kind 0 or 1");
    for (int i = 0; i < counts[k]; ++i) {
      size_t at = points.size();
      // Each coordinate goes through QELCheckFinite before it is used.
      QELCheckFinite(xy[2 * at], "Tesselation");
      QELCheckFinite(xy[2 * at + 1], "Tesselation");
      rings[static_cast<size_t>(k)].push_back(static_cast<int>(at));
      points.push_back({xy[2 * at], xy[2 * at + 1]});
    }
  }
  return rings;
}

// The outer contour holding the hole: the smallest one around its first point.
int OwnerOf(const Ring& hole, const std::vector<Ring>& rings, const int* kinds,
            const std::vector<P>& p) {
  int owner = -1;
  // A hole that lies inside no outer contour gets -1 and is left out of the result.
  for (size_t k = 0; k < rings.size(); ++k)
    if (kinds[k] == 1 && Inside(p[hole[0]], rings[k], p) &&
        (owner < 0 ||
         std::fabs(Area(rings[k], p)) < std::fabs(Area(rings[static_cast<size_t>(owner)], p))))
      owner = static_cast<int>(k);
  return owner;
}

// An array the caller deletes with delete[].
std::unique_ptr<int[]> Handed(const std::vector<int>& values) {
  // The unique_ptr frees the array if a later allocation throws before release.
  auto array = std::make_unique<int[]>(values.size());
  std::copy(values.begin(), values.end(), array.get());
  return array;
}

double MaxX(const Ring& ring, const std::vector<P>& p) {
  double x = -std::numeric_limits<double>::infinity();
  for (int i : ring) x = std::max(x, p[i].x);
  return x;
}
}  // namespace

void Tesselation(const float* coordinates, int nbContours, const int* contourKinds,
                 const int* pointCounts, int& count, int*& first, int*& second, int*& third) {
  // The outputs are cleared first, so a throw or an empty result leaves count 0 and null arrays.
  count = 0;
  first = second = third = nullptr;
  std::vector<P> p;
  std::vector<Ring> rings = ReadContours(coordinates, nbContours, contourKinds, pointCounts, p);
  if (nbContours > 0 &&
      std::none_of(contourKinds, contourKinds + nbContours, [](int kind) { return kind == 1; }))
    throw std::invalid_argument("Tesselation: holes without an outer contour");
  // Outer contours are made counter-clockwise and holes clockwise, by reversing rings whose area
  // has the wrong sign.
  for (size_t k = 0; k < rings.size(); ++k)
    if ((Area(rings[k], p) < 0) == (contourKinds[k] == 1))
      std::reverse(rings[k].begin(), rings[k].end());
  std::vector<std::vector<size_t>> holes(rings.size());
  for (size_t k = 0; k < rings.size(); ++k)
    if (contourKinds[k] == 0)
      if (int owner = OwnerOf(rings[k], rings, contourKinds, p); owner >= 0)
        holes[static_cast<size_t>(owner)].push_back(k);
  Triangles out;
  for (size_t k = 0; k < rings.size(); ++k) {
    if (contourKinds[k] != 1) continue;
    // Holes are bridged rightmost first, so later bridges can reach points of holes already
    // joined.
    std::sort(holes[k].begin(), holes[k].end(),
              [&](size_t a, size_t b) { return MaxX(rings[a], p) > MaxX(rings[b], p); });
    Ring ring = rings[k];
    for (size_t h : holes[k]) Bridge(ring, rings[h], p);
    ClipEars(ring, p, out);
  }
  // With no triangles, the null arrays and zero count set at the start stay.
  if (out.a.empty()) return;
  auto a = Handed(out.a), b = Handed(out.b), c = Handed(out.c);
  count = static_cast<int>(out.a.size());
  // Ownership passes to the caller only once all three arrays exist.
  first = a.release(), second = b.release(), third = c.release();
}
