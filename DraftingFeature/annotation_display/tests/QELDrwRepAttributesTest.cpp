// The attribute sets the representations start from and the thickness classes.
#include <gtest/gtest.h>

#include "QELDrwRepAttributes.h"

// Each set is compared as a pair of 32-bit words.
TEST(RepAttributes, SetsPackColourIndexLineTypeThicknessAndFixedField) {
  EXPECT_EQ(QELDrwDefaultPrimitiveSet(), QELGraphicAttributeSet(0xFD014000u, 0x000000FFu));
  EXPECT_EQ(QELDrwRepresentationSet(), QELGraphicAttributeSet(0xFD010100u, 0x000000FFu));
  // The colour arguments 10, 20 and 30 appear as the bytes 0x0A, 0x14 and 0x1E of the second word.
  EXPECT_EQ(QELDrwTrueColourSet(10, 20, 30), QELGraphicAttributeSet(0xFF014000u, 0x0A141EFFu));
}

// Classes rise by one for each 0.35 mm, starting at 1 and stopping at 6, as 5 mm shows; the pairs
// 0.34/0.35 and 1.74/1.75 pin the steps.
TEST(RepAttributes, ThicknessClassesStepEvery035Millimetres) {
  const struct {
    double millimetres;
    int thicknessClass;
  } cases[] = {{0., 1},   {0.34, 1}, {0.35, 2}, {0.69, 2}, {0.7, 3},
               {1.05, 4}, {1.4, 5},  {1.74, 5}, {1.75, 6}, {5., 6}};
  for (const auto& c : cases)
    EXPECT_EQ(QELDrwThicknessClass(c.millimetres), c.thicknessClass) << c.millimetres;
}
