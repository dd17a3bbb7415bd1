// The harness's 3D window: picks on the faces, edges, vertices and bodies of a part
// document give the paths the view commands receive, and value their agents.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "QEL3DPickWindow.h"
#include "QELApplication.h"
#include "QELCell.h"
#include "QELCommandFactory.h"
#include "QELCommandHarness.h"
#include "QELCurve.h"
#include "QELDialogState.h"
#include "QELDocument.h"
#include "QELEventSubscriber.h"
#include "QELFrmEditor.h"
#include "QELFrmEvent.h"
#include "QELFrmLayout.h"
#include "QELGeoFactory.h"
#include "QELIBasicTool.h"
#include "QELIOrientation.h"
#include "QELIPrtPart.h"
#include "QELMultiDocumentCommand.h"
#include "QELOtherDocumentAgent.h"
#include "QELPartDocument.h"
#include "QELPartFeatureDocument.h"
#include "QELPathElement.h"
#include "QELPoint.h"
#include "QELRef.h"
#include "QELSurface.h"

namespace {

// A part document holding one 100 x 50 x 20 box from the origin.
class BoxPart {
 public:
  // The box is built in a separate part document, then imported into the feature document, with
  // the import's error text shown on failure.
  BoxPart() {
    QELRef<QELPartDocument> read(new QELPartDocument("Box"));
    read->AddBody(read->GetFactory()->CreateBox(QELMathPoint(0, 0, 0), 100, 50, 20));
    std::string error;
    EXPECT_EQ(QELPartFeatureDocument::ImportPart(document.get(), read.get(), error), S_OK) << error;
    QELIPrtPart_var part(QELPartFeatureDocument::GetPart(document.get()));
    QELListValQELBaseUnknown_var bodies;
    part->GetBodies(bodies);
    // Body lists are 1-based, so index 1 is the first and only body.
    body = dynamic_cast<QELBody*>(bodies[1]->GetImpl());
  }
  // Dimension 0 gives vertices, 1 edges and 2 faces, in the body's order; at() throws on an index
  // out of range.
  QELCell* Cell(int dimension, int index) const {
    std::vector<QELCell*> cells;
    body->GetAllCells(cells, dimension);
    return cells.at(index);
  }
  // The planar face whose plane passes through the point.
  QELFace* FaceAt(const QELMathPoint& centre) const {
    std::vector<QELCell*> faces;
    body->GetAllCells(faces, 2);
    for (QELCell* cell : faces) {
      auto* face = static_cast<QELFace*>(cell);
      auto* plane = dynamic_cast<QELPlane*>(face->GetSurface());
      // A face matches when its plane lies within 1e-9 of the point, and non-planar faces are
      // skipped. For (50, 25, 20), only the top face at z = 20 matches.
      if (plane && std::fabs(plane->GetMathPlane().DistanceTo(centre)) < 1e-9) return face;
    }
    return nullptr;
  }
  QELRef<QELDocument> document{QELPartFeatureDocument::Create()};
  QELBody* body = nullptr;
};

QELRef<QELPathElement> PickOn(const BoxPart& box, QELTopObject* picked) {
  // A refused pick gives a null holder.
  return QELRef<QELPathElement>(QEL3DPickWindow::MakePath(box.document.get(), picked));
}

void ExpectNear(const QELMathDirection& d, double x, double y, double z) {
  EXPECT_NEAR(d.GetX(), x, 1e-12);
  EXPECT_NEAR(d.GetY(), y, 1e-12);
  EXPECT_NEAR(d.GetZ(), z, 1e-12);
}

}  // namespace

// The top face's path holds the body's tool at 1 and the face at 2, and ends with a plane at z =
// 20 spanned by x then y.
TEST(PickWindow, TopFaceGivesItsPlaneAlongXAndYAnsweringItsSide) {
  BoxPart box;
  QELFace* top = box.FaceAt(QELMathPoint(50, 25, 20));
  ASSERT_NE(top, nullptr);
  QELRef<QELPathElement> path = PickOn(box, top);
  ASSERT_NE(path, nullptr);
  auto* plane = dynamic_cast<QELPlane*>(path->GetLeaf());
  ASSERT_NE(plane, nullptr);
  QELMathPlane math = plane->GetMathPlane();
  EXPECT_NEAR(math.GetOrigin().GetZ(), 20, 1e-12);
  ExpectNear(math.GetFirstDirection(), 1, 0, 0);
  ExpectNear(math.GetSecondDirection(), 0, 1, 0);
  QELIOrientation_var orientation(plane);
  ASSERT_TRUE(orientation);
  EXPECT_EQ(orientation->GetOrientation(nullptr), 1) << "matter lies below the top";
  EXPECT_EQ((*path)[2], top);
  EXPECT_TRUE(QELIBasicTool_var((*path)[1])) << "the body of the face stands above it";
}

