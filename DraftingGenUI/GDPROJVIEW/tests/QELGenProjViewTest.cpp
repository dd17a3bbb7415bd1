// The projection view command as the drafting workbench runs it: the current view of
// the active sheet is a front view generated from a 100 x 50 x 20 box, the drawing is
// shown in a drawing window whose sheet viewer shows the preview, and a click beside
// the view makes its neighbour view through the drawing's scripting objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "QEL2DBagRep.h"
#include "QEL2DPointIndication.h"
#include "QEL3DRep.h"
#include "QELCommandHarness.h"
#include "QELDocument.h"
#include "QELDraftingBox2D.h"
#include "QELDraftingViewer.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwViewStates.h"
#include "QELFrmEditor.h"
#include "QELFrmLayout.h"
#include "QELGeoFactory.h"
#include "QELGraphAndDrwWindow.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwLock.h"
#include "QELIDrwResult.h"
#include "QELIGenerSpec.h"
#include "QELIHlrView.h"
#include "QELILinkableObject.h"
#include "QELMathPlane.h"
#include "QELMsgCatalog.h"
#include "QELPartDocument.h"
#include "QELPartFeatureDocument.h"
#include "QELRef.h"
#include "QELSktEditorToolbox.h"
#include "QELStateCommand.h"
#include "QELTrace.h"

namespace {

// A part document holding one 100 x 50 x 20 box from the origin.
QELDocument* BoxPart() {
  QELDocument* document = QELPartFeatureDocument::Create();
  QELRef<QELPartDocument> read(new QELPartDocument("Box"));
  read->AddBody(read->GetFactory()->CreateBox(QELMathPoint(0, 0, 0), 100, 50, 20));
  std::string error;
  // An import failure is reported together with the error text, but the document is still
  // returned.
  EXPECT_EQ(QELPartFeatureDocument::ImportPart(document, read.get(), error), S_OK) << error;
  return document;
}

// The drawing on the desk: its sheet's current view is a front view (seen along -y) of
// the box, at (200, 150) with scale 0.5, generated unless asked otherwise; the drawing is
// the UI's active object and its sheet is shown in the current window's viewer.
class ProjViewDesk {
 public:
  enum class Reference { Generated, LinkedNotGenerated, NotLinked, PureSketch };

  explicit ProjViewDesk(const char* standard = "ISO", Reference kind = Reference::Generated)
      : drawing(standard), part(BoxPart()) {
    QELBaseUnknown* active = nullptr;
    // The UI's active object and the current window are saved so that the destructor can restore
    // them for the next test.
    if (SUCCEEDED(QELSktEditorToolbox::GetUIActiveObject(IID_QELBaseUnknown,
                                                         reinterpret_cast<void**>(&active))))
      previousActive = QELBaseUnknown_var(active, QELAdopt);
    // The command's constructor finds the drawing through the UI's active object, so this must be
    // set before Start.
    QELSktEditorToolbox::SetUIActiveObject(drawing.Drawing());
    previousWindow = QELFrmLayout::GetCurrentLayout()->GetCurrentWindow();
    // Activate looks for a drawing window with a sheet viewer; this is the test's viewer, whose
    // reps and plane the tests read.
    window.SetCurrentSheetViewer(&viewer);
    QELFrmLayout::GetCurrentLayout()->SetCurrentWindow(&window);

    view = drawing.AddView(kind == Reference::PureSketch ? 14 : 1, 200., 150., 0.5);
    // First direction x and second direction z, so the normal (their cross product) is (0, -1, 0);
    // the plane expectations below are built from it.
    view->GetGenerSpec()->SetPlanProj(
        QELMathPlane(QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0), QELMathDirection(0, 0, 1)));
    // NotLinked leaves the view without a part, so the command finds an empty 3D box;
    // LinkedNotGenerated links the part but skips Update, so there is no generated geometry.
    if (kind != Reference::NotLinked)
      view->SetDoc(QELILinkableObject_var(QELPartFeatureDocument::GetPart(part.get())));
    if (kind == Reference::Generated) view->Update(QELBaseUnknown_var());
    // The command takes the sheet's current view as its reference.
    drawing.Sheet()->SetCurrentView(view);
    // Only a generated view has a 2D box to read.
    if (kind == Reference::Generated) ReadReferenceBox();
  }
  ~ProjViewDesk() {
    harness.reset();  // the commands die while the viewer and the window live
    QELFrmLayout::GetCurrentLayout()->SetCurrentWindow(previousWindow);
    QELSktEditorToolbox::SetUIActiveObject(previousActive);
    // The view handle is dropped before the part document is closed.
    view = QELIView_var();
    if (part) part->Close();
  }

