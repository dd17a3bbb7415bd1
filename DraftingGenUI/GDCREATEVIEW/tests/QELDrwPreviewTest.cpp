/*
 * Tests the base behaviour of QELDrwPreview through TestPreview, a subclass whose overrides do
 * nothing. It is owned by a unique_ptr whose deleter calls Destroy, since the destructor is
 * protected. The cases cover the initial state for each UI look, the HBX_TST_IN switch, keeping an
 * earlier linked object, and taking the drawing from the UI active object. ComputeDefaultPosition
 * is checked with a fixture that installs a reader returning a chosen box for the generated views.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "QELDraftingUI.h"
#include "QELDrwPreview.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwViewReads.h"
#include "QELEarlyTransfo.h"
#include "QELGenDrwTestView.h"
#include "QELISpecObject.h"
#include "QELMathConstants.h"
#include "QELSktEditorToolbox.h"

namespace {

// A preview that draws nothing: the base's state is all the tests look at.
class TestPreview : public QELDrwPreview {
 public:
  int Activate(QELCommand*, QELNotification*) override { return 0; }
  int Desactivate(QELCommand*, QELNotification*) override { return 0; }
  int Cancel(QELCommand*, QELNotification*) override { return 0; }
  void GetViewPlane(QELMathPlane&, int) override {}
  void GetViewPosition(double& x, double& y, int) override { x = y = 0.; }
  void SetViewPlane(const QELMathPlane&, int&) override {}
  void Destroy() { delete this; }

 protected:
  // Protected, so a TestPreview can be freed only through Destroy and the deleter.
  ~TestPreview() override = default;
};

struct PreviewDeleter {
  void operator()(TestPreview* preview) const { preview->Destroy(); }
};
using PreviewPtr = std::unique_ptr<TestPreview, PreviewDeleter>;
PreviewPtr MakePreview() { return PreviewPtr(new TestPreview); }

TEST(DrwPreview, StartsWithASixthOfPiAndTheLookOfTheUserInterface) {
  // The look is set before each preview is made and read from it afterwards; look 2 is restored at
  // the end so later tests start from it.
  for (int look : {1, 2, 3}) {
    SetKorviUILook(look);
    PreviewPtr preview = MakePreview();
    EXPECT_FLOAT_EQ(preview->GetRotationAngle(), static_cast<float>(QELPI / 6.));
    EXPECT_EQ(preview->GetUILook(), look);
    // Animation is expected only for look 2.
    EXPECT_EQ(preview->IsAnimationEnabled(), look == 2 ? 1 : 0);
    double width = -1., height = -1.;
    preview->GetEncumbrancy(width, height);
    EXPECT_EQ(width, 0.);
    EXPECT_EQ(height, 0.);
    EXPECT_STREQ(preview->GetName(), "QELDrwPreview");
    EXPECT_EQ(preview->GetMode(), 3);
  }
  SetKorviUILook(2);
}

TEST(DrwPreview, AnyValueOfTheTestSwitchMakesAnimationsSingleFramed) {
  ::setenv("HBX_TST_IN", "", 1);
  EXPECT_EQ(MakePreview()->IsTestHarness(), 1);
  ::unsetenv("HBX_TST_IN");
  EXPECT_EQ(MakePreview()->IsTestHarness(), 0);
}

TEST(DrwPreview, AnEmptyPartKeepsThePartSetBefore) {
  QELDrwSampleDrawing sample;
  PreviewPtr preview = MakePreview();
  const QELILinkableObject_var part(sample.Drawing());
  ASSERT_TRUE(part);
  preview->SetLinkedObject(part);
  // An empty handle must not replace the linked part.
  preview->SetLinkedObject(QELILinkableObject_var());
  ASSERT_TRUE(preview->GetLinkedObject());
  EXPECT_TRUE(preview->GetLinkedObject()->IsEqual(part));
}

TEST(DrwPreview, TakesTheDrawingTheUserInterfaceWorksOn) {
  QELDrwSampleDrawing sample;
  QELSktEditorToolbox::SetUIActiveObject(sample.Drawing());
  {
    PreviewPtr preview = MakePreview();
    ASSERT_TRUE(preview->GetDrawing());
    EXPECT_TRUE(sample.Drawing()->IsEqual(preview->GetDrawing()));
  }
  // Clearing the UI active object makes the next preview find no drawing.
  QELSktEditorToolbox::SetUIActiveObject(nullptr);
  EXPECT_FALSE(MakePreview()->GetDrawing());
}

// The box of every generated view, in view coordinates, while a case runs.
double generatedBox[4];
bool ReadGeneratedBox(QELBaseUnknown*, double box[4]) {
  std::copy(generatedBox, generatedBox + 4, box);
  return true;
}

// Gives the fixture's view (placed at (200, 160), scale 1) generated geometry whose box
// covers that sheet box.
::testing::AssertionResult GenerateOver(QELGenDrwTestView& fixture, const double sheetBox[4]) {
  // Sheet to view coordinates subtract the view origin (200, 160) at scale 1; e.g. sheet x 10
  // becomes -190.
  const double onView[4] = {sheetBox[0] - 200., sheetBox[1] - 160., sheetBox[2] - 200.,
                            sheetBox[3] - 160.};
  std::copy(onView, onView + 4, generatedBox);
  QELEarlyFeatContainer place(fixture.Container());
  auto* item = new QELEarlyTransfo(&place);
  // held takes its own reference, so the one from new is released here.
  QELISpecObject_var held(static_cast<QELBaseUnknown*>(item));
  item->Release();
  if (fixture.AddToGeneratedGeometry(held) == S_OK) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the view takes no generated geometry";
}

// Installs the box of the generated views while it lives.
class DefaultPositionTest : public ::testing::Test {
 protected:
  // The reader is installed only while the fixture lives, so other tests never see this box.
  DefaultPositionTest() { DrwSetGeneratedBoxReader(&ReadGeneratedBox); }
  ~DefaultPositionTest() override { DrwSetGeneratedBoxReader(nullptr); }
};

// Beside the views, 40 to their right with its top on theirs; on a sheet without views
// (or whose views' box is all zeros) centred on the frame from where the caller started.
TEST_F(DefaultPositionTest, PlacesThePreviewBesideTheViewsOrOnTheFrame) {
  // With views, x = right edge + 40 + width/2 and y = top - height/2, e.g. 200+40+40 = 280 and
  // 150-30 = 120, whatever the start. Without views, or with an all-zero box, the result is (210,
  // 148.5) plus the start offset, e.g. (10,-5) gives (220, 143.5).
  struct Case {
    bool generated;
    double box[4];
    double startX, startY, expectedX, expectedY;
  } cases[] = {
      {true, {10., 20., 200., 150.}, 0., 0., 280., 120.},
      {true, {10., 20., 200., 150.}, 500., 500., 280., 120.},
      {true, {0., 0., 0., 0.}, 0., 0., 210., 148.5},
      {false, {}, 0., 0., 210., 148.5},
      {false, {}, 10., -5., 220., 143.5},
  };
  for (const Case& c : cases) {
    QELGenDrwTestView fixture;
    if (c.generated) {
      ASSERT_TRUE(GenerateOver(fixture, c.box));
    }
    double x = c.startX, y = c.startY;
    MakePreview()->ComputeDefaultPosition(fixture.Sample().Sheet(), x, y, 80., 60.);
    EXPECT_DOUBLE_EQ(x, c.expectedX) << c.box[2] << " from " << c.startX;
    EXPECT_DOUBLE_EQ(y, c.expectedY) << c.box[3] << " from " << c.startY;
  }
}

// A null sheet leaves the caller's position unchanged.
TEST(DrwPreview, WithoutASheetThePositionStays) {
  double x = 7., y = 9.;
  MakePreview()->ComputeDefaultPosition(QELISheet_var(), x, y, 80., 60.);
  EXPECT_EQ(x, 7.);
  EXPECT_EQ(y, 9.);
}

}  // namespace
