// The front, isometric and unfolded view commands as the user drives them: picks in the
// part's 3D window through the commands' other-document agent, a click on the sheet that
// accepts the preview, and the undo of the command afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "QELCell.h"
#include "QELCommandFactory.h"
#include "QELCommandHarness.h"
#include "QELCreateGenerativeView.h"
#include "QELDialogState.h"
#include "QELDialogTransition.h"
#include "QELDrwMultiDocSubCmd.h"
#include "QELDrwMultiDocSubCmdSection.h"
#include "QELDrwPreview.h"
#include "QELFrmEditor.h"
#include "QELGenViewTestDesk.h"
#include "QELIDrwResult.h"
#include "QELIHlrView.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELIndicationAgent.h"
#include "QELMathPlane.h"
#include "QELOtherDocumentAgent.h"
#include "QELPathElement.h"
#include "QELTrace.h"
#include "QELViewCreationDataMgr.h"

namespace {

using Edge = std::pair<std::string, std::string>;  // source state, target ("" ends)

// Compares each component within 1e-9, so opposite directions do not match; callers that accept
// either sign test both.
bool Near(const QELMathDirection& d, double x, double y, double z) {
  return std::fabs(d.GetX() - x) < 1e-9 && std::fabs(d.GetY() - y) < 1e-9 &&
         std::fabs(d.GetZ() - z) < 1e-9;
}

// Counts only non-null entries of the sheet's view list, so empty slots do not affect the before
// and after comparisons.
int ViewCount(const QELISheet_var& sheet) {
  int count = 0;
  for (const auto& view : sheet->GetViewList()) count += view ? 1 : 0;
  return count;
}

class GenViewCommandTest : public ::testing::Test {
 protected:
  // Routes trace output into traces so tests can search it for warnings the commands print.
  void SetUp() override {
    QELTrace::Enable("GDASSISTANT2D", 1);
    QELTrace::SetSink(&traces);
  }
  // Restores the default sink and enabling so one test's traces do not reach the next.
  void TearDown() override {
    QELTrace::SetSink(nullptr);
    QELTrace::ResetEnabling();
  }
  // Null when the harness starts something other than a generative view command, so callers assert
  // on the result.
  QELCreateGenerativeView* Start(const char* className) {
    return dynamic_cast<QELCreateGenerativeView*>(harness.Start(className));
  }
  // A pick in the part's window on that body or cell, the part's editor current.
  int PickInPart(QELCreateGenerativeView* command, QELTopObject* picked, int modifier = 0) {
    // The harness drives the command's Fsur agent, so the pick runs in the part document with the
    // part editor; the tests expect 1 when it is taken.
    return harness.OtherDocPick3D(command->GetPickAgent(), desk.PartDocument(), picked, modifier,
                                  desk.PartEditor());
  }
  QELMathPlane PreviewPlane(QELCreateGenerativeView* command) {
    QELMathPlane plane;
    command->GetPreview()->GetViewPlane(plane, 0);
    return plane;
  }
  // The user goes back to the drawing's window and clicks on the sheet.
  int AcceptPreview(QELCreateGenerativeView* command, double x, double y) {
    // Back in the drawing window, as a user would be, before the point is indicated on the
    // preview.
    desk.WorkInPart(false);
    return harness.Indicate(command->GetPreview(), x, y);
  }

