#include "QELIntersectionPCrvPCrv.h"

#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <algorithm>
#include <cmath>
#include <optional>

#include "QELOccBridge.h"

namespace {
constexpr double twoPi = 2.0 * M_PI;

double Cross(const gp_XY& a, const gp_XY& b) { return a.X() * b.Y() - a.Y() * b.X(); }

// A line or circle read from a curve, with its limits: a line is O + t·D (D unit), a
// circle C + R·(cos t·X + sin t·Y), Y on either side of X.
struct Canonical {
  bool circle = false;
  gp_XY origin, direction;  // line
  gp_XY centre, xAxis, yAxis;
  double radius = 0.0;  // circle
  double first = 0.0, last = 0.0;

  gp_XY Value(double t) const {
    if (!circle) return origin + direction * t;
    return centre + (xAxis * std::cos(t) + yAxis * std::sin(t)) * radius;
  }
  // The tolerance as a parameter step: a length on a line, an angle on a circle.
  double Step(double tolerance) const { return circle ? tolerance / radius : tolerance; }
  // The parameter of a point on (or near) the curve; on a circle, the turn of it
  // that falls within the limits when one does.
  double ParamOf(const gp_XY& p, double tolerance) const {
    if (!circle) return (p - origin) * direction;
    const gp_XY r = p - centre;
    double t = std::atan2(r * yAxis, r * xAxis);
    const double low = first - Step(tolerance);
    return t - std::floor((t - low) / twoPi) * twoPi;  // in [low, low + 2π)
  }
  bool InRange(double t, double tolerance) const {
    const double step = Step(tolerance);
    return t >= first - step && t <= last + step;
  }
  double Clamp(double t) const { return std::clamp(t, first, last); }
  double DistanceToSupport(const gp_XY& p) const {  // to the whole line or circle
    if (!circle) return std::abs(Cross(direction, p - origin));
    return std::abs((p - centre).Modulus() - radius);
  }
};

std::optional<Canonical> Read(const QELPCurve* curve) {
  Canonical c;
  curve->GetLimits(c.first, c.last);
  const Handle(Geom2d_Curve)& basis = curve->GetImplData()->curve;
  if (auto line = Handle(Geom2d_Line)::DownCast(basis)) {
    c.origin = line->Location().XY();
    c.direction = line->Direction().XY();
    return c;
  }
  if (auto circle = Handle(Geom2d_Circle)::DownCast(basis)) {
    c.circle = true;
    c.centre = circle->Location().XY();
    c.xAxis = circle->Position().XDirection().XY();
    c.yAxis = circle->Position().YDirection().XY();
    c.radius = circle->Radius();
    return c;
  }
  return std::nullopt;
}

// The points where the whole supports meet (a tangent gives one point).
std::vector<gp_XY> LineLine(const Canonical& a, const Canonical& b) {
  const double cross = Cross(a.direction, b.direction);
  if (std::abs(cross) < 1e-15) return {};
  const double t = Cross(b.origin - a.origin, b.direction) / cross;
  return {a.Value(t)};
}

std::vector<gp_XY> LineCircle(const Canonical& line, const Canonical& circle, double tolerance) {
  const double foot = (circle.centre - line.origin) * line.direction;
  const gp_XY f = line.Value(foot);
  const double h = (circle.centre - f).Modulus();
  if (h > circle.radius + tolerance) return {};
  if (h >= circle.radius - tolerance) return {f};
  const double half = std::sqrt(circle.radius * circle.radius - h * h);
  return {line.Value(foot - half), line.Value(foot + half)};
}

std::vector<gp_XY> CircleCircle(const Canonical& a, const Canonical& b, double tolerance) {
  const gp_XY axis = b.centre - a.centre;
  const double d = axis.Modulus();
  const double sum = a.radius + b.radius, difference = std::abs(a.radius - b.radius);
  if (d <= tolerance || d > sum + tolerance || d < difference - tolerance) return {};
  const gp_XY u = axis / d;
  if (d >= sum - tolerance || d <= difference + tolerance) {
    // Touching: the point of the first circle on the line of centres, towards or away
    // from the second.
    const bool away = b.radius > a.radius && d <= difference + tolerance;
    return {a.centre + u * (away ? -a.radius : a.radius)};
  }
  const double along = (d * d + a.radius * a.radius - b.radius * b.radius) / (2.0 * d);
  const double half = std::sqrt(std::max(a.radius * a.radius - along * along, 0.0));
  const gp_XY normal(-u.Y(), u.X());
  const gp_XY m = a.centre + u * along;
  return {m - normal * half, m + normal * half};
}

// Stretches of curve a covered by b when both lie on one support: b's parameter range
// moved onto a, cut by a's limits, by whole turns on a circle.
void Overlaps(const Canonical& a, const Canonical& b, double tolerance,
              std::vector<std::pair<double, double>>& ranges) {
  double low = 0.0, span = 0.0;
  const gp_XY bStart = b.Value(b.first), bEnd = b.Value(b.last);
  if (!a.circle) {
    const double p = a.ParamOf(bStart, tolerance), q = a.ParamOf(bEnd, tolerance);
    low = std::min(p, q);
    span = std::abs(q - p);
  } else {
    const bool sameSense = Cross(a.xAxis, a.yAxis) * Cross(b.xAxis, b.yAxis) > 0;
    low = a.ParamOf(sameSense ? bStart : bEnd, tolerance) - twoPi;
    span = b.last - b.first;
  }
  const int turns = a.circle ? 3 : 1;
  for (int k = 0; k < turns; ++k, low += twoPi) {
    const double from = std::max(low, a.first), to = std::min(low + span, a.last);
    if (to - from >= -a.Step(tolerance)) ranges.emplace_back(from, to);
  }
}

bool SameSupport(const Canonical& a, const Canonical& b, double tolerance) {
  if (a.circle != b.circle) return false;
  if (a.circle)
    return (a.centre - b.centre).Modulus() <= tolerance &&
           std::abs(a.radius - b.radius) <= tolerance;
  return a.DistanceToSupport(b.Value(b.first)) <= tolerance &&
         a.DistanceToSupport(b.Value(b.last)) <= tolerance;
}
}  // namespace

