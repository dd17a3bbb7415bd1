// Circles of space and the affine space of a point set.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "QELMathAffineSpace.h"
#include "QELMathCircle.h"

TEST(MathCircle, PointsTurnAboutTheAxisFromTheFirstDirection) {
  // Centre (1, 2, 3), first direction y, second direction z, radius 2. The axis expected below is
  // y x z = x, and parameter 0 lies at centre + 2y = (1, 4, 3).
  QELMathCircle circle(QELMathPoint(1, 2, 3), QELMathDirection(0, 1, 0), QELMathDirection(0, 0, 1),
                       2);
  EXPECT_TRUE(circle.EvalPoint(0).IsEqual(QELMathPoint(1, 4, 3), 1e-12));
  EXPECT_TRUE(circle.EvalPoint(std::numbers::pi / 2).IsEqual(QELMathPoint(1, 2, 5), 1e-12));
  EXPECT_TRUE(circle.GetAxis().IsEqual(QELMathDirection(1, 0, 0), 1e-12));
  // (7, 2, 1) lies off the circle. Relative to the centre it is (6, 0, -2), whose parts along the
  // two directions are 0 and -2, which gives 3pi/2. Its offset along the axis is ignored.
  EXPECT_NEAR(circle.GetParam(QELMathPoint(7, 2, 1)), 3 * std::numbers::pi / 2, 1e-12);
}

TEST(MathCircle, RefusesParallelDirectionsAndNegativeRadius) {
  QELMathDirection x(1, 0, 0), y(0, 1, 0);
  // Parallel directions fail as std::domain_error, while a negative radius fails as
  // std::invalid_argument.
  EXPECT_THROW(QELMathCircle(QELMathPoint(), x, x, 1), std::domain_error);
  EXPECT_THROW(QELMathCircle(QELMathPoint(), x, y, -1), std::invalid_argument);
}

TEST(MathAffineSpace, DimensionFollowsTheSpreadOfThePoints) {
  struct Case {
    const char* name;
    std::vector<QELMathPoint> points;
    int dimension;
  } cases[] = {
      {"none", {}, -1},
      {"coincident within tolerance", {{1, 1, 1}, {1, 1, 1.0005}}, 0},
      {"collinear", {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}}, 1},
      {"planar arc", {{1, 0, 5}, {0, 1, 5}, {-1, 0, 5}, {0.6, 0.8, 5}}, 2},
      {"tetrahedron", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 3},
  };
  // The dimension is -1 with no points, and 0 when every point coincides, here 0.0005 apart. It is
  // 1 for collinear points, 2 for coplanar ones, and 3 for the tetrahedron.
  for (const Case& c : cases)
    EXPECT_EQ(QELMathAffineSpace(c.points).GetDimension(), c.dimension) << c.name;
}

TEST(MathAffineSpace, PlaneVectorsAreOrthonormalAndSpanThePoints) {
  // The points lie on the plane z = 5. The origin is exactly the first point, and the third vector
  // is null because the space is only two-dimensional.
  QELMathAffineSpace space({{1, 0, 5}, {0, 1, 5}, {-1, 0, 5}, {0.6, 0.8, 5}});
  QELMathVector u = space.GetVector(0), v = space.GetVector(1);
  EXPECT_NEAR(u.Norm(), 1, 1e-12);
  EXPECT_NEAR(v.Norm(), 1, 1e-12);
  EXPECT_NEAR(u.Dot(v), 0, 1e-12);
  EXPECT_NEAR(std::abs(u.Cross(v).GetZ()), 1, 1e-12);
  EXPECT_TRUE(space.GetOrigin().IsEqual(QELMathPoint(1, 0, 5), 0));
  EXPECT_TRUE(space.GetVector(2).IsNull());
}