  QELStateCommand* Start() { return harness->Start("QELGenProjView"); }
  // The point indication is the command's listening agent, and the harness sends its events to it.
  static QEL2DPointIndication* Indication(QELStateCommand* command) {
    for (QELDialogAgent* agent : command->GetListeningAgents())
      if (auto* indication = dynamic_cast<QEL2DPointIndication*>(agent)) return indication;
    return nullptr;
  }
  int Move(QELStateCommand* command, double x, double y) {
    // Returns what the harness gives for the event; the tests expect 1 for each handled move or
    // click.
    return harness->Indicate(Indication(command), x, y, QELCommandHarness::Move);
  }
  int Click(QELStateCommand* command, double x, double y) {
    return harness->Indicate(Indication(command), x, y, QELCommandHarness::Click);
  }
  // The symbol the viewer shows, null when none.
  const QEL2DBagRep* ShownSymbol() const {
    // The preview symbol is the only bag rep the command adds to the viewer.
    for (QEL2DRep* rep : viewer.GetReps())
      if (auto* bag = dynamic_cast<QEL2DBagRep*>(rep)) return bag;
    return nullptr;
  }
  int ViewCount() const { return drawing.Sheet()->GetViewList().Size(); }
  QELIView_var CurrentView() const { return drawing.Sheet()->GetCurrentView(); }
  void Place(const QELIView_var& placed, double& x, double& y, double& scale) const {
    // The make-up holds the placed view's sheet position and scale.
    QELIDftViewMakeUp* makeUp = drawing.MakeUpOf(placed);
    ASSERT_NE(makeUp, nullptr);
    makeUp->GetPosition(x, y);
    makeUp->GetScale(scale);
    makeUp->Release();
  }
  // Points beside the reference box on the sheet.
  double CentreX() const { return (box.xmin + box.xmax) / 2.; }
  double CentreY() const { return (box.ymin + box.ymax) / 2.; }
  // Offsets of 60 and 40 put a point beyond the box on one axis, while the centre coordinate keeps
  // it inside the box's span on the other, so each point lands in one of the command's zones.
  double Right() const { return box.xmax + 60.; }
  double Left() const { return box.xmin - 60.; }
  double Above() const { return box.ymax + 40.; }
  double Below() const { return box.ymin - 40.; }

  QELDrwSampleDrawing drawing;
  QELRef<QELDocument> part;
  QELIView_var view;
  QELDraftingBox2D box;  // the generated geometry's box on the sheet
  QELDraftingViewer viewer;
  QELGraphAndDrwWindow window;
  std::unique_ptr<QELCommandHarness> harness = std::make_unique<QELCommandHarness>();

 private:
  // Computes the reference box on the sheet the same way Prepare does, so the test points sit in
  // the zones the command computes.
  void ReadReferenceBox() {
    QELIHlrView_var generated(QELIDrwResult_var(view)->GetResult());
    ASSERT_TRUE(generated);
    const QELDraftingBox2D* inView = generated->GetBox2D();
    ASSERT_TRUE(inView && inView->valid);
    QELDrwCoordConverter converter(view);
    const QELMathPoint2D low = converter.ViewToSheet(QELMathPoint2D(inView->xmin, inView->ymin));
    const QELMathPoint2D high = converter.ViewToSheet(QELMathPoint2D(inView->xmax, inView->ymax));
    box.xmin = std::min(low.GetX(), high.GetX());
    box.xmax = std::max(low.GetX(), high.GetX());
    box.ymin = std::min(low.GetY(), high.GetY());
    box.ymax = std::max(low.GetY(), high.GetY());
    box.valid = 1;
  }
  QELBaseUnknown_var previousActive;
  QELFrmWindow* previousWindow = nullptr;
};

// Compares components within 1e-9, which is enough for directions built from unit axes.
bool Same(const QELMathDirection& a, double x, double y, double z) {
  return std::fabs(a.GetX() - x) < 1e-9 && std::fabs(a.GetY() - y) < 1e-9 &&
         std::fabs(a.GetZ() - z) < 1e-9;
}