QELIntersectionPCrvPCrv::QELIntersectionPCrvPCrv(QELPCurve* curve1, QELPCurve* curve2,
                                                 double tolerance)
    : _curves{curve1, curve2} {
  for (QELPCurve* c : _curves)
    if (c) c->AddRef();
  if (tolerance > 0.0)
    _tolerance = tolerance;
  else if (curve1 && curve1->GetContainer())
    _tolerance = curve1->GetContainer()->GetResolution();
}

QELIntersectionPCrvPCrv::~QELIntersectionPCrvPCrv() {
  for (QELPCurve* c : _curves)
    if (c) c->Release();
}

HRESULT QELIntersectionPCrvPCrv::Run() {
  _points.clear();
  _confusions.clear();
  if (!_curves[0] || !_curves[1]) return E_INVALIDARG;
  const std::optional<Canonical> a = Read(_curves[0]), b = Read(_curves[1]);
  if (!a || !b) return E_NOTIMPL;
  std::vector<gp_XY> candidates;
  if (SameSupport(*a, *b, _tolerance)) {
    std::vector<std::pair<double, double>> ranges;
    Overlaps(*a, *b, _tolerance, ranges);
    for (auto [from, to] : ranges) {
      if (to - from > a->Step(_tolerance))
        _confusions.push_back({from, to});
      else
        candidates.push_back(a->Value((from + to) / 2.0));  // touching at an end
    }
  } else if (!a->circle && !b->circle) {
    candidates = LineLine(*a, *b);
  } else if (a->circle && b->circle) {
    candidates = CircleCircle(*a, *b, _tolerance);
  } else {
    candidates = a->circle ? LineCircle(*b, *a, _tolerance) : LineCircle(*a, *b, _tolerance);
  }
  for (const gp_XY& p : candidates) {
    const double t1 = a->ParamOf(p, _tolerance), t2 = b->ParamOf(p, _tolerance);
    if (!a->InRange(t1, _tolerance) || !b->InRange(t2, _tolerance)) continue;
    const double c1 = a->Clamp(t1);
    const gp_XY on = a->Value(c1);
    _points.push_back({c1, b->Clamp(t2), QELMathPoint2D(on.X(), on.Y())});
  }
  std::sort(_points.begin(), _points.end(),
            [](const Point& x, const Point& y) { return x.parameter1 < y.parameter1; });
  return S_OK;
}
