// The line where two planes meet.
#include <gtest/gtest.h>

#include "QELMathLine.h"
#include "QELMathPlane.h"

namespace {
const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
}

TEST(MathPlaneIntersection, SecantPlanesMeetOnALineLyingInBoth) {
  struct Case {
    QELMathPlane first, second;
    QELMathVector direction;  // n x m
  };
  const Case cases[] = {
      // z = 2 and x = 5: the line x = 5, z = 2 along y.
      {QELMathPlane(QELMathPoint(0, 0, 2), X, Y), QELMathPlane(QELMathPoint(5, 7, 9), Y, Z),
       QELMathVector(0, 1, 0)},
      // Oblique: z = 0 and the plane through (1, 0, 0) tilted 30 degrees about y.
      {QELMathPlane(QELMathPoint(3, 4, 0), X, Y),
       QELMathPlane(QELMathPoint(1, 0, 0), QELMathDirection(0.866025403784, 0, 0.5), Y),
       QELMathVector(0, -0.5, 0)},
  };
  for (const Case& c : cases) {
    QELMathLine line;
    ASSERT_TRUE(c.first.Intersect(c.second, line));
    for (double t : {0.0, 10.0, -3.0}) {
      QELMathPoint p = line.GetOrigin() + line.GetDirection() * t;
      EXPECT_NEAR(c.first.DistanceTo(p), 0.0, 1e-9);
      EXPECT_NEAR(c.second.DistanceTo(p), 0.0, 1e-9);
    }
    QELMathVector expected = c.direction * (1.0 / c.direction.Norm());
    EXPECT_NEAR((QELMathVector(line.GetDirection()) - expected).Norm(), 0.0, 1e-9);
    // The origin is the line's point nearest the first plane's origin.
    EXPECT_NEAR(line.GetDirection().Dot(line.GetOrigin() - c.first.GetOrigin()), 0.0, 1e-9);
  }
}

TEST(MathPlaneIntersection, ParallelPlanesWithinToleranceGiveNoLine) {
  const QELMathLine untouched(QELMathPoint(9, 9, 9), QELMathDirection(0, 0, 1));
  const QELMathPlane base(QELMathPoint(0, 0, 0), X, Y);
  const QELMathPlane others[] = {
      QELMathPlane(QELMathPoint(0, 0, 5), X, Y),  // parallel, apart
      QELMathPlane(QELMathPoint(0, 0, 0), Y, X),  // the same plane, reversed
      QELMathPlane(QELMathPoint(0, 0, 1), X,
                   QELMathDirection(0, 1, 0.0005)),  // tilted below tolerance
  };
  for (const QELMathPlane& other : others) {
    QELMathLine line = untouched;
    EXPECT_FALSE(base.Intersect(other, line));
    EXPECT_EQ(line.GetOrigin(), untouched.GetOrigin());
  }
  // Just above the tolerance the planes do meet.
  QELMathLine line;
  EXPECT_TRUE(
      base.Intersect(QELMathPlane(QELMathPoint(0, 0, 1), X, QELMathDirection(0, 1, 0.002)), line));
}

TEST(MathPlaneIntersection, LineMeetsPlaneUnlessParallel) {
  // A plane tilted about x: the vertical line through (2, 3) meets it at z = 3 tan 30.
  const QELMathPlane tilted(QELMathPoint(0, 0, 0), X, QELMathDirection(0, 0.866025403784, 0.5));
  QELMathPoint point(9, 9, 9);
  ASSERT_TRUE(tilted.Intersect(QELMathLine(QELMathPoint(2, 3, -7), Z), point));
  EXPECT_NEAR(tilted.DistanceTo(point), 0.0, 1e-9);
  EXPECT_NEAR((point - QELMathPoint(2, 3, 3 * 0.5 / 0.866025403784)).Norm(), 0.0, 1e-9);
  // A line running along the plane, in it or beside it, meets it nowhere or everywhere:
  // no point, and the output keeps its value.
  for (const QELMathPoint& origin : {QELMathPoint(0, 0, 0), QELMathPoint(0, 0, 4)}) {
    QELMathPoint untouched(9, 9, 9);
    EXPECT_FALSE(tilted.Intersect(QELMathLine(origin, X), untouched));
    EXPECT_EQ(untouched, QELMathPoint(9, 9, 9));
  }
}