// The symbol's bounding box on the sheet, which shows both its placement and its size.
QELMathBox2D Bound(const QEL2DBagRep* symbol) {
  QELMathBox2D bound;
  symbol->GetBoundingElement(bound);
  return bound;
}

// The command's trace channel, written into a string while it lives.
struct ProjViewTraceCapture {
  // Enables the command's trace channel and sends its output into written; the destructor undoes
  // both, so only lines written during this object's lifetime are seen.
  ProjViewTraceCapture() {
    QELTrace::Enable("GDPROJVIEW", 1);
    QELTrace::SetSink(&written);
  }
  ~ProjViewTraceCapture() {
    QELTrace::SetSink(nullptr);
    QELTrace::ResetEnabling();
  }
  bool Holds(const std::string& line) const {
    // Every line carries the channel's prefix, so the search includes it.
    return written.str().find("[GDPROJVIEW] " + line) != std::string::npos;
  }
  std::ostringstream written;
};

std::string Text(const QELUnicodeString& text) { return text.ToUTF8(); }
std::string DrwErrorText(const char* key) {
  // The text the catalog holds for a drafting error key, as the panel shows it.
  return Text(QELMsgCatalog::BuildMessage("QELDrwError", key));
}

}  // namespace

TEST(GenProjView, IsRegisteredAsAStateCommandNamedProjView) {
  ProjViewDesk desk;
  // ISO is the desk's default standard, so the command prepares in first angle.
  ASSERT_EQ(GetSettingsNormalization(), 1) << "ISO projects in first angle";
  QELStateCommand* command = desk.Start();
  ASSERT_NE(command, nullptr);
  EXPECT_STREQ(command->GetName(), "QELProjView");
  EXPECT_STREQ(command->GetResourceFilename(0), "QELGenProjView");
  // Level 1 falls through to the parent command's file.
  EXPECT_STREQ(command->GetResourceFilename(1), "QELStateCommand");
  EXPECT_STREQ(command->GetCurrentStateName(), "FirstState");
  // Desactivate does nothing and answers 0.
  EXPECT_EQ(command->Desactivate(nullptr, nullptr), 0);
}

// Preparing shows the angle indicator and the progress of the preparation, then hides it.
TEST(GenProjView, ActivationPreparesWithProgressAndShowsTheAngleIndicator) {
  ProjViewDesk desk;
  ASSERT_NE(desk.Start(), nullptr);
  const std::vector<std::string>& record = desk.window.GetRecord();
  // Activate shows the busy cursor and the progress bar and sets 10 and 20; Prepare and
  // PrepareVisu add 30 to 100, and both indicators go at the end.
  const std::vector<std::string> expected = {
      "busy on",  "progress shown", "value 10",        "value 20", "value 30",
      "value 40", "value 50",       "value 60",        "value 70", "value 80",
      "value 90", "value 100",      "progress hidden", "busy off"};
  EXPECT_EQ(record, expected);
  EXPECT_EQ(desk.viewer.IsFTAngleShown(), 1);
  // No symbol is shown until the first move.
  EXPECT_EQ(desk.ShownSymbol(), nullptr);
}