// For each of the six faces, the plane normal times the answered side must point away from the
// centre (50, 25, 10). For a face at z = 0, toFace is negative in z, so a +z normal needs side -1.
TEST(PickWindow, EveryFaceSideTurnsItsPlaneNormalOutward) {
  BoxPart box;
  const QELMathPoint centre(50, 25, 10);
  std::vector<QELCell*> faces;
  box.body->GetAllCells(faces, 2);
  ASSERT_EQ(faces.size(), 6u);
  int against = 0;  // faces whose matter lies along their plane's normal
  for (QELCell* face : faces) {
    QELRef<QELPathElement> path = PickOn(box, face);
    auto* plane = dynamic_cast<QELPlane*>(path->GetLeaf());
    ASSERT_NE(plane, nullptr);
    QELMathPlane math = plane->GetMathPlane();
    QELMathVector toFace = math.GetOrigin() - centre;
    const QELMathDirection& n = math.GetNormal();
    int side = QELIOrientation_var(plane)->GetOrientation(face);
    EXPECT_GT(side * (toFace * QELMathVector(n.GetX(), n.GetY(), n.GetZ())), 0)
        << face->GetPersistentTag();
    against += side < 0 ? 1 : 0;
  }
  EXPECT_GT(against, 0) << "opposite faces of a box share plane orientations";
}

TEST(PickWindow, EdgeGivesLineVertexGivesNewPointBodyGivesItsTool) {
  BoxPart box;
  // Cell(1, 0) is the first edge, and its leaf must be that edge's own curve.
  QELRef<QELPathElement> edge = PickOn(box, box.Cell(1, 0));
  ASSERT_NE(edge, nullptr);
  EXPECT_TRUE(edge->GetLeaf()->IsAKindOf("QELLine"));
  EXPECT_EQ(edge->GetLeaf(), static_cast<QELEdge*>(box.Cell(1, 0))->GetCurve());

  auto* vertex = static_cast<QELVertex*>(box.Cell(0, 0));
  // Two picks of one vertex must give two distinct loose points at the vertex's position.
  QELRef<QELPathElement> first = PickOn(box, vertex);
  QELRef<QELPathElement> again = PickOn(box, vertex);
  auto* point = dynamic_cast<QELPoint*>(first->GetLeaf());
  ASSERT_NE(point, nullptr);
  EXPECT_NE(point, again->GetLeaf()) << "each pick makes its point";
  EXPECT_EQ(point->GetContainer(), nullptr) << "a pick adds nothing to the part";
  EXPECT_DOUBLE_EQ(point->GetMathPoint().DistanceTo(vertex->GetPoint()), 0);

  // A body pick gives a two-element path: the part first, then a tool whose result body is the
  // box.
  QELRef<QELPathElement> body = PickOn(box, box.body);
  ASSERT_NE(body, nullptr);
  ASSERT_EQ(body->GetSize(), 2);
  QELIBasicTool_var tool(body->GetLeaf());
  ASSERT_TRUE(tool);
  EXPECT_EQ(tool->GetResultBody(), box.body);
  EXPECT_TRUE(QELPartFeatureDocument::GetPart(box.document.get())->IsEqual((*body)[0]));
}

