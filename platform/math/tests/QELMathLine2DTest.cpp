// Lines of the plane: projection of points, and no line through a single point.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "QELMathLine2D.h"

TEST(MathLine2D, ProjectsPointsOnTheLineThroughTwoPoints) {
  // The line from (1, 1) to (3, 3) has the normalised direction (h, h), with h = sqrt(0.5).
  const QELMathLine2D line(QELMathPoint2D(1, 1), QELMathPoint2D(3, 3));
  EXPECT_NEAR(line.GetDirection().GetX(), std::sqrt(0.5), 1e-12);
  // (0, 2) - (1, 1) = (-1, 1) has a dot product of 0 with (h, h), so the foot is (1, 1) and the
  // distance is sqrt 2.
  const QELMathPoint2D foot = line.Project(QELMathPoint2D(0, 2));
  EXPECT_NEAR(foot.GetX(), 1., 1e-12);
  EXPECT_NEAR(foot.GetY(), 1., 1e-12);
  EXPECT_NEAR(line.DistanceTo(QELMathPoint2D(0, 2)), std::sqrt(2.), 1e-12);
  EXPECT_THROW(QELMathLine2D(QELMathPoint2D(2, 2), QELMathPoint2D(2, 2)), std::domain_error);
}

TEST(MathLine2D, CrossingLinesMeetAtOnePointParallelOnesNowhere) {
  const QELMathLine2D diagonal(QELMathPoint2D(1, 1), QELMathPoint2D(3, 3));
  QELMathPoint2D point(9, 9);
  // The horizontal line y = 4 meets the diagonal at (4, 4).
  ASSERT_TRUE(
      diagonal.Intersect(QELMathLine2D(QELMathPoint2D(0, 4), QELMathDirection2D(1, 0)), point));
  EXPECT_NEAR(point.GetX(), 4., 1e-12);
  EXPECT_NEAR(point.GetY(), 4., 1e-12);
  QELMathPoint2D untouched(9, 9);
  // The direction (-2, -2) is parallel to the diagonal, so no point is found and the output
  // argument keeps its earlier value.
  EXPECT_FALSE(diagonal.Intersect(QELMathLine2D(QELMathPoint2D(0, 4), QELMathDirection2D(-2, -2)),
                                  untouched));
  EXPECT_EQ(untouched, QELMathPoint2D(9, 9));
}