// Beside the reference box the side symbol shows and the part is seen along the side;
// above or below it the top/bottom symbol; at a diagonal corner nothing.
TEST(GenProjView, CursorZonesChooseTheSymbolAndThePlane) {
  ProjViewDesk desk;
  QELStateCommand* command = desk.Start();
  ASSERT_NE(command, nullptr);

  // Right of the box at its centre height lies in the side zone.
  ASSERT_EQ(desk.Move(command, desk.Right(), desk.CentreY()), 1);
  const QEL2DBagRep* side = desk.ShownSymbol();
  ASSERT_NE(side, nullptr);
  EXPECT_TRUE(side->IsPickable());
  EXPECT_EQ(side->GetChildren().size(), 4u);
  QELMathBox2D bound = Bound(side);
  EXPECT_NEAR((bound.GetLow().GetX() + bound.GetHigh().GetX()) / 2., desk.Right(), 1e-3);
  EXPECT_NEAR((bound.GetLow().GetY() + bound.GetHigh().GetY()) / 2., 150., 1e-3)
      << "at the reference y";
  QELMathPlane plane;
  // GetPlane reports the plane the command set on the viewer.
  ASSERT_EQ(desk.viewer.GetPlane(plane), 1);
  // First angle, right of the view: the front view's normal (-y) kept.
  EXPECT_TRUE(Same(plane.GetFirstDirection(), 0, -1, 0));
  EXPECT_TRUE(Same(plane.GetSecondDirection(), 0, 0, 1));
  // The part preview is added together with the first symbol shown.
  EXPECT_EQ(desk.viewer.GetMain3DViewpoint()->GetReps().size(), 1u) << "the part is previewed";
  EXPECT_NEAR(desk.viewer.GetScrollTarget().GetX(), desk.Right(), 1e-3);

  // The side symbol stays, so no rep changes, but the plane follows the cursor to the other side
  // of the reference x.
  ASSERT_EQ(desk.Move(command, desk.Left(), desk.CentreY()), 1);
  ASSERT_EQ(desk.viewer.GetPlane(plane), 1);
  EXPECT_TRUE(Same(plane.GetFirstDirection(), 0, 1, 0))
      << "left of the view the normal turns round";

  // Above the box, the top symbol replaces the side one.
  ASSERT_EQ(desk.Move(command, desk.CentreX() + 10., desk.Above()), 1);
  const QEL2DBagRep* top = desk.ShownSymbol();
  ASSERT_NE(top, nullptr);
  EXPECT_NE(top, side);
  EXPECT_EQ(desk.viewer.GetReps().size(), 1u) << "one symbol at a time";
  bound = Bound(top);
  EXPECT_NEAR((bound.GetLow().GetX() + bound.GetHigh().GetX()) / 2., 200., 1e-3)
      << "at the reference x";
  EXPECT_NEAR((bound.GetLow().GetY() + bound.GetHigh().GetY()) / 2., desk.Above(), 1e-3);
  ASSERT_EQ(desk.viewer.GetPlane(plane), 1);
  // Top plane: the reference's first direction is kept and the second becomes the normal (0, -1,
  // 0), as in first angle above the view.
  EXPECT_TRUE(Same(plane.GetFirstDirection(), 1, 0, 0));
  EXPECT_TRUE(Same(plane.GetSecondDirection(), 0, -1, 0));

  // Below the box is the same zone, so the same symbol object stays and is only moved.
  ASSERT_EQ(desk.Move(command, desk.CentreX(), desk.Below()), 1);
  EXPECT_EQ(desk.ShownSymbol(), top);

  // A diagonal corner lies in neither band, so the symbol and the part preview both go.
  ASSERT_EQ(desk.Move(command, desk.Right(), desk.Above()), 1);
  EXPECT_EQ(desk.ShownSymbol(), nullptr);
  EXPECT_TRUE(desk.viewer.GetMain3DViewpoint()->GetReps().empty());
  // FollowCursor's action is declared without undo, so moves record no steps.
  EXPECT_EQ(command->GetUndoStepCount(), 0) << "moves are no steps";
}

// Margin: a fifth of the box's largest extent (100), added before the scale (0.5).
// The front view sees 100 x 20.
TEST(GenProjView, PreviewSizesAddAFifthOfTheLargestExtent) {
  ProjViewDesk desk;
  QELStateCommand* command = desk.Start();
  ASSERT_NE(command, nullptr);
  struct Case {
    double x, y, width, height;
  } cases[] = {{desk.Right(), desk.CentreY(), 0.5 * (100 + 20), 0.5 * (20 + 20)},
               {desk.CentreX(), desk.Above(), 0.5 * (100 + 20), 0.5 * (100 + 20)}};
  for (const Case& c : cases) {
    ASSERT_EQ(desk.Move(command, c.x, c.y), 1);
    const QEL2DBagRep* symbol = desk.ShownSymbol();
    ASSERT_NE(symbol, nullptr);
    const QELMathBox2D bound = Bound(symbol);
    EXPECT_NEAR(bound.GetHigh().GetX() - bound.GetLow().GetX(), c.width, 1e-3) << c.x << " " << c.y;
    EXPECT_NEAR(bound.GetHigh().GetY() - bound.GetLow().GetY(), c.height, 1e-3)
        << c.x << " " << c.y;
  }
  // The part is previewed at the view's scale about the box's centre (50, 25, 10).
  const QEL3DRep* visu = desk.viewer.GetMain3DViewpoint()->GetReps().at(0);
  // The scaling leaves the centre fixed; the corner's x becomes 0.5*100 + 0.5*50 = 75.
  const QELMathPoint centre = visu->GetMatrix() * QELMathPoint(50, 25, 10);
  EXPECT_NEAR(centre.GetX(), 50., 1e-9);
  EXPECT_NEAR(centre.GetZ(), 10., 1e-9);
  const QELMathPoint corner = visu->GetMatrix() * QELMathPoint(100, 50, 20);
  EXPECT_NEAR(corner.GetX(), 75., 1e-9);
}

