// Intersections of lines and circles on a plane: crossing and touching points with
// their parameters on the first curve, limits, shared stretches, refused kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "QELGeoFactory.h"
#include "QELIntersectionPCrvPCrv.h"
#include "QELPCurve.h"

namespace {
// Checks the plane curve intersection against answers worked out by hand. Each case builds two
// curves through the fixture's factory and runs the intersection. It then checks the points'
// parameters on the first curve, the points' positions on both curves, and any stretch the curves
// share. The last test checks that null and elliptic curves are refused, and that an intersection
// still runs after its first curve leaves the factory.
struct IntersectionFixture : ::testing::Test {
  // The last argument, 0.001, is the tolerance that the near-end cases rely on: gaps of 0.0008 and
  // 0.0005 still count as meeting.
  QELGeoFactory* factory = VexoCreateRootContainer(nullptr, "QELGeoFactory", 0.001);
  ~IntersectionFixture() override { factory->Release(); }

  QELPCurve* Line(double x0, double y0, double x1, double y1) {
    return factory->CreatePLine(QELMathPoint2D(x0, y0), QELMathPoint2D(x1, y1), nullptr);
  }
  QELPCurve* Arc(double cx, double cy, double r, double start, double end) {
    return factory->CreatePCircle(QELMathPoint2D(cx, cy), r, start, end, nullptr);
  }
};
}  // namespace

TEST_F(IntersectionFixture, LinesAndCirclesMeetWhereClosedFormSays) {
  const double pi = M_PI;
  struct Case {
    const char* name;
    QELPCurve* first;
    QELPCurve* second;
    std::vector<double> parameters;  // on the first curve
  };
  // A line's parameter is the length from its start and an arc's is its angle. For "line through a
  // circle", x = -5 and x = 5 on a line starting at -10 give 5 and 15. For "two circles", the
  // crossings lie at x = 4, so cos = 4/5 = 0.8. For "touching inside", the circles meet at (-2,
  // 0), which is angle pi on the first circle.
  const Case cases[] = {
      {"crossing lines", Line(0, 0, 10, 0), Line(4, -1, 4, 1), {4.}},
      {"segments that do not reach", Line(0, 0, 10, 0), Line(4, 1, 4, 3), {}},
      {"end within the tolerance", Line(0, 0, 10, 0), Line(4, 0.0008, 4, 3), {4.}},
      {"crossing at the first's end", Line(0, 0, 10, 0), Line(10.0005, -1, 10.0005, 1), {10.}},
      {"parallel lines", Line(0, 0, 10, 0), Line(0, 1, 10, 1), {}},
      {"line through a circle", Line(-10, 0, 10, 0), Arc(0, 0, 5, 0, 2 * pi), {5., 15.}},
      {"line stopping inside", Line(0, 0, 10, 0), Arc(0, 0, 5, 0, 2 * pi), {5.}},
      {"tangent line", Line(-10, 5, 10, 5), Arc(0, 0, 5, 0, 2 * pi), {10.}},
      {"line past the arc's limits", Line(-10, 0, 10, 0), Arc(0, 0, 5, 0.1, pi - 0.1), {}},
      {"circle across a line",
       Arc(0, 0, 5, 0, 2 * pi),
       Line(3, -10, 3, 10),
       {std::atan2(4., 3.), 2 * pi - std::atan2(4., 3.)}},
      {"two circles",
       Arc(0, 0, 5, 0, 2 * pi),
       Arc(8, 0, 5, 0, 2 * pi),
       {std::acos(0.8), 2 * pi - std::acos(0.8)}},
      {"circles touching outside", Arc(0, 0, 5, 0, 2 * pi), Arc(8, 0, 3, 0, 2 * pi), {0.}},
      {"circle touching inside", Arc(0, 0, 2, 0, 2 * pi), Arc(3, 0, 5, 0, 2 * pi), {pi}},
      {"disjoint circles", Arc(0, 0, 2, 0, 2 * pi), Arc(10, 0, 2, 0, 2 * pi), {}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.first && c.second) << c.name;
    QELIntersectionPCrvPCrv intersection(c.first, c.second);
    // Run answers S_OK even when nothing meets; the empty cases rely on this.
    ASSERT_EQ(intersection.Run(), S_OK) << c.name;
    const auto& points = intersection.GetPoints();
    // Checking the count first keeps the indexed reads in bounds; expected parameters are listed
    // in ascending order.
    ASSERT_EQ(points.size(), c.parameters.size()) << c.name;
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].parameter1, c.parameters[i], 1e-9) << c.name;
      const QELMathPoint2D on = c.first->EvalUV(points[i].parameter1);
      // The reported uv must be the first curve's own point, while the second curve's point only
      // has to lie within the tolerance, as in the near-end cases.
      EXPECT_LT(on.DistanceTo(points[i].uv), 1e-9) << c.name;
      EXPECT_LT(c.second->EvalUV(points[i].parameter2).DistanceTo(on), 0.001) << c.name;
    }
    EXPECT_TRUE(intersection.GetConfusions().empty()) << c.name;
  }
}

