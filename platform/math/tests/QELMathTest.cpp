/*
 * Unit tests for directions, vectors, planes, 3x3 matrices, affine maps of space and of the plane,
 * and 2D points and vectors. Degenerate input must throw and leave the object as it was. Tolerance
 * cases sit just on either side of the threshold. Products of maps must apply the right operand
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "QELMath3x3Matrix.h"
#include "QELMathConstants.h"
#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation.h"
#include "QELMathTransformation2D.h"
#include "QELMathVector.h"
#include "QELMathVector2D.h"

namespace {

constexpr double kTol = 1e-12;

// Per-coordinate check against the expected coordinates, within kTol.
void ExpectPoint(const QELMathPoint& p, double x, double y, double z) {
  EXPECT_NEAR(p.GetX(), x, kTol);
  EXPECT_NEAR(p.GetY(), y, kTol);
  EXPECT_NEAR(p.GetZ(), z, kTol);
}

TEST(QELMathDirection, NullVectorIsRefusedAndNothingChanges) {
  EXPECT_THROW(QELMathDirection(0.0, 0.0, 0.0), std::domain_error);
  // The length 1e-300 is not above the null floor, and NaN fails every comparison, so both are
  // refused.
  EXPECT_THROW(QELMathDirection(QELMathVector(1e-300, 0, 0)), std::domain_error);
  EXPECT_THROW(QELMathDirection(QELMathVector(NAN, 0, 0)), std::domain_error);
  // (0, 3, 4) is stored normalised, as (0, 0.6, 0.8).
  QELMathDirection d(0.0, 3.0, 4.0);
  EXPECT_NEAR(d.GetY(), 0.6, kTol);
  EXPECT_NEAR(d.GetZ(), 0.8, kTol);
  // A failed SetCoord keeps the previous value.
  EXPECT_THROW(d.SetCoord(0, 0, 0), std::domain_error);
  EXPECT_NEAR(d.GetY(), 0.6, kTol);
  QELMathVector v;
  EXPECT_THROW(v.Normalize(), std::domain_error);
}

TEST(QELMathVector, ParallelAndOrthogonalIgnoreLengthAndRefuseNull) {
  // A default-constructed vector is null.
  QELMathVector x(2, 0, 0), minusX(-5, 0, 0), y(0, 3, 0), null;
  EXPECT_TRUE(x.IsParallel(minusX));
  EXPECT_FALSE(x.IsParallel(y));
  EXPECT_TRUE(x.IsOrthogonal(y));
  EXPECT_FALSE(x.IsParallel(null));
  EXPECT_FALSE(x.IsOrthogonal(null));
  // Here ^ is the cross product and * is the dot product: x ^ y = (0, 0, 6), and x * minusX = -10.
  QELMathVector c = x ^ y;
  EXPECT_EQ(c, QELMathVector(0, 0, 6));
  EXPECT_DOUBLE_EQ(x * minusX, -10.0);
}

TEST(QELMathPlane, DegeneratePlanesAreRefused) {
  QELMathDirection x(1, 0, 0);
  // Opposite directions are parallel, so they cannot span a plane.
  EXPECT_THROW(QELMathPlane(QELMathPoint(), x, QELMathDirection(-1, 0, 0)), std::domain_error);
  EXPECT_THROW(QELMathPlane(QELMathPoint(0, 0, 0), QELMathPoint(1, 1, 1), QELMathPoint(2, 2, 2)),
               std::domain_error);
  // Two coincident points leave only one direction.
  EXPECT_THROW(QELMathPlane(QELMathPoint(1, 0, 0), QELMathPoint(1, 0, 0), QELMathPoint(0, 1, 0)),
               std::domain_error);
  QELMathPlane p;
  // The failed SetDirections leaves the default plane as it was.
  EXPECT_THROW(p.SetDirections(x, x), std::domain_error);
  EXPECT_EQ(p, QELMathPlane());
}

TEST(QELMathPlane, ParametersOfObliqueDirectionsRoundTrip) {
  // Directions 60 degrees apart: the parameters are not plain dot products.
  QELMathPlane p(QELMathPoint(1, 2, 3), QELMathDirection(1, 0, 0),
                 QELMathDirection(0.5, std::sqrt(3.0) / 2, 0));
  EXPECT_TRUE(p.GetNormal().IsEqual(QELMathDirection(0, 0, 1), kTol));
  QELMathPoint q = p.EvalPoint(2.5, -1.5) + QELMathVector(0, 0, 7);
  double u = 0, v = 0;
  // With oblique directions, the parameters must come from solving both directions together. A
  // plain dot product with the first direction would give 2.5 + (-1.5)(0.5) = 1.75 instead of 2.5.
  p.GetParams(q, u, v);
  EXPECT_NEAR(u, 2.5, 1e-12);
  EXPECT_NEAR(v, -1.5, 1e-12);
  EXPECT_NEAR(p.DistanceTo(q), 7.0, kTol);
  // Projection drops the offset of 7 along the normal and comes back to z = 3.
  ExpectPoint(p.Project(q), q.GetX(), q.GetY(), 3.0);
}

TEST(QELMathPlane, ThreePointPlaneKeepsTheGivenAxes) {
  // The directions come from the second and third points relative to the first, normalised, and
  // the normal is y x z = x.
  QELMathPlane p(QELMathPoint(1, 1, 1), QELMathPoint(1, 2, 1), QELMathPoint(1, 1, 3));
  ExpectPoint(p.GetOrigin(), 1, 1, 1);
  EXPECT_TRUE(p.GetFirstDirection().IsEqual(QELMathDirection(0, 1, 0), kTol));
  EXPECT_TRUE(p.GetSecondDirection().IsEqual(QELMathDirection(0, 0, 1), kTol));
  EXPECT_TRUE(p.GetNormal().IsEqual(QELMathDirection(1, 0, 0), kTol));
}

TEST(QELMathPlane, OrientationTestsAtTheTolerance) {
  QELMathPlane xy;
  // The second direction turns by angle about x, so the normal tilts by the same angle. The plane
  // sits at z = 5.
  auto tilted = [](double angle) {
    return QELMathPlane(QELMathPoint(0, 0, 5), QELMathDirection(1, 0, 0),
                        QELMathDirection(0, std::cos(angle), std::sin(angle)));
  };
  struct Case {
    double angle;
    bool parallel, same, opposite;
  } cases[] = {
      {0.0, true, true, false},
      {0.0009, true, true, false},   // |n x m| = sin(0.0009) < 0.001
      {0.0011, false, false, false},
      {QELPI, true, false, true},    // normal reversed
      {QELPI - 0.0009, true, false, true},
      {QELPI / 2, false, false, false},
  };
  for (const Case& c : cases) {
    QELMathPlane other = tilted(c.angle);
    EXPECT_EQ(xy.IsParallel(other), c.parallel) << c.angle;
    EXPECT_EQ(xy.HasSameOrientation(other), c.same) << c.angle;
    EXPECT_EQ(xy.IsOpposite(other), c.opposite) << c.angle;
  }
  // Same orientation but five apart: parallel, not equal.
  EXPECT_FALSE(xy.IsEqual(tilted(0.0)));
  // This plane lies in the same xy plane with a different origin and turned axes. Its normal y x
  // (-x) = z matches, so the planes are equal.
  EXPECT_TRUE(xy.IsEqual(QELMathPlane(QELMathPoint(3, 4, 0), QELMathDirection(0, 1, 0),
                                      QELMathDirection(-1, 0, 0))));
}

TEST(QELMathTransformation, ProductAppliesTheRightOperandFirst) {
  // A quarter turn about the z axis through the origin.
  QELMathTransformation quarter =
      QELMathTransformation::RotationInDegrees(QELMathPoint(), QELMathDirection(0, 0, 1), 90.0);
  QELMathTransformation shift(QELMathVector(1, 0, 0));
  QELMathPoint p(1, 0, 0);
  // The shift takes (1, 0, 0) to (2, 0, 0), and the turn then takes it to (0, 2, 0).
  ExpectPoint((quarter * shift) * p, 0, 2, 0);  // shift, then turn
  // The turn takes (1, 0, 0) to (0, 1, 0), and the shift then takes it to (1, 1, 0).
  ExpectPoint((shift * quarter) * p, 1, 1, 0);  // turn, then shift
  ExpectPoint(quarter * (shift * p), 0, 2, 0);
  EXPECT_TRUE(quarter.IsIsometry());
  EXPECT_FALSE(quarter.IsIdentity(1e-9));
}

TEST(QELMathTransformation, RotationAboutAnOffAxisLineKeepsItsPoints) {
  // A half turn about the vertical line through (1, 1). Points on that line stay put at any
  // height.
  QELMathTransformation r =
      QELMathTransformation::Rotation(QELMathPoint(1, 1, 0), QELMathDirection(0, 0, 1), QELPI);
  ExpectPoint(r * QELMathPoint(1, 1, 9), 1, 1, 9);
  ExpectPoint(r * QELMathPoint(2, 1, 0), 0, 1, 0);
}

TEST(QELMathTransformation, InverseUndoesAndSingularIsRefused) {
  // The determinant is 2 * (0 * 0 - (-3) * 1) = 6, so the map inverts. The scaling by 2 and 3
  // keeps it from being an isometry.
  QELMathTransformation t(QELMath3x3Matrix(2, 0, 0, 0, 0, -3, 0, 1, 0), QELMathVector(4, 5, 6));
  QELMathTransformation back = t.Inverse();
  EXPECT_TRUE((back * t).IsIdentity(1e-12));
  EXPECT_TRUE((t * back).IsIdentity(1e-12));
  EXPECT_FALSE(t.IsIsometry());
  // The zero third row makes the matrix singular.
  QELMathTransformation flat(QELMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, 0), QELMathVector());
  EXPECT_THROW(flat.Inverse(), std::domain_error);
  // A small but regular scaling still inverts.
  QELMathTransformation tiny(QELMath3x3Matrix(1e-6, 0, 0, 0, 1e-6, 0, 0, 0, 1e-6), QELMathVector());
  EXPECT_TRUE((tiny.Inverse() * tiny).IsIdentity(1e-9));
}

TEST(QELMathTransformation, VectorsDirectionsAndPlanes) {
  // The matrix rows turn the plane a quarter about z and double lengths, and the translation lifts
  // by 10.
  QELMathTransformation t(QELMath3x3Matrix(0, -2, 0, 2, 0, 0, 0, 0, 2), QELMathVector(0, 0, 10));
  EXPECT_EQ(t * QELMathVector(1, 0, 0), QELMathVector(0, 2, 0));  // no translation
  // The image (0, 2, 0) is normalised back to a unit direction.
  EXPECT_TRUE((t * QELMathDirection(1, 0, 0)).IsEqual(QELMathDirection(0, 1, 0), kTol));
  // The results show the default plane passes through the origin, with first direction x and
  // normal z.
  QELMathPlane moved = t * QELMathPlane();
  ExpectPoint(moved.GetOrigin(), 0, 0, 10);
  EXPECT_TRUE(moved.GetNormal().IsEqual(QELMathDirection(0, 0, 1), kTol));
  EXPECT_TRUE(moved.GetFirstDirection().IsEqual(QELMathDirection(0, 1, 0), kTol));

  QELMathTransformation flat(QELMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, 0), QELMathVector());
  // The flat matrix sends z to null, so both the direction and the xz plane lose a direction and
  // throw.
  EXPECT_THROW(flat * QELMathDirection(0, 0, 1), std::domain_error);
  QELMathPlane xz(QELMathPoint(), QELMathDirection(1, 0, 0), QELMathDirection(0, 0, 1));
  EXPECT_THROW(flat * xz, std::domain_error);
}

TEST(QELMath3x3Matrix, CoefficientsOutsideAreRefused) {
  // Coefficients are given row by row and indexed from 1. The trace is 1 + 5 + 10 = 16. The
  // determinant is 1*2 - 2*(-2) + 3*(-3) = -3.
  QELMath3x3Matrix m(1, 2, 3, 4, 5, 6, 7, 8, 10);
  EXPECT_DOUBLE_EQ(m.GetCoef(2, 3), 6);
  EXPECT_DOUBLE_EQ(m.Trace(), 16);
  EXPECT_DOUBLE_EQ(m.Determinant(), -3);
  EXPECT_THROW(m.GetCoef(0, 1), std::out_of_range);
  EXPECT_THROW(m.SetCoef(1, 4, 0.0), std::out_of_range);
  // The second column, read down the rows.
  EXPECT_EQ(m.GetColumn(2), QELMathVector(2, 5, 8));
}

TEST(QELMath2D, PointsVectorsAndAngles) {
  // The offsets are 3 and 4, so the distance is 5.
  QELMathPoint2D a(1, 1), b(4, 5);
  EXPECT_DOUBLE_EQ(a.DistanceTo(b), 5.0);
  EXPECT_EQ(a + (b - a), b);
  QELMathVector2D x(2, 0), y(0, 1);
  EXPECT_NEAR(x.GetAngleTo(y), QELPI / 2, kTol);
  EXPECT_NEAR(y.GetAngleTo(x), -QELPI / 2, kTol);
  EXPECT_NEAR(x.GetAngleTo(-x), QELPI, kTol);
  // An angle to a null vector is reported as 0.
  EXPECT_DOUBLE_EQ(x.GetAngleTo(QELMathVector2D()), 0.0);
  QELMathVector2D null;
  EXPECT_THROW(null.Normalize(), std::domain_error);
}

}  // namespace

// What a plane transformation is taken for: a turn about its fixed point, a positive
// homothety about its fixed point, or neither.
TEST(MathTransformation2D, RotationAndScalingAreRecognisedWithTheirCentre) {
  const QELMathPoint2D c(2., 1.);
  // The expected centre of (2, 1) shows the product is read right to left: move the centre to the
  // origin, turn a quarter, move back.
  const QELMathTransformation2D quarterTurn =
      QELMathTransformation2D(1., 0., 0., 1., QELMathVector2D(2., 1.)) *
      QELMathTransformation2D(0., -1., 1., 0., QELMathVector2D(0., 0.)) *
      QELMathTransformation2D(1., 0., 0., 1., QELMathVector2D(-2., -1.));
  const struct {
    const char* label;
    QELMathTransformation2D t;
    bool rotation, scaling;
    double value;  // the angle of a rotation, the ratio of a scaling
  } cases[] = {
      {"identity", QELMathTransformation2D(), false, false, 0.},
      {"translation", QELMathTransformation2D(1., 0., 0., 1., QELMathVector2D(3., 4.)), false,
       false, 0.},
      {"quarter turn", quarterTurn, true, false, QELPI / 2.},
      {"doubling", QELMathTransformation2D::Homothety(c, 2.), false, true, 2.},
      {"half turn", QELMathTransformation2D::Homothety(c, -1.), true, false, QELPI},
      {"mirror", QELMathTransformation2D(1., 0., 0., -1., QELMathVector2D(0., 2.)), false, false,
       0.},
  };
  for (const auto& k : cases) {
    // The outputs are fresh for each case. They are checked only when the map is expected to be
    // recognised.
    double angle = 0., ratio = 0.;
    QELMathPoint2D centre, scaleCentre;
    EXPECT_EQ(k.t.IsRotation(angle, centre), k.rotation) << k.label;
    EXPECT_EQ(k.t.IsScaling(scaleCentre, ratio), k.scaling) << k.label;
    if (k.rotation) {
      EXPECT_NEAR(angle, k.value, 1e-12) << k.label;
      EXPECT_NEAR(centre.GetX(), 2., 1e-12) << k.label;
      EXPECT_NEAR(centre.GetY(), 1., 1e-12) << k.label;
    }
    if (k.scaling) {
      EXPECT_NEAR(ratio, k.value, 1e-12) << k.label;
      EXPECT_NEAR(scaleCentre.GetX(), 2., 1e-12) << k.label;
      EXPECT_NEAR(scaleCentre.GetY(), 1., 1e-12) << k.label;
    }
  }
}