// A click in a zone makes the neighbour view: the type asked for follows the sheet's
// projection method, the view takes the reference's scale and the coordinate across.
TEST(GenProjView, ClickCreatesTheProjectionViewOfTheStandardsMethod) {
  struct Case {
    const char* standard;
    bool side;
    int viewType;  // of the new view: 2 left, 3 right, 4 top, 5 bottom
  } cases[] = {{"ISO", true, 2}, {"ANSI", true, 3}, {"ISO", false, 5}, {"ANSI", false, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + (c.side ? " right" : " above"));
    ProjViewDesk desk(c.standard);
    ASSERT_EQ(GetSettingsNormalization(), std::string(c.standard) == "ISO" ? 1 : 3);
    QELStateCommand* command = desk.Start();
    ASSERT_NE(command, nullptr);
    // Small offsets from the centre show that the new view takes the reference's coordinate on the
    // other axis, not the cursor's.
    const double x = c.side ? desk.Right() : desk.CentreX() + 5.;
    const double y = c.side ? desk.CentreY() - 3. : desk.Above();
    const int before = desk.ViewCount();
    ASSERT_EQ(desk.Move(command, x, y), 1);
    // The capture starts after the move, so only the click's trace is checked.
    ProjViewTraceCapture trace;
    ASSERT_EQ(desk.Click(command, x, y), 1);
    EXPECT_TRUE(trace.Holds("QELProjView::IndicateProjView - Done."));
    // A view that was made ends the command through the final transition.
    EXPECT_TRUE(desk.harness->IsEnded(command));
    ASSERT_EQ(desk.ViewCount(), before + 1);
    QELIView_var made = desk.CurrentView();
    ASSERT_TRUE(made && !made->IsEqual(desk.view)) << "the new view is activated";
    EXPECT_EQ(made->GetViewType(), c.viewType);
    EXPECT_TRUE(QELIDrwResult_var(made)->HasGeneratedGeometry()) << "the new view is updated";
    double px = 0, py = 0, scale = 0;
    desk.Place(made, px, py, scale);
    EXPECT_DOUBLE_EQ(scale, 0.5);
    // Side views keep the reference's y of 150, and top views its x of 200.
    EXPECT_NEAR(px, c.side ? x : 200., 1e-6);
    EXPECT_NEAR(py, c.side ? 150. : y, 1e-6);
    // The preview is gone with the command.
    EXPECT_TRUE(desk.viewer.GetReps().empty());
    EXPECT_TRUE(desk.viewer.GetMain3DViewpoint()->GetReps().empty());
    EXPECT_EQ(desk.viewer.IsFTAngleShown(), 0);
    EXPECT_EQ(desk.window.IsProgressBarVisible(), 0);
    EXPECT_EQ(desk.window.IsBusyCursor(), 0);
  }
}

TEST(GenProjView, ClickOutsideBothZonesMakesNothing) {
  ProjViewDesk desk;
  QELStateCommand* command = desk.Start();
  ASSERT_NE(command, nullptr);
  const int before = desk.ViewCount();
  // CheckIndication refuses a click while no symbol is shown and resets the indication for the
  // next event.
  ASSERT_EQ(desk.Click(command, desk.Right(), desk.CentreY()), 1) << "no symbol shown yet";
  ASSERT_EQ(desk.Move(command, desk.Right(), desk.CentreY()), 1);
  // Left of and below the box is a corner, so the side symbol is hidden.
  ASSERT_EQ(desk.Move(command, desk.Left(), desk.Below()), 1);
  ASSERT_EQ(desk.Click(command, desk.Left(), desk.Below()), 1);
  EXPECT_EQ(desk.ViewCount(), before);
  EXPECT_TRUE(command->IsRunning());
  EXPECT_STREQ(command->GetCurrentStateName(), "FirstState");
  // The command still follows the cursor.
  ASSERT_EQ(desk.Move(command, desk.Right(), desk.CentreY()), 1);
  EXPECT_NE(desk.ShownSymbol(), nullptr);
}