TEST_F(IntersectionFixture, CurvesOnOneSupportShareStretchesOrTouchAtAnEnd) {
  const double pi = M_PI;
  struct Case {
    const char* name;
    QELPCurve* first;
    QELPCurve* second;
    std::vector<double> confusion;  // start, end on the first curve, or empty
    std::vector<double> points;
  };
  // For "overlapping segments", the second segment runs backwards over 6..12, which shares 6..10
  // of the first's 0..10. For "arc across the first's start", 3pi/2..5pi/2 wraps to -pi/2..pi/2,
  // which shares 0..pi/2.
  const Case cases[] = {
      {"overlapping segments", Line(0, 0, 10, 0), Line(12, 0, 6, 0), {6., 10.}, {}},
      {"segments end to end", Line(0, 0, 10, 0), Line(10, 0, 15, 0), {}, {10.}},
      {"collinear, apart", Line(0, 0, 10, 0), Line(11, 0, 15, 0), {}, {}},
      {"arcs of one circle",
       Arc(0, 0, 5, 0, pi),
       Arc(0, 0, 5, pi / 2, 3 * pi / 2),
       {pi / 2, pi},
       {}},
      {"arc across the first's start",
       Arc(0, 0, 5, 0, pi),
       Arc(0, 0, 5, 3 * pi / 2, 5 * pi / 2),
       {0., pi / 2},
       {}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.first && c.second) << c.name;
    QELIntersectionPCrvPCrv intersection(c.first, c.second);
    ASSERT_EQ(intersection.Run(), S_OK) << c.name;
    const auto& confusions = intersection.GetConfusions();
    // Collinear segments that only touch end to end give a point, not a zero-length shared
    // stretch.
    ASSERT_EQ(confusions.size(), c.confusion.empty() ? 0u : 1u) << c.name;
    if (!c.confusion.empty()) {
      EXPECT_NEAR(confusions[0].start1, c.confusion[0], 1e-9) << c.name;
      EXPECT_NEAR(confusions[0].end1, c.confusion[1], 1e-9) << c.name;
    }
    ASSERT_EQ(intersection.GetPoints().size(), c.points.size()) << c.name;
    for (size_t i = 0; i < c.points.size(); ++i)
      EXPECT_NEAR(intersection.GetPoints()[i].parameter1, c.points[i], 1e-9) << c.name;
  }
}

TEST_F(IntersectionFixture, MissingCurvesAndOtherKindsAreRefused) {
  QELPCurve* line = Line(0, 0, 10, 0);
  QELPCurve* ellipse = factory->CreatePEllipse(QELMathPoint2D(5, 0), 3, 1, 0, 0, 2 * M_PI, nullptr);
  ASSERT_TRUE(ellipse);
  QELIntersectionPCrvPCrv missing(line, nullptr);
  EXPECT_EQ(missing.Run(), E_INVALIDARG);
  QELIntersectionPCrvPCrv other(line, ellipse);
  // A supported kind paired with an ellipse is refused as a whole, leaving no points behind.
  EXPECT_EQ(other.Run(), E_NOTIMPL);
  EXPECT_TRUE(other.GetPoints().empty());
  // The intersection keeps its curves alive after the factory lets them go.
  QELIntersectionPCrvPCrv kept(line, Line(4, -1, 4, 1));
  // The curve is removed after the intersection is built and before it runs, so the crossing at 4
  // must still be found.
  factory->Remove(line);
  ASSERT_EQ(kept.Run(), S_OK);
  EXPECT_EQ(kept.GetPoints().size(), 1u);
}
