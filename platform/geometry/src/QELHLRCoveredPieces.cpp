#include "QELHLRCoveredPieces.h"

#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "QELHLRInternal.h"

namespace {

// A visible piece as a segment or a circular arc (counterclockwise from a0 to a1).
struct Stroke {
  gp_Pnt2d p0, p1;  // ends of a segment; the centre (p0) of an arc
  double radius = 0.0;
  double a0 = 0.0, a1 = 0.0;
  bool arc = false;
  double xmin, ymin, xmax, ymax;

  double Distance(const gp_Pnt2d& p) const {
    if (arc) {
      // The point's angle brought into [a0, a0 + 2 pi).
      double angle = std::fmod(std::atan2(p.Y() - p0.Y(), p.X() - p0.X()) - a0, 2 * M_PI);
      if (angle < 0) angle += 2 * M_PI;
      if (a0 + angle <= a1) return std::fabs(p.Distance(p0) - radius);
      const gp_Pnt2d s(p0.X() + radius * std::cos(a0), p0.Y() + radius * std::sin(a0));
      const gp_Pnt2d e(p0.X() + radius * std::cos(a1), p0.Y() + radius * std::sin(a1));
      return std::min(p.Distance(s), p.Distance(e));
    }
    const gp_Vec2d chord(p0, p1), to(p0, p);
    const double length2 = chord.SquareMagnitude();
    const double along = length2 > 0.0 ? std::clamp(to.Dot(chord) / length2, 0.0, 1.0) : 0.0;
    return p.Distance(p0.Translated(chord * along));
  }
};

Stroke Segment(const gp_Pnt2d& a, const gp_Pnt2d& b) {
  Stroke s;
  s.p0 = a;
  s.p1 = b;
  s.xmin = std::min(a.X(), b.X()), s.xmax = std::max(a.X(), b.X());
  s.ymin = std::min(a.Y(), b.Y()), s.ymax = std::max(a.Y(), b.Y());
  return s;
}

Stroke Arc(const gp_Circ2d& circle, double start, double end) {
  Stroke s;
  s.arc = true;
  s.p0 = circle.Location();
  s.radius = circle.Radius();
  // The arc counterclockwise in the plane, whatever the circle's own sense.
  const gp_Dir2d x = circle.XAxis().Direction(), y = circle.YAxis().Direction();
  const double base = std::atan2(x.Y(), x.X());
  const double sense = x.X() * y.Y() - x.Y() * y.X() > 0 ? 1.0 : -1.0;
  double a = base + sense * start, b = base + sense * end;
  if (a > b) std::swap(a, b);
  s.a0 = a;
  s.a1 = b;
  s.xmin = s.p0.X() - s.radius, s.xmax = s.p0.X() + s.radius;
  s.ymin = s.p0.Y() - s.radius, s.ymax = s.p0.Y() + s.radius;
  return s;
}

// The strokes of a visible piece: exact for lines and circles, a fine polyline for
// other curves (its chords stay within a tenth of the tolerance).
void AddStrokes(const Handle(Geom2d_Curve) & curve, double start, double end, double tolerance,
                std::vector<Stroke>& strokes) {
  if (auto line = Handle(Geom2d_Line)::DownCast(curve)) {
    strokes.push_back(Segment(line->Value(start), line->Value(end)));
    return;
  }
  if (auto circle = Handle(Geom2d_Circle)::DownCast(curve)) {
    strokes.push_back(Arc(circle->Circ2d(), start, end));
    return;
  }
  Geom2dAdaptor_Curve adaptor(curve, start, end);
  auto at = [&](double fraction) { return adaptor.Value(start + (end - start) * fraction); };
  const int spans = 64, fine = 32;
  gp_Pnt2d previous = at(0.0);
  for (int i = 1; i <= spans; ++i) {
    const gp_Pnt2d next = at(double(i) / spans);
    // A span whose middle strays from its chord is cut finer.
    if (Segment(previous, next).Distance(at((i - 0.5) / spans)) <= 0.1 * tolerance) {
      strokes.push_back(Segment(previous, next));
      previous = next;
      continue;
    }
    for (int k = 1; k <= fine; ++k) {
      const gp_Pnt2d p = at((i - 1 + double(k) / fine) / spans);
      strokes.push_back(Segment(previous, p));
      previous = p;
    }
  }
}

// The visible strokes in a uniform grid, for the question "is this point on one?".
class StrokeGrid {
 public:
  StrokeGrid(std::vector<Stroke> strokes, double tolerance)
      : _strokes(std::move(strokes)), _tolerance(tolerance) {
    if (_strokes.empty()) return;
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    for (const Stroke& s : _strokes) {
      xmin = std::min(xmin, s.xmin), ymin = std::min(ymin, s.ymin);
      xmax = std::max(xmax, s.xmax), ymax = std::max(ymax, s.ymax);
    }
    _x0 = xmin - tolerance, _y0 = ymin - tolerance;
    const double extent = std::max({xmax - xmin, ymax - ymin, 1.0});
    _cell = std::max(extent / std::sqrt(double(_strokes.size())), 100.0 * tolerance);
    for (size_t i = 0; i < _strokes.size(); ++i) Insert(i);
  }

  bool Covers(const gp_Pnt2d& p) const {
    if (_strokes.empty()) return false;
    auto found = _cells.find(Key(Index(p.X() - _x0), Index(p.Y() - _y0)));
    if (found == _cells.end()) return false;
    for (size_t i : found->second)
      if (_strokes[i].Distance(p) <= _tolerance) return true;
    return false;
  }

