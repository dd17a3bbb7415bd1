#include "QEL2DAnnotationClipping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "QELGeoFactory.h"
#include "QELIntersectionPCrvPCrv.h"
#include "QELMathSetOfPointsND.h"
#include "QELPCurve.h"
#include "QELSurface.h"

namespace {
constexpr double tolerance = 0.001;
// How far along a curve a start point lying on a polygon vertex is judged again.
constexpr double retryStep = 0.01;

using Element = QEL2DAnnotationClipping::Element;
using Arc = QEL2DAnnotationClipping::Arc;
using Piece = QEL2DAnnotationClipping::Piece;

bool IsFinite(const QELMathPoint2D& p) {
  return std::isfinite(p.GetX()) && std::isfinite(p.GetY());
}

bool IsFinite(const Arc& arc) {
  return std::isfinite(arc.cx) && std::isfinite(arc.cy) && std::isfinite(arc.radius) &&
         std::isfinite(arc.start) && std::isfinite(arc.end);
}

// The arc's end at or after its start: an arc running across angle 0 may be given
// with an end below its start.
double ArcEnd(const Arc& arc) {
  if (arc.end >= arc.start) return arc.end;
  return arc.start + std::fmod(arc.end - arc.start, 2.0 * M_PI) + 2.0 * M_PI;
}

// Null for an arc without radius or span, or with values that are not numbers.
QELPCurve* MakeArc(QELGeoFactory& factory, QELSurface* plane, const Arc& arc) {
  if (!IsFinite(arc)) return nullptr;
  return factory.CreatePCircle(QELMathPoint2D(arc.cx, arc.cy), arc.radius, arc.start, ArcEnd(arc),
                               plane);
}

// One line or arc of a clippable curve, parametrized by length along it so that the
// tolerances are distances on lines and arcs alike: on an arc, length = radius · angle.
struct CurvePiece {
  CurvePiece(int entity, QELPCurve* curve, double radius)
      : entity(entity), curve(curve), radius(radius) {}

  int entity = 0;
  QELPCurve* curve = nullptr;  // owned by the container
  double radius = 0.0;         // 0 for a line
  int containing = 0;          // polygons that contain the start point
  std::vector<int> outside;    // per polygon: 1 when the start lies outside it

  double Scale() const { return radius > 0.0 ? radius : 1.0; }
  double ToLength(double parameter) const { return parameter * Scale(); }
  QELMathPoint2D At(double length) const { return curve->EvalUV(length / Scale()); }
  std::pair<double, double> Range() const {
    double first = 0.0, last = 0.0;
    curve->GetLimits(first, last);
    return {ToLength(first), ToLength(last)};
  }
};

// One closed run of polygon vertices with the set that tells a vertex from another point.
struct Loop {
  std::vector<QELMathPoint2D> vertices;  // closed: the last equals the first
  QELMathSetOfPointsND set{2, tolerance};
};

struct Polygon {
  std::vector<QELPCurve*> edges;  // owned by the container
  std::vector<std::unique_ptr<Loop>> loops;
  std::vector<Arc> discs;
};

enum class Where { Inside, Outside, Boundary };

Where Locate(const Loop& loop, const QELMathPoint2D& p) {
  if (loop.set.FindPoint(std::array{p.GetX(), p.GetY()}) >= 0) return Where::Boundary;
  // The winding angle: about ±2π around an inside point, about 0 outside.
  double sum = 0.0;
  for (size_t i = 0; i + 1 < loop.vertices.size(); ++i) {
    const QELMathVector2D a = loop.vertices[i] - p, b = loop.vertices[i + 1] - p;
    sum += std::atan2(a.Cross(b), a.Dot(b));
  }
  return std::abs(sum) > M_PI / 2.0 ? Where::Inside : Where::Outside;
}

bool LoopContainsStart(const Loop& loop, const CurvePiece& piece) {
  const double start = piece.Range().first;
  Where where = Locate(loop, piece.At(start));
  if (where == Where::Boundary) where = Locate(loop, piece.At(start + retryStep));
  return where != Where::Outside;
}

bool ContainsStart(const Polygon& polygon, const CurvePiece& piece) {
  for (const auto& loop : polygon.loops)
    if (LoopContainsStart(*loop, piece)) return true;
  const QELMathPoint2D start = piece.At(piece.Range().first);
  for (const Arc& disc : polygon.discs)
    if (start.DistanceTo(QELMathPoint2D(disc.cx, disc.cy)) < disc.radius - tolerance) return true;
  return false;
}

// The points where the piece crosses the polygon's boundary after its start, each
// weighted +1 when it enters the polygon and -1 when it leaves.
std::vector<std::pair<double, int>> Crossings(const CurvePiece& piece, const Polygon& polygon,
                                              int outside) {
  const double start = piece.Range().first;
  std::vector<double> found;
  for (QELPCurve* edge : polygon.edges) {
    QELIntersectionPCrvPCrv intersection(piece.curve, edge, tolerance);
    if (intersection.Run() != S_OK) continue;
    for (const auto& point : intersection.GetPoints()) {
      const double length = piece.ToLength(point.parameter1);
      if (length - start > tolerance) found.push_back(length);
    }
  }
  std::sort(found.begin(), found.end());
  std::vector<std::pair<double, int>> crossings;
  for (double length : found) {
    if (!crossings.empty() && length - crossings.back().first <= tolerance) continue;
    const int k = static_cast<int>(crossings.size()) + 1;
    crossings.emplace_back(length, (outside + k) % 2 == 0 ? 1 : -1);
  }
  return crossings;
}

void Draw(const CurvePiece& piece, double from, double to, std::vector<Piece>& drawn) {
  const QELMathPoint2D a = piece.At(from), b = piece.At(to);
  if (piece.radius <= 0.0) {
    if (a.DistanceTo(b) > tolerance) drawn.push_back({piece.entity, false, a, b, Arc{}});
    return;
  }
  if (piece.radius <= tolerance || to - from <= tolerance) return;
  auto* circle = static_cast<QELPCircle*>(piece.curve);
  const QELMathPoint2D c = circle->GetCenter();
  const Arc arc{c.GetX(), c.GetY(), piece.radius, from / piece.radius, to / piece.radius};
  drawn.push_back({piece.entity, true, a, b, arc});
}

// The computation of one Compute call, on the container it was given.
class ClipRun {
 public:
  ClipRun(QELGeoFactory& factory, QELSurface* plane) : _factory(factory), _plane(plane) {}

