// The tests' drawing: the generative feature sits under the view, fathers what it
// holds in "GeneratedGeometry", is the view's result, and is found again in the
// drawing read back.
#include <gtest/gtest.h>

#include "QELEarlyTransfo.h"
#include "QELGenDrwTestView.h"
#include "QELIDrwResult.h"
#include "QELIHlrView.h"
#include "QELListValQELIDrawItem_var.h"

namespace {

QELBaseUnknown* Impl(QELBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

QELBaseUnknown* FatherOf(const QELISpecObject_var& feature) {
  QELISpecObject_var father(feature->GetFather(), QELAdopt);
  return Impl(father);
}

}  // namespace

TEST(GenDrwTestView, GeneratedObjectsHangUnderTheGenerativeFeatureUnderTheView) {
  QELGenDrwTestView fixture;
  ASSERT_TRUE(fixture.View() && fixture.Container() && fixture.GeneratedFeature());
  EXPECT_EQ(FatherOf(fixture.GeneratedFeature()), Impl(fixture.View()));
  QELEarlyFeatContainer place(fixture.Container());
  auto* item = new QELEarlyTransfo(&place);
  QELISpecObject_var held(static_cast<QELBaseUnknown*>(item));
  item->Release();
  EXPECT_EQ(FatherOf(held), nullptr);
  ASSERT_EQ(fixture.AddToGeneratedGeometry(held), S_OK);
  EXPECT_EQ(FatherOf(held), Impl(fixture.GeneratedFeature()));

  QELIDrwResult_var result(fixture.View());
  ASSERT_TRUE(result);
  QELIHlrView_var generated(result->GetResult());
  ASSERT_TRUE(generated);
  EXPECT_EQ(Impl(generated), Impl(fixture.GeneratedFeature()));
  EXPECT_EQ(generated->GetDrawItems().Size(), 0);  // a transformation is no generated item
  EXPECT_EQ(generated->GetDrawShapes().Size(), 0);

  QELGenDrwReadView read = fixture.SaveAndRead();
  ASSERT_TRUE(read.Document() && read.GeneratedFeature() && read.View());
  EXPECT_EQ(FatherOf(read.GeneratedFeature()), Impl(read.View()));
  QELListValQELBaseUnknown_var readItems = read.GeneratedGeometry();
  ASSERT_EQ(readItems.Size(), 1);
  EXPECT_EQ(FatherOf(QELISpecObject_var(readItems[1])), Impl(read.GeneratedFeature()));
  EXPECT_EQ(Impl(readItems[1]), read.FindLight("QELEarlyTransfo"));
}