// A reframe activates the prepared command again: nothing changes. After a cancel the
// next activation prepares again.
TEST(GenProjView, ReactivationKeepsThePreparationUntilACancel) {
  ProjViewDesk desk;
  QELStateCommand* command = desk.Start();
  ASSERT_NE(command, nullptr);
  ASSERT_EQ(desk.Move(command, desk.Right(), desk.CentreY()), 1);
  const QEL2DBagRep* shown = desk.ShownSymbol();
  const size_t records = desk.window.GetRecord().size(),
               changes = desk.viewer.Get2DChanges().size();
  // A second activation without a Cancel is taken for a reframe: it answers 1 and touches neither
  // the window nor the viewer.
  EXPECT_EQ(command->Activate(nullptr, nullptr), 1);
  EXPECT_EQ(desk.window.GetRecord().size(), records);
  EXPECT_EQ(desk.viewer.Get2DChanges().size(), changes);
  EXPECT_EQ(desk.ShownSymbol(), shown);

  // Cancel takes the preview and the angle indicator down and clears the activated flag.
  EXPECT_EQ(command->Cancel(nullptr, nullptr), 0);
  EXPECT_EQ(desk.ShownSymbol(), nullptr);
  EXPECT_TRUE(desk.viewer.GetMain3DViewpoint()->GetReps().empty());
  EXPECT_EQ(desk.viewer.IsFTAngleShown(), 0);

  // The new activation rebuilds the analyser, the viewer lookup and the symbols, so the top zone
  // shows a symbol and the part again.
  EXPECT_EQ(command->Activate(nullptr, nullptr), 0);
  EXPECT_GT(desk.window.GetRecord().size(), records) << "prepared again";
  EXPECT_EQ(desk.viewer.IsFTAngleShown(), 1);
  ASSERT_EQ(desk.Move(command, desk.CentreX(), desk.Above()), 1);
  EXPECT_NE(desk.ShownSymbol(), nullptr);
  EXPECT_EQ(desk.viewer.GetMain3DViewpoint()->GetReps().size(), 1u);
}

// The reference views the command refuses: it warns and ends before it is activated.
TEST(GenProjView, ReferenceWithoutModelOrGeometryIsRefusedWithAWarning) {
  struct Case {
    ProjViewDesk::Reference kind;
    const char* key;
  } cases[] = {{ProjViewDesk::Reference::NotLinked, "QELDrwError.EmptyEncumbrancy"},
               {ProjViewDesk::Reference::LinkedNotGenerated, "QELDrwError.EmptyView"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ProjViewDesk desk("ISO", c.kind);
    QELStateCommand* command = desk.Start();
    ASSERT_NE(command, nullptr);
    // Destruction was requested in the constructor, so the command never runs.
    EXPECT_FALSE(command->IsRunning());
    EXPECT_TRUE(desk.harness->IsDestructionRequested(command));
    const auto boxes = desk.harness->GetNotifyBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].identifier, "DRWERROR") << "the warning panel";
    EXPECT_EQ(Text(boxes[0].text), DrwErrorText(c.key));
    // The panel shows the catalog text, not the bare key.
    EXPECT_NE(Text(boxes[0].text), c.key) << "the catalog ships the text";
    // Flushing carries out the delayed destruction.
    desk.harness->Flush();
    EXPECT_TRUE(desk.harness->IsDestroyed(command));
  }
}

TEST(GenProjView, LockedReferenceEndsTheCommand) {
  ProjViewDesk desk;
  // Locking the reference before Start makes the constructor's lock check end the command.
  ASSERT_EQ(QELIDrwLock_var(desk.view)->SetLock(1, ""), S_OK);
  QELStateCommand* command = desk.Start();
  ASSERT_NE(command, nullptr);
  EXPECT_FALSE(command->IsRunning());
  EXPECT_TRUE(desk.harness->IsDestructionRequested(command));
  const auto boxes = desk.harness->GetNotifyBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Text(boxes[0].text),
            Text(QELMsgCatalog::BuildMessage("QELDrwNotifyProblem", "ViewIsLockedText")));
  // Only Activate's preparation turns the angle indicator on, and it stays off here.
  EXPECT_EQ(desk.viewer.IsFTAngleShown(), 0);
}

