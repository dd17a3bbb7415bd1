// Clipping of clippable annotation curves by the annotation's polygons: what stays
// drawn of lines and arcs outside, inside, across one or several polygons, with
// starts on a polygon's vertex, arc polygons, degenerate input and no container.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "QEL2DAnnotationClipping.h"

namespace {
using Clipping = QEL2DAnnotationClipping;
using Element = Clipping::Element;
constexpr double pi = M_PI;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

Element Polyline(std::vector<QELMathPoint2D> points) { return Element{std::move(points)}; }
Element Line(double x0, double y0, double x1, double y1) { return Polyline({{x0, y0}, {x1, y1}}); }
Element ArcElement(double cx, double cy, double r, double start, double end) {
  return Element{{}, true, {cx, cy, r, start, end}};
}
// A closed rectangle, counterclockwise from its lower left corner.
Element Box(double x0, double y0, double x1, double y1) {
  return Polyline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

// What was drawn, rounded, one piece a line: "entity: x0 y0 - x1 y1" or, for an arc,
// "entity: arc cx cy r start end".
std::string Text(const std::vector<Clipping::Piece>& drawn) {
  std::ostringstream out;
  auto r = [](double v) { return std::round(v * 1000.0) / 1000.0 + 0.0; };
  for (const auto& p : drawn) {
    out << p.entity << ":";
    if (p.isArc)
      out << " arc " << r(p.arc.cx) << " " << r(p.arc.cy) << " " << r(p.arc.radius) << " "
          << r(p.arc.start) << " " << r(p.arc.end);
    else
      out << " " << r(p.start.GetX()) << " " << r(p.start.GetY()) << " - " << r(p.end.GetX()) << " "
          << r(p.end.GetY());
    out << ";";
  }
  return out.str();
}

std::string Clip(const std::vector<Element>& curves,
                 const std::vector<std::vector<Element>>& polygons) {
  Clipping clipping;
  for (size_t i = 0; i < curves.size(); ++i)
    clipping.AddCurveElement(static_cast<int>(i) + 1, curves[i]);
  for (const auto& polygon : polygons) clipping.AddPolygon(polygon);
  std::vector<Clipping::Piece> drawn;
  EXPECT_TRUE(clipping.Compute(drawn));
  return Text(drawn);
}

struct Case {
  const char* name;
  Element curve;
  std::vector<std::vector<Element>> polygons;
  std::string drawn;
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(Clip({c.curve}, c.polygons), c.drawn) << c.name;
}
}  // namespace

TEST(AnnotationClipping, LinesAreDrawnOnlyOutsideOnePolygon) {
  const std::vector<std::vector<Element>> square{{Box(0, 0, 10, 10)}};
  Check({
      {"entering stops at the crossing", Line(-5, 5, 5, 5), square, "1: -5 5 - 0 5;"},
      {"crossing is cut out", Line(-5, 5, 15, 5), square, "1: -5 5 - 0 5;1: 10 5 - 15 5;"},
      {"leaving starts at the crossing", Line(5, 5, 15, 5), square, "1: 10 5 - 15 5;"},
      {"wholly inside", Line(2, 2, 8, 8), square, ""},
      // Two edges meeting at a corner give one crossing, not two.
      {"through two corners", Line(-5, -5, 15, 15), square, "1: -5 -5 - 0 0;1: 10 10 - 15 15;"},
      {"outside every polygon", Line(-5, -5, -1, 20), square, "1: -5 -5 - -1 20;"},
      {"no polygon", Line(2, 2, 8, 8), {}, "1: 2 2 - 8 8;"},
      // A start on a vertex is judged 0.01 further along: outwards it is outside...
      {"from a vertex outwards", Line(0, 0, -5, -5), square, "1: 0 0 - -5 -5;"},
      {"from a vertex along an edge outwards", Line(10, 0, 15, 0), square, "1: 10 0 - 15 0;"},
      // ... inwards it is inside, and the line shows once it leaves.
      {"from a vertex inwards", Line(0, 0, 20, 10), square, "1: 10 5 - 20 10;"},
      {"polyline segments each cut", Polyline({{-5, 5}, {5, 5}, {5, 15}}), square,
       "1: -5 5 - 0 5;1: 5 10 - 5 15;"},
      // The engine may leave a polygon's closing side implicit.
      {"open polygon closes",
       Line(-5, 5, 5, 5),
       {{Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}})}},
       "1: -5 5 - 0 5;"},
  });
}