  QELGenViewTestDesk desk;
  QELCommandHarness harness;
  std::ostringstream traces;
};

// The graph: states and transitions (source, target) in the order the command tries them.
std::vector<Edge> GraphOf(QELStateCommand* command) {
  std::vector<Edge> edges;
  std::vector<QELDialogState*> states{command->GetInitialState()};
  for (std::size_t i = 0; i < states.size(); ++i) {
    for (QELDialogTransition* transition : states[i]->GetTransitions()) {
      QELDialogState* target = transition->GetTarget();
      edges.emplace_back(states[i]->GetName(), target ? target->GetName() : "");
      // A state already listed is not queued again, so self loops and shared targets do not repeat
      // the walk.
      if (target && std::find(states.begin(), states.end(), target) == states.end())
        states.push_back(target);
    }
  }
  return edges;
}

TEST_F(GenViewCommandTest, FrontAndUnfoldedGraphsOfferPlanesLinesAndPointsIsometricOnePick) {
  // Twelve edges in BuildGraph's order: two NullState loops for sub-parts and sub-products, then
  // the line, point and plane branches, then each acquisition state's plane, line and loop-back
  // transitions, and the end.
  const std::vector<Edge> front = {{"NullState", "NullState"},
                                   {"NullState", "NullState"},
                                   {"NullState", "StateLineAcquisition"},
                                   {"NullState", "StatePointAcquisition"},
                                   {"NullState", "FirstState"},
                                   {"StateLineAcquisition", "FirstState"},
                                   {"StateLineAcquisition", "FirstState"},
                                   {"StateLineAcquisition", "StateLineAcquisition"},
                                   {"StatePointAcquisition", "StateLineAcquisition"},
                                   {"StatePointAcquisition", "FirstState"},
                                   {"StatePointAcquisition", "StatePointAcquisition"},
                                   {"FirstState", ""}};
  const std::vector<Edge> isometric = {{"NullState", "NullState"},
                                       {"NullState", "NullState"},
                                       {"NullState", "FirstState"},
                                       {"FirstState", ""}};
  struct Case {
    const char* command;
    const std::vector<Edge>* graph;
    const char* subCommand;
    int previewKind;
    int viewKind;
  };
  // Each command is checked against its graph, its sub-command class and the kinds its constructor
  // passes to SetUpSingleView; the unfolded command shares the front graph.
  for (const Case& c : {Case{"QELFrontView", &front, "QELDrwMultiDocSubCmdFront", 1, 0},
                        Case{"QELUnfoldedView", &front, "QELDrwMultiDocSubCmdFront", 12, 3},
                        Case{"QELIsomView", &isometric, "QELDrwMultiDocSubCmdIsom", 8, 1}}) {
    QELCreateGenerativeView* command = Start(c.command);
    ASSERT_TRUE(command) << c.command;
    EXPECT_STREQ(harness.CurrentState(command), "NullState") << c.command;
    EXPECT_EQ(GraphOf(command), *c.graph) << c.command;
    ASSERT_TRUE(command->GetPickAgent());
    EXPECT_STREQ(command->GetPickAgent()->GetName(), "Fsur");
    EXPECT_STREQ(command->GetPickAgent()->GetSubCommandClass(), c.subCommand);
    EXPECT_STREQ(command->GetPickAgent()->GetSubCommandLibrary(), "QELDraftingGenUI");
    EXPECT_EQ(command->GetPreview()->GetPreviewType(), c.previewKind);
    EXPECT_EQ(command->GetDataManager()->GetViewKind(), c.viewKind);
    EXPECT_EQ(command->GetDataManager()->GetPreview(), command->GetPreview());
    EXPECT_EQ(command->GetCurrentWindow(), desk.Window());
    EXPECT_STREQ(command->GetResourceFilename(0), "QELCreateGenerativeView");
    // Escape ends the command so the next case starts from a fresh one.
    EXPECT_EQ(harness.Escape(), 1);
  }
}

TEST_F(GenViewCommandTest, APlanarFaceLeadsToThePreviewAlongItsPlane) {
  struct Case {
    QELMathPoint onFace;
    double first[3];
  };
  // The top face at z 20 and the bottom face at z 0 give opposite first directions but the same
  // second direction.
  for (const Case& c : {Case{{50, 25, 20}, {1, 0, 0}}, Case{{50, 25, 0}, {-1, 0, 0}}}) {
    desk.WorkInPart(false);  // the command starts from the drawing's window
    QELCreateGenerativeView* command = Start("QELFrontView");
    ASSERT_TRUE(command);
    ASSERT_EQ(PickInPart(command, desk.FaceAt(c.onFace)), 1);
    EXPECT_STREQ(harness.CurrentState(command), "FirstState");
    const QELMathPlane plane = PreviewPlane(command);
    EXPECT_TRUE(Near(plane.GetFirstDirection(), c.first[0], c.first[1], c.first[2]));
    EXPECT_TRUE(Near(plane.GetSecondDirection(), 0, 1, 0));
    // The pick made the part's editor current, so OnEditorActivated has set the 3D flag.
    EXPECT_EQ(command->HasActivated3DWindow(), 1);
    EXPECT_EQ(harness.Escape(), 1);
  }
}

TEST_F(GenViewCommandTest, ABodyPickedFirstIsHeldWhileTheCommandWaitsForThePlane) {
  QELCreateGenerativeView* command = Start("QELFrontView");
  ASSERT_TRUE(command);
  // A body is taken by the sub-part loop: the command stays in NullState and the data manager now
  // holds a tool.
  ASSERT_EQ(PickInPart(command, desk.Body()), 1);
  EXPECT_STREQ(harness.CurrentState(command), "NullState");
  EXPECT_TRUE(command->GetDataManager()->GetTool());
  // Re-armed, the agent takes the next pick.
  ASSERT_EQ(PickInPart(command, desk.FaceAt({50, 25, 20})), 1);
  EXPECT_STREQ(harness.CurrentState(command), "FirstState");
}

TEST_F(GenViewCommandTest, LinesAndPointsCompleteThePlaneParallelEdgesDoNot) {
  QELCreateGenerativeView* command = Start("QELFrontView");
  ASSERT_TRUE(command);
  // An edge along x is a line, so CheckLine moves the command to StateLineAcquisition.
  ASSERT_EQ(PickInPart(command, desk.EdgeBetween({0, 0, 0}, {100, 0, 0})), 1);
  EXPECT_STREQ(harness.CurrentState(command), "StateLineAcquisition");
  // A parallel edge fails both plane checks; BackToSelection re-arms the agent and the state stays
  // the same.
  ASSERT_EQ(PickInPart(command, desk.EdgeBetween({0, 50, 20}, {100, 50, 20})), 1);
  EXPECT_NE(traces.str().find("[WARNING] Colinear vectors"), std::string::npos) << traces.str();
  EXPECT_STREQ(harness.CurrentState(command), "StateLineAcquisition");
  // A crossing edge makes the plane.
  ASSERT_EQ(PickInPart(command, desk.EdgeBetween({0, 0, 0}, {0, 0, 20})), 1);
  EXPECT_STREQ(harness.CurrentState(command), "FirstState");
  const QELMathPlane plane = PreviewPlane(command);
  // Edges along x and z span a plane whose normal lies along y, and either sign is accepted.
  EXPECT_TRUE(Near(plane.GetNormal(), 0, -1, 0) || Near(plane.GetNormal(), 0, 1, 0));
  EXPECT_EQ(harness.Escape(), 1);

  // Two points make a line; a third point off it makes the plane.
  command = Start("QELFrontView");
  // Origin vertex goes to the point state; the second vertex makes a line via
  // CheckLineFrom2Points; a third vertex off that line lets CheckPlaneFromLinePoint reach
  // FirstState.
  ASSERT_EQ(PickInPart(command, desk.VertexAt({0, 0, 0})), 1);
  EXPECT_STREQ(harness.CurrentState(command), "StatePointAcquisition");
  ASSERT_EQ(PickInPart(command, desk.VertexAt({100, 0, 0})), 1);
  EXPECT_STREQ(harness.CurrentState(command), "StateLineAcquisition");
  ASSERT_EQ(PickInPart(command, desk.VertexAt({0, 50, 0})), 1);
  EXPECT_STREQ(harness.CurrentState(command), "FirstState");
}

TEST_F(GenViewCommandTest, TheIsometricCommandTakesAnyElementOnce) {
  QELCreateGenerativeView* command = Start("QELIsomView");
  ASSERT_TRUE(command);
  // Ctrl is held on the pick so that IsCtrlPressed can read it back from the agent's last
  // modifier.
  ASSERT_EQ(PickInPart(command, desk.VertexAt({100, 50, 20}), QELDialogAgent::ControlModifier), 1);
  EXPECT_STREQ(harness.CurrentState(command), "FirstState");
  // The sub-command handed back the path it was given, keys and all.
  QELPathElement* path = command->GetPickAgent()->GetValue();
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->GetLeaf()->IsAKindOf("QELPoint"));
  EXPECT_EQ(command->IsCtrlPressed(), 1);
}

