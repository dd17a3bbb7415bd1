// Lines: projection of points and how two lines stand.
#include <gtest/gtest.h>

#include <stdexcept>

#include "QELMathLine.h"

TEST(MathLine, ProjectsPointsAndTellsParallelIdenticalAndSecantLines) {
  const QELMathLine x(QELMathPoint(0, 0, 0), QELMathPoint(2, 0, 0));
  // The foot of (5, 3, 4) on the x axis is (5, 0, 0), and the distance is sqrt(9 + 16) = 5.
  EXPECT_EQ(x.Project(QELMathPoint(5, 3, 4)), QELMathPoint(5, 0, 0));
  EXPECT_DOUBLE_EQ(x.DistanceTo(QELMathPoint(5, 3, 4)), 5.);
  EXPECT_THROW(QELMathLine(QELMathPoint(1, 1, 1), QELMathPoint(1, 1, 1)), std::domain_error);

  struct Case {
    QELMathLine other;
    int diagnosis;
    double distance;
  };
  // A reversed direction still counts as parallel or identical. A line through (4, 0, 2) along y
  // never meets the x axis, yet it is reported as Secant, at distance 2.
  const Case cases[] = {
      {QELMathLine(QELMathPoint(0, 3, 0), QELMathDirection(-1, 0, 0)), QELMathLine::Parallel, 3.},
      {QELMathLine(QELMathPoint(7, 0, 0), QELMathDirection(-1, 0, 0)), QELMathLine::Identical, 0.},
      {QELMathLine(QELMathPoint(4, -1, 0), QELMathDirection(0, 1, 0)), QELMathLine::Secant, 0.},
      {QELMathLine(QELMathPoint(4, 0, 2), QELMathDirection(0, 1, 0)), QELMathLine::Secant, 2.},
  };
  for (const Case& c : cases) {
    // The value -1 is preset so the check proves that DistanceTo wrote the diagnosis.
    int diagnosis = -1;
    EXPECT_NEAR(x.DistanceTo(c.other, diagnosis), c.distance, 1e-12);
    EXPECT_EQ(diagnosis, c.diagnosis);
  }
}