  void AddPiece(int entity, const Element& element);
  void AddPolygon(const std::vector<Element>& elements);
  void Cut(const CurvePiece& piece, std::vector<Piece>& drawn) const;
  void CutAll(std::vector<Piece>& drawn) const {
    for (const CurvePiece& piece : _pieces) Cut(piece, drawn);
  }

 private:
  void AddLoop(Polygon& polygon, const std::vector<QELMathPoint2D>& points);

  QELGeoFactory& _factory;
  QELSurface* _plane;
  std::vector<CurvePiece> _pieces;
  std::vector<Polygon> _polygons;
};

void ClipRun::AddPiece(int entity, const Element& element) {
  if (element.isArc) {
    // Degenerate arcs (no radius, no span) are refused by the container.
    if (QELPCurve* curve = MakeArc(_factory, _plane, element.arc))
      _pieces.emplace_back(entity, curve, element.arc.radius);
    return;
  }
  const auto& points = element.polyline;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    if (points[i] == points[i + 1] || !IsFinite(points[i]) || !IsFinite(points[i + 1])) continue;
    if (QELPCurve* line = _factory.CreatePLine(points[i], points[i + 1], _plane))
      _pieces.emplace_back(entity, line, 0.0);
  }
}

// A polygon is closed whether or not its last point repeats its first.
void ClipRun::AddLoop(Polygon& polygon, const std::vector<QELMathPoint2D>& points) {
  auto loop = std::make_unique<Loop>();
  loop->vertices = points;
  if (!points.front().IsEqual(points.back(), tolerance)) loop->vertices.push_back(points.front());
  for (size_t i = 0; i + 1 < loop->vertices.size(); ++i) {
    const QELMathPoint2D& a = loop->vertices[i];
    loop->set.AddPoint(std::array{a.GetX(), a.GetY()});
    if (QELPCurve* edge = _factory.CreatePLine(a, loop->vertices[i + 1], _plane))
      polygon.edges.push_back(edge);
  }
  polygon.loops.push_back(std::move(loop));
}

void ClipRun::AddPolygon(const std::vector<Element>& elements) {
  Polygon polygon;
  for (const Element& element : elements) {
    const auto& points = element.polyline;
    // An element with a coordinate that is not a number bounds nothing.
    if (!element.isArc && !points.empty() &&
        std::all_of(points.begin(), points.end(),
                    [](const QELMathPoint2D& p) { return IsFinite(p); }))
      AddLoop(polygon, points);
    if (!element.isArc || !IsFinite(element.arc)) continue;
    if (QELPCurve* edge = MakeArc(_factory, _plane, element.arc)) polygon.edges.push_back(edge);
    polygon.discs.push_back(element.arc);
  }
  if (polygon.edges.empty() && polygon.discs.empty()) return;  // nothing to clip by
  for (CurvePiece& piece : _pieces) {
    const bool inside = ContainsStart(polygon, piece);
    piece.containing += inside ? 1 : 0;
    piece.outside.push_back(inside ? 0 : 1);
  }
  _polygons.push_back(std::move(polygon));
}

// The depth after each parameter is the number of polygons the piece is in from
// there on; only the stretches at depth 0 are drawn.
void ClipRun::Cut(const CurvePiece& piece, std::vector<Piece>& drawn) const {
  const auto [start, end] = piece.Range();
  std::vector<std::pair<double, int>> list{{start, piece.containing}};
  for (size_t n = 0; n < _polygons.size(); ++n) {
    const auto crossings = Crossings(piece, _polygons[n], piece.outside[n]);
    list.insert(list.end(), crossings.begin(), crossings.end());
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  list.emplace_back(end, 0);
  int depth = 0;
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    depth += list[i].second;
    if (depth == 0) Draw(piece, list[i].first, std::min(list[i + 1].first, end), drawn);
  }
}
}  // namespace

void QEL2DAnnotationClipping::AddCurveElement(int entity, const Element& element) {
  _curves.push_back({entity, element});
}

void QEL2DAnnotationClipping::AddPolygon(const std::vector<Element>& elements) {
  _polygons.push_back(elements);
}

QELGeoFactory* QEL2DAnnotationClipping::MakeContainer() {
  return VexoCreateRootContainer(nullptr, "QELGeoFactory", tolerance);
}

bool QEL2DAnnotationClipping::Compute(std::vector<Piece>& drawn) {
  QELGeoFactory* factory = MakeContainer();
  if (!factory) return false;
  // Everything made for the computation goes with the container.
  std::unique_ptr<QELGeoFactory, void (*)(QELGeoFactory*)> guard(
      factory, [](QELGeoFactory* f) { f->Release(); });
  QELSurface* plane = factory->CreatePlane(QELMathPlane());
  if (!plane) return false;
  ClipRun run(*factory, plane);
  for (const CurveElement& curve : _curves) run.AddPiece(curve.entity, curve.element);
  for (const auto& polygon : _polygons) run.AddPolygon(polygon);
  run.CutAll(drawn);
  return true;
}
