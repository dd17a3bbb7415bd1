// Arcs of the plane built through three points: centre, radius, sweep and its sense.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "QELMathCircleArc2D.h"
#include "QELMathConstants.h"

TEST(MathCircleArc2D, ThreePointsGiveCentreRadiusAndSignedSweep) {
  const double h = std::sqrt(0.5);
  struct Case {
    const char* name;
    QELMathPoint2D p1, p2, p3;
    double cx, cy, radius, sweep;
  };
  // In the first two cases, the three points lie at distance 2 from (1, 1), and the sense of
  // travel gives the sign of the sweep. When the last point repeats the first, the first two
  // points are diametrically opposite, and the sweep is a full 2pi turn.
  const Case cases[] = {
      {"quarter, counter-clockwise", {3, 1}, {1 + 2 * h, 1 + 2 * h}, {1, 3}, 1, 1, 2, QELPI / 2},
      {"quarter, clockwise", {1, 3}, {1 + 2 * h, 1 + 2 * h}, {3, 1}, 1, 1, 2, -QELPI / 2},
      {"three quarters", {1, 0}, {-1, 0}, {0, -1}, 0, 0, 1, 3 * QELPI / 2},
      {"back to the start", {1, 0}, {-1, 0}, {1, 0}, 0, 0, 1, 2 * QELPI},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QELMathCircleArc2D arc(c.p1, c.p2, c.p3);
    EXPECT_NEAR(arc.GetCenter().GetX(), c.cx, 1e-12);
    EXPECT_NEAR(arc.GetCenter().GetY(), c.cy, 1e-12);
    EXPECT_NEAR(arc.GetRadius(), c.radius, 1e-12);
    EXPECT_NEAR(arc.GetSweep(), c.sweep, 1e-12);
    // The end point must match the third point, and the middle point must lie on the arc.
    EXPECT_TRUE(arc.GetEndPoint().IsEqual(c.p3, 1e-12));
    EXPECT_TRUE(arc.Contains(c.p2, 1e-9));
  }
}

TEST(MathCircleArc2D, ContainsOnlyPointsOfTheSweepAndRefusesAlignedPoints) {
  // A counter-clockwise quarter of the unit circle, from (1, 0) through (h, h) to (0, 1).
  const QELMathCircleArc2D quarter(
      QELMathPoint2D(1, 0), QELMathPoint2D(std::sqrt(0.5), std::sqrt(0.5)), QELMathPoint2D(0, 1));
  EXPECT_TRUE(quarter.Contains(QELMathPoint2D(0.6, 0.8), 1e-9));
  // (-0.6, 0.8) is on the circle but outside the sweep. (0.5, 0.5) is inside the sweep's angle but
  // only about 0.707 from the centre.
  EXPECT_FALSE(quarter.Contains(QELMathPoint2D(-0.6, 0.8), 1e-9));
  EXPECT_FALSE(quarter.Contains(QELMathPoint2D(0.5, 0.5), 1e-9));
  // Aligned points and coincident points both have no circle through them.
  EXPECT_THROW(QELMathCircleArc2D(QELMathPoint2D(0, 0), QELMathPoint2D(1, 1), QELMathPoint2D(2, 2)),
               std::domain_error);
  EXPECT_THROW(QELMathCircleArc2D(QELMathPoint2D(0, 0), QELMathPoint2D(0, 0), QELMathPoint2D(0, 0)),
               std::domain_error);
}