 private:
  long Index(double offset) const { return static_cast<long>(std::floor(offset / _cell)); }
  static long long Key(long i, long j) {
    return (static_cast<long long>(i) << 32) ^ (j & 0xffffffff);
  }
  void Insert(size_t index) {
    const Stroke& s = _strokes[index];
    const long i0 = Index(s.xmin - _tolerance - _x0), i1 = Index(s.xmax + _tolerance - _x0);
    const long j0 = Index(s.ymin - _tolerance - _y0), j1 = Index(s.ymax + _tolerance - _y0);
    for (long i = i0; i <= i1; ++i)
      for (long j = j0; j <= j1; ++j) _cells[Key(i, j)].push_back(index);
  }

  std::vector<Stroke> _strokes;
  double _tolerance;
  double _x0 = 0, _y0 = 0, _cell = 1;
  std::unordered_map<long long, std::vector<size_t>> _cells;
};

const Handle(Geom2d_Curve) & CurveOf(const QELHLREdge& edge) {
  static const Handle(Geom2d_Curve) none;
  const QELHLRCurve* curve = edge.GetCurve();
  return curve && curve->GetImplData() ? curve->GetImplData()->curve2d : none;
}

StrokeGrid VisibleStrokes(const QELHLRResultData& result, double tolerance) {
  std::vector<Stroke> strokes;
  for (const auto& body : result.bodies)
    for (const QELHLREdge* edge : body->edges) {
      const Handle(Geom2d_Curve)& curve = CurveOf(*edge);
      if (curve.IsNull()) continue;
      for (const QELHLREdge::Piece& piece : edge->GetPieces())
        if (piece.visibility == 0) AddStrokes(curve, piece.start, piece.end, tolerance, strokes);
    }
  return StrokeGrid(std::move(strokes), tolerance);
}

// The length of the curve from a to b, closely enough to tell a crossing from a
// stretch (a closed curve's ends meet).
double LengthOf(const Geom2dAdaptor_Curve& curve, double a, double b) {
  const int spans = 8;
  double length = 0.0;
  gp_Pnt2d previous = curve.Value(a);
  for (int i = 1; i <= spans; ++i) {
    const gp_Pnt2d next = curve.Value(a + (b - a) * i / spans);
    length += previous.Distance(next);
    previous = next;
  }
  return length;
}

// The parts of a hidden piece no visible stroke covers over more than minLength.
std::vector<QELHLREdge::Piece> Uncovered(const Geom2dAdaptor_Curve& curve,
                                         const QELHLREdge::Piece& piece, const StrokeGrid& grid,
                                         double tolerance) {
  const double minLength = 10.0 * tolerance;
  const double first = piece.start, last = piece.end;
  // Samples a quarter millimetre apart at most, and at least 16.
  const double length = LengthOf(curve, first, last);
  const int samples = std::clamp(static_cast<int>(std::ceil(length / 0.25)), 16, 4000);
  auto covered = [&](double t) { return grid.Covers(curve.Value(t)); };
  // Where coverage changes between two parameters.
  auto edgeOf = [&](double a, double b, bool coveredAtA) {
    for (int k = 0; k < 30; ++k) {
      const double m = 0.5 * (a + b);
      (covered(m) == coveredAtA ? a : b) = m;
    }
    return 0.5 * (a + b);
  };
  std::vector<std::pair<double, double>> runs;  // covered runs
  bool inRun = covered(first);
  double runStart = first, previous = first;
  for (int i = 1; i <= samples; ++i) {
    const double t = first + (last - first) * i / samples;
    const bool now = covered(t);
    if (now != inRun) {
      const double change = edgeOf(previous, t, inRun);
      if (inRun)
        runs.push_back({runStart, change});
      else
        runStart = change;
      inRun = now;
    }
    previous = t;
  }
  if (inRun) runs.push_back({runStart, last});
  // A run found through the tolerance reaches that far past where the visible piece
  // stops: its inner ends are brought back by the tolerance along the curve.
  auto along = [&](double t, double distance) {
    gp_Pnt2d p;
    gp_Vec2d d;
    curve.D1(t, p, d);
    return d.Magnitude() > 0.0 ? distance / d.Magnitude() : 0.0;
  };
  std::vector<QELHLREdge::Piece> kept;
  double from = first;
  for (auto [a, b] : runs) {
    if (LengthOf(curve, a, b) <= minLength) continue;  // a crossing
    if (a > first) a = std::min(a + along(a, tolerance), b);
    if (b < last) b = std::max(b - along(b, tolerance), a);
    if (a > from) kept.push_back({from, a, piece.visibility});
    from = b;
  }
  if (from < last) kept.push_back({from, last, piece.visibility});
  return kept;
}

}  // namespace

void QELHLRDropCoveredHiddenPieces(QELHLRResultData& result, double tolerance) {
  const StrokeGrid grid = VisibleStrokes(result, tolerance);
  for (const auto& body : result.bodies) {
    std::vector<QELHLREdge*> kept;
    for (QELHLREdge* edge : body->edges) {
      const Handle(Geom2d_Curve)& curve = CurveOf(*edge);
      auto& pieces = edge->ChangePieces();
      if (!curve.IsNull()) {
        const Geom2dAdaptor_Curve adaptor(curve);
        std::vector<QELHLREdge::Piece> next;
        for (const QELHLREdge::Piece& piece : pieces) {
          if (piece.visibility != 1) {
            next.push_back(piece);
            continue;
          }
          for (const QELHLREdge::Piece& part : Uncovered(adaptor, piece, grid, tolerance))
            next.push_back(part);
        }
        pieces.swap(next);
      }
      if (pieces.empty())
        delete edge;
      else
        kept.push_back(edge);
    }
    body->edges.swap(kept);
  }
}
