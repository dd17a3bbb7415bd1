// The view commands as an application runs them. This program links the generation
// library alone, as an application that offers the drafting workbench's view commands
// does, and names nothing of the drawing's scripting objects: the commands reach them
// through what the library brings when it is loaded. The drawing is made by the
// library's sheet service; the part is the bundled bracket.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QEL2DPointIndication.h"
#include "QELCell.h"
#include "QELCommandHarness.h"
#include "QELCreateGenerativeView.h"
#include "QELDocument.h"
#include "QELDraftingBox2D.h"
#include "QELDraftingViewer.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwPreview.h"
#include "QELDrwSampleSheet.h"
#include "QELFrmEditor.h"
#include "QELFrmLayout.h"
#include "QELGraphAndDrwWindow.h"
#include "QELIDrwResult.h"
#include "QELIHlrView.h"
#include "QELIPrtPart.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELMsgCatalog.h"
#include "QELPartFeatureDocument.h"
#include "QELSktEditorToolbox.h"
#include "QELStateCommand.h"
#include "QELSurface.h"

namespace {

// A new ISO drawing from the sheet service, active in the user interface and shown in
// the current drawing window, beside the bracket read from its STEP file with an editor
// of its own.
class LinkDesk {
 public:
  LinkDesk() : sheet("ISO"), drawingEditor(QELFrmEditor::GetCurrentEditor()) {
    std::string error;
    int solids = 0;
    part = QELDrwSampleReadPart(QEL_SOURCE_DIR "/resources/models/bracket.stp", error, solids);
    EXPECT_TRUE(part) << error;
    if (part) partEditor = std::make_unique<QELFrmEditor>(part);
    QELSktEditorToolbox::SetUIActiveObject(sheet.Drawing());
    window.SetCurrentSheetViewer(&viewer);
    QELFrmLayout::GetCurrentLayout()->SetCurrentWindow(&window);
  }
  ~LinkDesk() {
    harness.reset();  // the commands die while the viewer and the window live
    QELFrmLayout::GetCurrentLayout()->SetCurrentWindow(nullptr);
    window.SetCurrentSheetViewer(nullptr);
    QELSktEditorToolbox::SetUIActiveObject(nullptr);
    QELFrmEditor::SetCurrentEditor(drawingEditor);
    partEditor.reset();
    if (part) {
      part->Close();
      part->Release();
    }
  }

  // The front view command, from a pick of a planar face in the bracket's window to a
  // click on the sheet that accepts the preview.
  QELStateCommand* RunFrontView() {
    auto* command = dynamic_cast<QELCreateGenerativeView*>(harness->Start("QELFrontView"));
    EXPECT_TRUE(command);
    QELFace* face = PlanarFace();
    if (!command || !face) return command;
    EXPECT_EQ(harness->OtherDocPick3D(command->GetPickAgent(), part, face, 0, partEditor.get()), 1);
    EXPECT_STREQ(harness->CurrentState(command), "FirstState");
    QELFrmLayout::GetCurrentLayout()->ActivateEditor(drawingEditor);
    if (beforeViewIsMade) beforeViewIsMade();
    EXPECT_EQ(harness->Indicate(command->GetPreview(), 150., 120.), 1);
    return command;
  }

  // The projection view command on the current view, the cursor moved beside its right
  // edge and clicked there.
  QELStateCommand* RunProjectionView() {
    QELStateCommand* command = harness->Start("QELGenProjView");
    EXPECT_TRUE(command);
    QELDraftingBox2D box = ReferenceBox(sheet.Sheet()->GetCurrentView());
    QEL2DPointIndication* indication = command ? Indication(command) : nullptr;
    EXPECT_TRUE(box.valid && indication);
    if (!box.valid || !indication) return command;
    const double x = box.xmax + 60., y = (box.ymin + box.ymax) / 2.;
    EXPECT_EQ(harness->Indicate(indication, x, y, QELCommandHarness::Move), 1);
    if (beforeViewIsMade) beforeViewIsMade();
    EXPECT_EQ(harness->Indicate(indication, x, y, QELCommandHarness::Click), 1);
    return command;
  }

  int ViewCount(const QELISheet_var& of) const { return of ? of->GetViewList().Size() : 0; }

  QELDrwSampleSheet sheet;
  QELFrmEditor* drawingEditor;
  QELDocument* part = nullptr;
  std::unique_ptr<QELFrmEditor> partEditor;
  QELDraftingViewer viewer;
  QELGraphAndDrwWindow window;
  std::unique_ptr<QELCommandHarness> harness = std::make_unique<QELCommandHarness>();
  // Runs between the last input that prepares a view and the one that makes it.
  std::function<void()> beforeViewIsMade;

