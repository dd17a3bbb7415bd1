// The 2D-to-3D placement: identity by default, its 12 values in tcvco3's order, the
// homogeneous coefficients, and the mapping of drawing points into space.
#include <gtest/gtest.h>

#include <stdexcept>

#include "QEL4x4Matrix.h"

TEST(Math4x4Matrix, IsTheIdentityByDefault) {
  const QEL4x4Matrix m;
  double v[12];
  m.GetValues(v);
  const double identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(v[k], identity[k]) << k;
  EXPECT_TRUE(m.IsIdentity());
  for (int row = 1; row <= 4; ++row)
    for (int column = 1; column <= 4; ++column)
      EXPECT_EQ(m.GetCoef(row, column), row == column ? 1. : 0.) << row << column;
  EXPECT_EQ(m.Apply2D(3, 4), QELMathPoint(3, 4, 0));
}

TEST(Math4x4Matrix, ReadsAsAxesThenOriginAndPlacesDrawingPoints) {
  // The drawing's x along space's y, its y along space's z, standing at (10, 20, 30).
  const QEL4x4Matrix m(QELMathVector(0, 1, 0), QELMathVector(0, 0, 1), QELMathVector(1, 0, 0),
                       QELMathPoint(10, 20, 30));
  double v[12];
  m.GetValues(v);
  const double expected[12] = {0, 1, 0, 0, 0, 1, 1, 0, 0, 10, 20, 30};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(v[k], expected[k]) << k;
  EXPECT_FALSE(m.IsIdentity());
  EXPECT_EQ(m.Apply2D(2, 3), QELMathPoint(10, 22, 33));
  EXPECT_EQ(m.Apply(QELMathPoint(2, 3, 4)), QELMathPoint(14, 22, 33));
  // Axes as columns, origin the fourth column, the fourth row (0, 0, 0, 1).
  EXPECT_EQ(m.GetCoef(2, 1), 1.);
  EXPECT_EQ(m.GetCoef(3, 2), 1.);
  EXPECT_EQ(m.GetCoef(1, 3), 1.);
  EXPECT_EQ(m.GetCoef(3, 4), 30.);
  EXPECT_EQ(m.GetCoef(4, 1), 0.);
  EXPECT_EQ(m.GetCoef(4, 4), 1.);
  EXPECT_THROW(m.GetCoef(0, 1), std::out_of_range);
  EXPECT_THROW(m.GetCoef(1, 5), std::out_of_range);

  // Round trip through the 12 values, and copies stay apart.
  QEL4x4Matrix read(v);
  EXPECT_EQ(read, m);
  QEL4x4Matrix copy = read;
  copy.SetOrigin(QELMathPoint(0, 0, 0));
  EXPECT_NE(copy, read);
  EXPECT_EQ(read.GetOrigin(), QELMathPoint(10, 20, 30));
  EXPECT_EQ(copy.GetFirstAxis().GetY(), 1.);
  EXPECT_THROW(copy.GetValues(nullptr), std::invalid_argument);
}