TEST_F(GenViewCommandTest, ACommandGivenItsSelectionHasNoPickAgent) {
  // Mode 1 brings no subscription, no pick agent and no preview, so the graph has states but none
  // of them carries an agent.
  auto* command = new QELCreateGenerativeView(1);
  ASSERT_TRUE(harness.Start(command));
  EXPECT_FALSE(command->GetPickAgent());
  for (QELDialogState* state : {command->GetInitialState()}) EXPECT_TRUE(state->GetAgents().empty());
  EXPECT_STREQ(harness.CurrentState(command), "NullState");
  // A second activation, as after a reframe, is refused.
  EXPECT_EQ(command->Activate(nullptr, nullptr), 1);
}

TEST_F(GenViewCommandTest, AClickOnTheSheetLeavesAGeneratedViewOfTheBoxThatUndoTakesBack) {
  // The count is taken first so the test also holds for a sheet that already has views.
  const int before = ViewCount(desk.Drawing().Sheet());
  QELCreateGenerativeView* command = Start("QELFrontView");
  ASSERT_TRUE(command);
  ASSERT_EQ(PickInPart(command, desk.FaceAt({50, 25, 20})), 1);
  ASSERT_STREQ(harness.CurrentState(command), "FirstState");
  // The click on the sheet through the preview lets the FirstState transition run RunViewCreation,
  // which ends the command.
  ASSERT_EQ(AcceptPreview(command, 150., 120.), 1);
  EXPECT_TRUE(harness.IsEnded(command));
  harness.Flush();

  ASSERT_EQ(ViewCount(desk.Drawing().Sheet()), before + 1);
  QELIView_var view = desk.Drawing().Sheet()->GetCurrentView();
  ASSERT_TRUE(view);
  QELIHlrView_var generated(QELIDrwResult_var(view)->GetResult());
  ASSERT_TRUE(generated);
  EXPECT_GE(generated->GetDrawItems().Size(), 4);  // at least the box's outline

  QELFrmEditor* drawingEditor = QELFrmEditor::GetCurrentEditor();
  // Undo and redo go through the drawing editor's engine. After redo the same view must be back,
  // found by IsEqual rather than by its position in the list.
  ASSERT_EQ(QELStateCommand::UndoEditorStep(drawingEditor->GetNoEngine()), 1);
  EXPECT_EQ(ViewCount(desk.Drawing().Sheet()), before);
  ASSERT_EQ(QELStateCommand::RedoEditorStep(drawingEditor->GetNoEngine()), 1);
  ASSERT_EQ(ViewCount(desk.Drawing().Sheet()), before + 1);
  bool back = false;
  for (const auto& member : desk.Drawing().Sheet()->GetViewList()) back = back || member->IsEqual(view);
  EXPECT_TRUE(back);
}

