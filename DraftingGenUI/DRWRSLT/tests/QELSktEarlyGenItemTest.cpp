// A generated item as a sketch element: its sketch is the view over its generative
// feature.
#include <gtest/gtest.h>

#include "QELGenDrwTestLight.h"
#include "QELGenDrwTestView.h"
#include "QELISketch.h"
#include "QELISketchElement.h"

TEST(GenDrwSketchElement, AnItemAnswersTheViewOnlyUnderAGenerativeFeature) {
  QELGenDrwTestView fixture;
  QELEarlyFeatContainer place(fixture.Container());
  // Stands for a generated item: a light-weight feature of its late type.
  auto* item = new QELGenDrwTestLight(&place, "QELEarlyGenItem");
  QELISpecObject_var held(static_cast<QELBaseUnknown*>(item));
  item->Release();
  QELISketchElement_var element(held);
  ASSERT_TRUE(element);
  QELISketch_var sketch;
  EXPECT_EQ(element->GetSketch(sketch), E_FAIL);
  EXPECT_FALSE(sketch);

  ASSERT_EQ(fixture.AddToGeneratedGeometry(held), S_OK);
  ASSERT_EQ(element->GetSketch(sketch), S_OK);
  QELISketch_var viewSketch(fixture.View());
  ASSERT_TRUE(sketch && viewSketch);
  EXPECT_EQ(sketch->GetImpl(), fixture.View()->GetImpl());
}
