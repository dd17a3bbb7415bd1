// Sets of N-dimensional points: adding, finding a coinciding point within the
// tolerance, and refusing coordinates of the wrong dimension.
#include <gtest/gtest.h>

#include <vector>

#include "QELMathSetOfPointsND.h"

TEST(MathSetOfPointsND, FindsThePointWithinTheTolerance) {
  // A two-dimensional set with a tolerance of 0.001.
  QELMathSetOfPointsND set(2, 0.001);
  // Indices follow the order of addition, starting at 0.
  EXPECT_EQ(set.AddPoint(std::vector<double>{0., 0.}), 0);
  EXPECT_EQ(set.AddPoint(std::vector<double>{10., 5.}), 1);
  EXPECT_EQ(set.GetNumberOfPoints(), 2);
  EXPECT_EQ(set.GetPoint(1), (std::vector<double>{10., 5.}));

  struct Case {
    double x, y;
    int found;
  };
  // Offsets of 0.0006 on both axes give 0.00085, which is within the tolerance. Offsets of 0.0008
  // give 0.00113, which is outside it. The third case sits exactly on the tolerance and is still
  // found.
  const Case cases[] = {
      {10.0006, 5.0006, 1},   // 0.00085 away
      {10.0008, 5.0008, -1},  // 0.00113 away
      {0., 0.001, 0},         // on the tolerance
      {5., 2.5, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(set.FindPoint(std::vector<double>{c.x, c.y}), c.found) << c.x << " " << c.y;
}

TEST(MathSetOfPointsND, FirstOfCoincidingPointsIsFoundAndWrongDimensionsAreRefused) {
  // The value 20 only reserves room, and the set stays empty until points are added.
  QELMathSetOfPointsND set(3, 0.5, 20);
  set.AddPoint(std::vector<double>{1., 1., 1.});
  set.AddPoint(std::vector<double>{1.2, 1., 1.});
  // (1.1, 1, 1) is within the tolerance of both stored points, and the first added wins.
  EXPECT_EQ(set.FindPoint(std::vector<double>{1.1, 1., 1.}), 0);
  // A point with the wrong dimension is refused, and the count stays at 2.
  EXPECT_EQ(set.AddPoint(std::vector<double>{1., 1.}), -1);
  EXPECT_EQ(set.FindPoint(std::vector<double>{1., 1.}), -1);
  EXPECT_EQ(set.GetNumberOfPoints(), 2);
  EXPECT_TRUE(set.GetPoint(2).empty());
  EXPECT_TRUE(set.GetPoint(-1).empty());

  QELMathSetOfPointsND none(0);
  // A zero-dimension set refuses even an empty coordinate list.
  EXPECT_EQ(none.AddPoint(std::vector<double>{}), -1);
  EXPECT_EQ(none.GetNumberOfPoints(), 0);
}
