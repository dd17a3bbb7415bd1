// The library loads into the process with the feature library it builds on.
#include <gtest/gtest.h>

#include "QELDrwSampleDrawing.h"

TEST(GenDrwLibrary, LoadsWithTheDrawingItExtends) {
  QELDrwSampleDrawing drawing;
  EXPECT_TRUE(drawing.Sheet());
}