TEST(PickWindow, RefusesWhatIsNotOnThePart) {
  // Four refusals: a body of another document, with a message; a body never imported; a null
  // object; and a null document.
  BoxPart box, other;
  QELRef<QELPartDocument> loose(new QELPartDocument("Loose"));
  QELBody* outside = loose->GetFactory()->CreateBox(QELMathPoint(0, 0, 0), 1, 1, 1);
  std::string error;
  EXPECT_EQ(QEL3DPickWindow::MakePath(box.document.get(), other.body, &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(QEL3DPickWindow::MakePath(box.document.get(), outside), nullptr);
  EXPECT_EQ(QEL3DPickWindow::MakePath(box.document.get(), nullptr), nullptr);
  EXPECT_EQ(QEL3DPickWindow::MakePath(nullptr, box.body, &error), nullptr);
  EXPECT_EQ(error, "the document is no part");
}

namespace {

// The sub-command of the 3D window, as the front view's: one agent "A1" taking planes,
// bodies, products, lines and points; the pick goes back to the calling agent.
class FrontPickSubCommand : public QELMultiDocumentCommand {
 public:
  FrontPickSubCommand() : QELMultiDocumentCommand("FrontPickSubCommand"), _a1("A1", 0x800800) {
    // A1 takes planes, then the four element types added after.
    _a1.SetElementType("QELPlane");
    for (const char* type : {"QELIBasicTool", "QELIProduct", "QELLine", "QELPoint"})
      _a1.AddElementType(type);
  }
  void BuildGraph() override {
    QELDialogState* first = GetInitialState("FirstState");
    first->AddDialogAgent(&_a1);
    // With no target state, the transition ends the sub-command once A1 holds a value, after its
    // action hands the path back.
    AddTransition(first, nullptr, IsOutputSetCondition(&_a1),
                  Action(&FrontPickSubCommand::ReturnPickedPath));
  }

 private:
  // The path gets an extra reference before A1 is reset, then goes back to the calling agent.
  bool ReturnPickedPath(void*) {
    QELRef<QELPathElement> path(_a1.GetValue());
    path->AddRef();
    _a1.InitializeAcquisition();
    ReturnValue(path.get());
    return true;
  }
  QELPathElementAgent _a1;
};
QEL_CREATE_CLASS(FrontPickSubCommand);

// Waits for a pick in the 3D window: a plane that tells its side leads to "PlaneState",
// anything else to "OtherState". It remembers whether a part's editor was activated.
class PlanePickCommand : public QELStateCommand {
 public:
  PlanePickCommand()
      : fsur("Fsur", "FrontPickSubCommand", "QELDraftingGenUI", 0x800800), path("Path") {
    // Both agents accept any QELBaseUnknown; fsur receives its picks through FrontPickSubCommand.
    fsur.SetElementType("QELBaseUnknown");
    path.SetElementType("QELBaseUnknown");
    // Each editor activation on the current layout raises activations by one.
    QELFrmLayout::GetCurrentLayout()->AddCallback(
        this, QELFrmEvent::EditorActivated,
        static_cast<QELCallbackMethod>(&PlanePickCommand::OnEditorActivated));
  }
  void BuildGraph() override {
    QELDialogState* null = GetInitialState("NullState");
    null->AddDialogAgent(&fsur);
    null->AddDialogAgent(&path);
    // The plane transition is added first, so it wins when both could fire. The second has no
    // condition and takes every other value.
    AddTransition(null, AddDialogState("PlaneState"),
                  Condition(&PlanePickCommand::IsOrientedPlane));
    AddTransition(null, AddDialogState("OtherState"));
  }
  void OnEditorActivated(QELBaseUnknown*, QELNotification*, void*, QELCallback) { ++activations; }

  QELOtherDocumentAgent fsur;
  QELPathElementAgent path;
  int activations = 0;

 private:
  bool IsOrientedPlane(void*) {
    // Reads fsur when it was valued last, otherwise path.
    QELPathElementAgent* valued = IsLastModifiedAgent(&fsur) ? &fsur : &path;
    QELBaseUnknown* leaf = valued->GetValue()->GetLeaf();
    // A plane must also answer QELIOrientation; an edge's line fails the first test.
    return leaf->IsAKindOf("QELPlane") && QELIOrientation_var(leaf);
  }
};

class PickCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    command = new PlanePickCommand();
    harness.Start(command);
  }
  // The pick made the part's editor current, so TearDown leaves no editor active for the next
  // test.
  void TearDown() override { QELFrmLayout::GetCurrentLayout()->ActivateEditor(nullptr); }

  // Members are built in order: the part exists before its editor, and the harness exists before
  // SetUp starts the command.
  BoxPart box;
  QELFrmEditor partEditor{box.document.get()};
  QELCommandHarness harness;
  PlanePickCommand* command = nullptr;
};

}  // namespace

TEST_F(PickCommandTest, TopFacePickedInThePartWindowValuesTheOtherDocumentAgent) {
  QELFace* top = box.FaceAt(QELMathPoint(50, 25, 20));
  // A pick with modifier 4 through the part's editor must be accepted, value fsur, make that
  // editor current and fire the plane transition.
  EXPECT_EQ(harness.OtherDocPick3D(&command->fsur, box.document.get(), top, 4, &partEditor), 1);
  EXPECT_STREQ(harness.CurrentState(command), "PlaneState");
  EXPECT_EQ(command->fsur.GetLastModifier(), 4);
  EXPECT_EQ(command->activations, 1) << "the part's window became current";
  EXPECT_EQ(QELFrmEditor::GetCurrentEditor(), &partEditor);
}

TEST_F(PickCommandTest, PicksValueAPathAgentOrAreRefused) {
  // A null pick is refused and leaves NullState. An edge is accepted but, giving no plane, takes
  // the unconditioned transition.
  EXPECT_EQ(harness.Pick3D(&command->path, box.document.get(), nullptr), 0);
  EXPECT_STREQ(harness.CurrentState(command), "NullState");
  EXPECT_EQ(harness.Pick3D(&command->path, box.document.get(), box.Cell(1, 0)), 1);
  EXPECT_STREQ(harness.CurrentState(command), "OtherState") << "an edge gives no plane";
}