// Created by class name and library, as the calling agent does. Each agent must be "A1" with the
// shared behaviour and exactly the element types that the matching command's agent asks for.
TEST(GenViewSubCommands, EachPicksItsElementTypesAndAnswersItsOwnResources) {
  struct Case {
    const char* name;
    std::vector<std::string> types;
  };
  const Case cases[] = {
      {"QELDrwMultiDocSubCmdFront", {"QELPlane", "QELIBasicTool", "QELIProduct", "QELLine", "QELPoint"}},
      {"QELDrwMultiDocSubCmdIsom", {"QELBaseUnknown"}},
      {"QELDrwMultiDocSubCmdSection", {"QELPlane"}}};
  for (const Case& c : cases) {
    QELCommand* made = QELCommandFactory::Create(c.name, nullptr, "QELDraftingGenUI");
    ASSERT_TRUE(made) << c.name;
    auto* command = dynamic_cast<QELMultiDocumentCommand*>(made);
    ASSERT_TRUE(command);
    QELPathElementAgent* agent = nullptr;
    // The section command does not derive from QELDrwMultiDocSubCmd, so its agent is reached by a
    // separate cast.
    if (auto* sub = dynamic_cast<QELDrwMultiDocSubCmd*>(command)) agent = sub->GetAgent();
    if (auto* section = dynamic_cast<QELDrwMultiDocSubCmdSection*>(command)) agent = section->GetAgent();
    ASSERT_TRUE(agent) << c.name;
    EXPECT_STREQ(agent->GetName(), "A1");
    EXPECT_EQ(agent->GetBehavior(), 0x800800u);
    EXPECT_EQ(agent->GetElementTypes(), c.types) << c.name;
    EXPECT_STREQ(command->GetResourceFilename(0), c.name);
    // These commands were never started in a harness, so each is released here.
    command->RequestDelayedDestruction();
  }
}

}  // namespace