 private:
  QELFace* PlanarFace() const {
    QELIPrtPart_var prtPart(QELPartFeatureDocument::GetPart(part));
    QELListValQELBaseUnknown_var bodies;
    if (prtPart) prtPart->GetBodies(bodies);
    auto* body = bodies.Size() >= 1 ? dynamic_cast<QELBody*>(bodies[1]->GetImpl()) : nullptr;
    std::vector<QELCell*> faces;
    if (body) body->GetAllCells(faces, 2);
    for (QELCell* cell : faces) {
      auto* face = static_cast<QELFace*>(cell);
      if (dynamic_cast<QELPlane*>(face->GetSurface())) return face;
    }
    ADD_FAILURE() << "the bracket has no planar face";
    return nullptr;
  }
  static QEL2DPointIndication* Indication(QELStateCommand* command) {
    for (QELDialogAgent* agent : command->GetListeningAgents())
      if (auto* indication = dynamic_cast<QEL2DPointIndication*>(agent)) return indication;
    return nullptr;
  }
  // The box of the view's generated geometry on the sheet.
  static QELDraftingBox2D ReferenceBox(const QELIView_var& view) {
    QELDraftingBox2D box;
    QELIHlrView_var generated(view ? QELIDrwResult_var(view)->GetResult() : QELBaseUnknown_var());
    const QELDraftingBox2D* inView = generated ? generated->GetBox2D() : nullptr;
    if (!inView || !inView->valid) return box;
    QELDrwCoordConverter converter(view);
    const QELMathPoint2D low = converter.ViewToSheet(QELMathPoint2D(inView->xmin, inView->ymin));
    const QELMathPoint2D high = converter.ViewToSheet(QELMathPoint2D(inView->xmax, inView->ymax));
    box.xmin = std::min(low.GetX(), high.GetX());
    box.xmax = std::max(low.GetX(), high.GetX());
    box.ymin = std::min(low.GetY(), high.GetY());
    box.ymax = std::max(low.GetY(), high.GetY());
    box.valid = 1;
    return box;
  }
};

int GeneratedItems(const QELIView_var& view) {
  QELIHlrView_var generated(view ? QELIDrwResult_var(view)->GetResult() : QELBaseUnknown_var());
  return generated ? generated->GetDrawItems().Size() : 0;
}

std::string DrwErrorText(const char* key) {
  return QELMsgCatalog::BuildMessage("QELDrwError", key).ToUTF8();
}

TEST(GenViewCommandsAsLinked, FrontThenProjectionViewOfTheBracketAreMadeAndGenerated) {
  LinkDesk desk;
  ASSERT_TRUE(desk.part);
  const int before = desk.ViewCount(desk.sheet.Sheet());  // the sheet's own views
  QELStateCommand* front = desk.RunFrontView();
  EXPECT_TRUE(desk.harness->IsEnded(front));
  ASSERT_EQ(desk.ViewCount(desk.sheet.Sheet()), before + 1);
  QELIView_var frontView = desk.sheet.Sheet()->GetCurrentView();
  ASSERT_TRUE(frontView) << "the new view is activated";
  EXPECT_EQ(frontView->GetViewType(), 1);
  EXPECT_GT(GeneratedItems(frontView), 0);

  QELStateCommand* projection = desk.RunProjectionView();
  EXPECT_TRUE(desk.harness->IsEnded(projection));
  ASSERT_EQ(desk.ViewCount(desk.sheet.Sheet()), before + 2);
  QELIView_var side = desk.sheet.Sheet()->GetCurrentView();
  ASSERT_TRUE(side && !side->IsEqual(frontView)) << "the new view is activated";
  EXPECT_EQ(side->GetViewType(), 2) << "a left view, right of the front view in first angle";
  EXPECT_GT(GeneratedItems(side), 0);
  EXPECT_TRUE(desk.harness->GetNotifyBoxes().empty());
}

// A command that finds no drawing to add its view to shows the drafting error instead
// of ending as if the view had been made: the projection view clicked while the part's
// window is the active one, the front view started while no drawing is active in the
// user interface.
TEST(GenViewCommandsAsLinked, WithoutADrawingToAddItToEachCommandShowsItsErrorAndMakesNoView) {
  LinkDesk desk;
  ASSERT_TRUE(desk.part);
  desk.RunFrontView();  // the projection's reference
  const int before = desk.ViewCount(desk.sheet.Sheet());
  struct Case {
    const char* command;
    std::function<QELStateCommand*()> run;
  } cases[] = {
      {"QELGenProjView",
       [&desk] {
         desk.beforeViewIsMade = [&desk] {
           QELFrmLayout::GetCurrentLayout()->ActivateEditor(desk.partEditor.get());
         };
         return desk.RunProjectionView();
       }},
      {"QELFrontView",
       [&desk] {
         QELSktEditorToolbox::SetUIActiveObject(nullptr);
         return desk.RunFrontView();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const size_t shown = desk.harness->GetNotifyBoxes().size();
    QELStateCommand* command = c.run();
    EXPECT_EQ(desk.ViewCount(desk.sheet.Sheet()), before);
    const auto boxes = desk.harness->GetNotifyBoxes();
    ASSERT_EQ(boxes.size(), shown + 1);
    EXPECT_EQ(boxes.back().text.ToUTF8(), DrwErrorText("QELDrwError.ViewNotCreated"));
    EXPECT_NE(boxes.back().text.ToUTF8(), "QELDrwError.ViewNotCreated") << "the catalog has it";
    desk.harness->Flush();
    EXPECT_TRUE(desk.harness->IsDestroyed(command));
    desk.beforeViewIsMade = nullptr;
    QELFrmLayout::GetCurrentLayout()->ActivateEditor(desk.drawingEditor);
    QELSktEditorToolbox::SetUIActiveObject(desk.sheet.Drawing());
  }
}

}  // namespace
