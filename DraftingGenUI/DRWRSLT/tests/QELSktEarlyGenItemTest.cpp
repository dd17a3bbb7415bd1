// A generated item as a sketch element: its sketch is the view over its generative
// feature.
#include <gtest/gtest.h>

#include "QELGenDrwTestLight.h"
#include "QELGenDrwTestView.h"
#include "QELISketch.h"
#include "QELISketchElement.h"
#include "QELIView.h"
#include "QELSktEarlyGenItem.h"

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

// The exported class answers whatever the view answers, asked by identifier: the view
// itself, its sketch, and the view's refusal for an interface it does not offer.
TEST(GenDrwSketchElement, AnItemAnswersTheInterfaceAskedOfItsView) {
  QELGenDrwTestView fixture;
  QELEarlyFeatContainer place(fixture.Container());
  auto* item = new QELGenDrwTestLight(&place, "QELEarlyGenItem");
  QELISpecObject_var held(static_cast<QELBaseUnknown*>(item));
  item->Release();
  QELSktEarlyGenItem extension;
  extension.SetImpl(held);
  void* out = &extension;
  EXPECT_EQ(extension.GetSketch(IID_QELIView, &out), E_FAIL) << "no generative feature yet";
  EXPECT_EQ(out, nullptr);

  ASSERT_EQ(fixture.AddToGeneratedGeometry(held), S_OK);
  for (const IID* asked : {&IID_QELIView, &IID_QELISketch}) {
    ASSERT_EQ(extension.GetSketch(*asked, &out), S_OK);
    ASSERT_NE(out, nullptr);
    QELBaseUnknown_var answered(static_cast<QELBaseUnknown*>(out), QELAdopt);
    EXPECT_EQ(answered->GetImpl(), fixture.View()->GetImpl());
  }
  void* viewAnswer = &extension;
  const HRESULT refused = fixture.View()->QueryInterface(IID_QELISketchElement, &viewAnswer);
  if (viewAnswer && SUCCEEDED(refused)) static_cast<QELBaseUnknown*>(viewAnswer)->Release();
  ASSERT_TRUE(FAILED(refused)) << "the view is no sketch element";
  EXPECT_EQ(extension.GetSketch(IID_QELISketchElement, &out), refused);
  EXPECT_EQ(out, nullptr);
  extension.SetImpl(nullptr);
}