TEST(AnnotationClipping, OverOverlappingPolygonsLinesShowWhereTheDepthIsBackToZero) {
  const std::vector<std::vector<Element>> polygons{
      {Box(0, 0, 10, 10)}, {Box(5, 0, 15, 10)}, {Box(20, 0, 25, 10)}};
  Check({
      {"across all three", Line(-5, 5, 30, 5), polygons,
       "1: -5 5 - 0 5;1: 15 5 - 20 5;1: 25 5 - 30 5;"},
      {"from inside two", Line(7, 5, 30, 5), polygons, "1: 15 5 - 20 5;1: 25 5 - 30 5;"},
      {"leaving one, still in the other", Line(7, 5, 12, 5), polygons, ""},
      {"backwards", Line(30, 5, -5, 5), polygons, "1: 30 5 - 25 5;1: 20 5 - 15 5;1: 0 5 - -5 5;"},
  });
}

TEST(AnnotationClipping, ArcsAreCutAndArcPolygonsContainByDistance) {
  Check({
      {"arc across a polygon",
       ArcElement(0, 0, 10, 0, pi),
       {{Box(-20, 5, 20, 20)}},
       "1: arc 0 0 10 0 0.524;1: arc 0 0 10 2.618 3.142;"},
      {"arc across angle 0 given end first",
       ArcElement(0, 0, 1, 3 * pi / 2, pi / 2),
       {},
       "1: arc 0 0 1 4.712 7.854;"},
      {"line from inside a circle",
       Line(1, 0, 10, 0),
       {{ArcElement(0, 0, 5, 0, 2 * pi)}},
       "1: 5 0 - 10 0;"},
      {"line across a circle",
       Line(-10, 0, 10, 0),
       {{ArcElement(0, 0, 5, 0, 2 * pi)}},
       "1: -10 0 - -5 0;1: 5 0 - 10 0;"},
      {"start on the circle is outside",
       Line(5, 0, 10, 0),
       {{ArcElement(0, 0, 5, 0, 2 * pi)}},
       "1: 5 0 - 10 0;"},
  });
}

TEST(AnnotationClipping, DegenerateInputIsSkipped) {
  Check({
      {"zero-length segment", Polyline({{1, 1}, {1, 1}, {3, 1}}), {}, "1: 1 1 - 3 1;"},
      {"zero radius arc", ArcElement(1, 1, 0, 0, pi), {}, ""},
      {"radius within the tolerance", ArcElement(1, 1, 0.0005, 0, pi), {}, ""},
      {"zero span arc", ArcElement(1, 1, 5, 1, 1), {}, ""},
      {"empty polyline", Polyline({}), {}, ""},
      {"not a number", Polyline({{notANumber, 0}, {1, 0}, {2, 0}}), {}, "1: 1 0 - 2 0;"},
      {"arc not a number", ArcElement(0, 0, notANumber, 0, pi), {}, ""},
      {"polygon vertex not a number",
       Line(-5, 5, 5, 5),
       {{Polyline({{notANumber, 0}, {10, 0}, {10, 10}})},
        {ArcElement(0, 0, 1, notANumber, 1)},
        {Box(0, 0, 10, 10)}},
       "1: -5 5 - 0 5;"},
      // Polygons without area or without elements clip nothing, and do not keep the
      // polygons after them from clipping.
      {"empty polygons first",
       Line(-5, 5, 5, 5),
       {{}, {Polyline({})}, {Polyline({{3, 3}})}, {Box(0, 0, 10, 10)}},
       "1: -5 5 - 0 5;"},
      {"zero radius polygon",
       Line(-5, 0, 5, 0),
       {{ArcElement(0, 0, 0, 0, 2 * pi)}},
       "1: -5 0 - 5 0;"},
  });
}

TEST(AnnotationClipping, PiecesKeepTheirEntityInOrder) {
  EXPECT_EQ(Clip({Line(-5, 5, 5, 5), ArcElement(0, -5, 1, 0, pi), Line(20, 0, 21, 0)},
                 {{Box(0, 0, 10, 10)}}),
            "1: -5 5 - 0 5;2: arc 0 -5 1 0 3.142;3: 20 0 - 21 0;");
}

namespace {
// A clipping whose temporary container cannot be made.
struct NoContainerClipping : Clipping {
  QELGeoFactory* MakeContainer() override { return nullptr; }
};
}  // namespace

TEST(AnnotationClipping, WithoutAContainerNothingIsDrawn) {
  NoContainerClipping clipping;
  clipping.AddCurveElement(1, Line(-5, 5, 5, 5));
  clipping.AddPolygon({Box(0, 0, 10, 10)});
  std::vector<Clipping::Piece> drawn;
  EXPECT_FALSE(clipping.Compute(drawn));
  EXPECT_TRUE(drawn.empty());
}
