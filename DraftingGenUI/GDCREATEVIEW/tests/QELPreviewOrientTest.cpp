// The front view preview on the desk: what it shows in the sheet's viewer, where, how
// a click on the sheet accepts it for its command, and that it leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "QEL2DBagRep.h"
#include "QELApplication.h"
#include "QELCommandHarness.h"
#include "QELDialogState.h"
#include "QELGenViewTestDesk.h"
#include "QELPartFeatureDocument.h"
#include "QELPreviewOrient.h"
#include "QELRef.h"
#include "QELStateCommand.h"

namespace {

using PreviewRef = QELRef<QELPreviewOrient>;

PreviewRef MakePreview(int kind) { return PreviewRef(new QELPreviewOrient(kind)); }

bool Shown(const std::vector<QEL2DRep*>& reps, const QEL2DRep* rep) {
  return std::find(reps.begin(), reps.end(), rep) != reps.end();
}

// A preview of the desk's box seen from the top, as the data manager sets it up.
class PreviewOrientTest : public ::testing::Test {
 protected:
  PreviewOrientTest() {
    int front = 1;
    preview->SetViewPlane(QELMathPlane(), front);
    preview->SetLinkedObject(
        QELILinkableObject_var(QELPartFeatureDocument::GetPart(desk.PartDocument())));
  }
  ~PreviewOrientTest() override { QELApplication::MainApplication()->FlushDelayedDestructions(); }
  const std::vector<QEL2DRep*>& ViewerReps() {
    return desk.Viewer()->GetMain2DViewpoint()->GetReps();
  }
  const std::vector<QEL3DRep*>& Viewer3DReps() {
    return desk.Viewer()->GetMain3DViewpoint()->GetReps();
  }

  QELGenViewTestDesk desk;
  PreviewRef preview = MakePreview(1);
};

TEST_F(PreviewOrientTest, ActivationShowsTheFramedPartCentredOnTheEmptySheet) {
  ASSERT_EQ(preview->Activate(nullptr, nullptr), 0);
  EXPECT_EQ(preview->IsActivated(), 1);
  const QEL2DBagRep* frame = preview->GetFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetChildren().size(), 4u) << "four strokes";
  EXPECT_TRUE(Shown(ViewerReps(), frame));
  EXPECT_EQ(Viewer3DReps().size(), 1u) << "the part's 3D representation";
  // 100 x 50 seen from the top, a fifth of the largest extent around, at scale 1; in the
  // middle of the A3 frame since the sheet holds no view.
  double width = 0., height = 0., x = 0., y = 0.;
  preview->GetEncumbrancy(width, height);
  EXPECT_DOUBLE_EQ(width, 120.);
  EXPECT_DOUBLE_EQ(height, 70.);
  preview->GetViewPosition(x, y, 0);
  EXPECT_DOUBLE_EQ(x, 210.);
  EXPECT_DOUBLE_EQ(y, 148.5);
  QELMathPlane shown;
  ASSERT_EQ(desk.Viewer()->GetPlane(shown), 1);
  EXPECT_EQ(shown.GetOrigin(), QELMathPoint(50. - 210., 25. - 148.5, 10.))
      << "the part's centre at the position";
  EXPECT_GT(desk.Viewer()->GetDrawCount(), 0);
  EXPECT_EQ(desk.Window()->IsProgressBarVisible(), 0);

  const int draws = desk.Viewer()->GetDrawCount();
  EXPECT_EQ(preview->Activate(nullptr, nullptr), 0);
  EXPECT_EQ(desk.Viewer()->GetDrawCount(), draws) << "a second activation does nothing";
}

TEST_F(PreviewOrientTest, CancelLeavesNoRepInTheViewerAndKeepsThePlaneAndPosition) {
  ASSERT_EQ(preview->Activate(nullptr, nullptr), 0);
  ASSERT_EQ(preview->Cancel(nullptr, nullptr), 0);
  EXPECT_EQ(preview->IsActivated(), 0);
  EXPECT_EQ(preview->GetFrame(), nullptr);
  EXPECT_TRUE(ViewerReps().empty());
  EXPECT_TRUE(Viewer3DReps().empty());
  double x = 0., y = 0.;
  preview->GetViewPosition(x, y, 0);
  EXPECT_DOUBLE_EQ(x, 210.);
  QELMathPlane plane;
  preview->GetViewPlane(plane, 0);
  EXPECT_EQ(plane.GetNormal(), QELMathDirection(0, 0, 1));
}

TEST(PreviewOrient, TakesAPlaneForItsOwnKindOfView) {
  struct Case {
    int kind, selector;
    bool taken;
  };
  const Case cases[] = {{1, 1, true}, {1, 8, true}, {1, 4, false}, {8, 8, true}, {12, 4, true}};
  const QELMathPlane side(QELMathPoint(0, 0, 0), QELMathDirection(0, 1, 0),
                          QELMathDirection(0, 0, 1));
  for (const Case& c : cases) {
    PreviewRef preview = MakePreview(c.kind);
    int selector = c.selector;
    preview->SetViewPlane(side, selector);
    QELMathPlane plane;
    preview->GetViewPlane(plane, 0);
    EXPECT_EQ(plane == side, c.taken) << c.kind << " " << c.selector;
    EXPECT_EQ(preview->GetPreviewType(), c.kind);
    EXPECT_EQ(preview->HasFrontView(), c.kind == 1 ? 1 : 0);
  }
}

// A command holding the preview in its last state, as the view commands do: entering
// the state shows it, the click on the sheet accepts it and ends the command, which
// takes it down.
class PreviewCommand : public QELStateCommand {
 public:
  explicit PreviewCommand(QELPreviewOrient* preview)
      : QELStateCommand("PreviewCommand"), _preview(preview) {}
  void BuildGraph() override {
    QELDialogState* first = GetInitialState("FirstState");
    first->AddDialogAgent(_preview);
    AddTransition(first, nullptr, IsOutputSetCondition(_preview));
  }

 private:
  QELPreviewOrient* _preview;
};

TEST_F(PreviewOrientTest, AClickOnTheSheetAcceptsItForItsCommandAndGivesThePosition) {
  QELCommandHarness harness;
  auto* command = new PreviewCommand(preview.get());
  harness.Start(command);
  EXPECT_EQ(preview->IsActivated(), 1) << "shown on entering the state";
  EXPECT_TRUE(Shown(ViewerReps(), preview->GetFrame()));
  EXPECT_EQ(harness.Indicate(preview.get(), 300., 100.), 1);
  EXPECT_EQ(harness.IsEnded(command), 1);
  EXPECT_EQ(preview->IsActivated(), 0) << "taken down when the command ends";
  EXPECT_TRUE(ViewerReps().empty());
  double x = 0., y = 0.;
  preview->GetViewPosition(x, y, 0);
  EXPECT_DOUBLE_EQ(x, 300.);
  EXPECT_DOUBLE_EQ(y, 100.);
}

}  // namespace