TEST(GenProjView, PureSketchReferenceIsRefusedWithAnErrorPanel) {
  ProjViewDesk desk("ISO", ProjViewDesk::Reference::PureSketch);
  // The pure sketch view passes the constructor, whose geometry check skips pure sketches, and is
  // refused by Activate.
  ASSERT_TRUE(desk.view->IsPureSketch());
  QELStateCommand* command = desk.Start();
  ASSERT_NE(command, nullptr);
  EXPECT_FALSE(command->IsRunning());
  const auto boxes = desk.harness->GetNotifyBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].identifier, "DRWWARNING") << "the error panel";
  EXPECT_EQ(Text(boxes[0].text), DrwErrorText("QELDrwError.NotAGoodView"));
  // The refusal comes before the busy cursor and the progress bar, so the window records nothing.
  EXPECT_TRUE(desk.window.GetRecord().empty()) << "nothing prepared";
}

// The scripting objects are tested: without one of them the click makes no view, says so
// with the drafting error, the preview and the progress go, and the command ends without
// crashing.
TEST(GenProjView, MissingScriptingObjectEndsWithoutAView) {
  struct Case {
    const char* what;
    std::function<std::function<void()>(ProjViewDesk&)> breakIt;  // answers the repair
  } cases[] = {
      {"no active document",
       [](ProjViewDesk&) {
         QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor();
         // With no current editor the application has no active document; the returned function
         // puts the editor back.
         QELFrmEditor::SetCurrentEditor(nullptr);
         return std::function<void()>([editor] { QELFrmEditor::SetCurrentEditor(editor); });
       }},
      {"the active document is no drawing",
       [](ProjViewDesk& desk) {
         QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor();
         // A part editor gives an active document that is not a drawing; the shared pointer
         // captured in the repair keeps that editor alive while the repair function lives.
         auto partEditor = std::make_shared<QELFrmEditor>(desk.part.get());
         QELFrmEditor::SetCurrentEditor(partEditor.get());
         return std::function<void()>(
             [editor, partEditor] { QELFrmEditor::SetCurrentEditor(editor); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProjViewDesk desk;
    QELStateCommand* command = desk.Start();
    ASSERT_NE(command, nullptr);
    const int before = desk.ViewCount();
    ASSERT_EQ(desk.Move(command, desk.Right(), desk.CentreY()), 1);
    // The link is broken after the move, so the preview is up when the click comes.
    std::function<void()> repair = c.breakIt(desk);
    ProjViewTraceCapture trace;
    ASSERT_EQ(desk.Click(command, desk.Right(), desk.CentreY()), 1);
    // Repaired at once, so the rest of the test and the desk's destructor see the usual editor.
    repair();
    EXPECT_FALSE(trace.Holds("QELProjView::IndicateProjView - Done."));
    EXPECT_EQ(desk.ViewCount(), before);
    const auto boxes = desk.harness->GetNotifyBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].identifier, "DRWWARNING") << "the error panel";
    EXPECT_EQ(Text(boxes[0].text), DrwErrorText("QELDrwError.ViewNotCreated"));
    // IndicateProjView answers 0, so the final transition is not taken; the command ends through
    // its destruction request instead.
    EXPECT_FALSE(desk.harness->IsEnded(command));
    EXPECT_TRUE(desk.harness->IsDestructionRequested(command));
    EXPECT_EQ(desk.window.IsProgressBarVisible(), 0);
    EXPECT_TRUE(desk.viewer.GetReps().empty());
    EXPECT_TRUE(desk.viewer.GetMain3DViewpoint()->GetReps().empty());
    EXPECT_EQ(desk.viewer.IsFTAngleShown(), 0);
    // A move reaching the dying command changes nothing.
    desk.Move(command, desk.CentreX(), desk.Above());
    EXPECT_TRUE(desk.viewer.GetReps().empty());
    desk.harness->Flush();
    EXPECT_TRUE(desk.harness->IsDestroyed(command));
  }
}
