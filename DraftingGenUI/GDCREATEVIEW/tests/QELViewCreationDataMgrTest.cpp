// The view creation data manager on real picks of the desk's box: what each check keeps
// or refuses, the projection plane the picks make, and the view it creates in the
// active sheet through the drawing's scripting objects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "QELApplication.h"
#include "QELCell.h"
#include "QELCurve.h"
#include "QELDlgNotify.h"
#include "QELDocument.h"
#include "QELExecLogEnv.h"
#include "QELGenViewTestDesk.h"
#include "QELIADrawingView.h"
#include "QELIAGenerativeViewBehavior.h"
#include "QELIDrwDefault.h"
#include "QELIDrwResult.h"
#include "QELIHlrView.h"
#include "QELIUnknownListImpl.h"
#include "QELIView.h"
#include "QELIWskParm.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELMsgCatalog.h"
#include "QELPartFeatureDocument.h"
#include "QELPathElement.h"
#include "QELPoint.h"
#include "QELPreviewOrient.h"
#include "QELRef.h"
#include "QELSktEditorToolbox.h"
#include "QELTrace.h"
#include "QELViewCreationDataMgr.h"

namespace {

// What the checks write on "GDASSISTANT2D" while the capture lives.
class TraceCapture {
 public:
  // Turns on the "GDASSISTANT2D" trace at level 9 and sends its output into _out. Has then
  // searches the messages the manager's checks write.
  TraceCapture() {
    QELTrace::Enable("GDASSISTANT2D", 9);
    QELTrace::SetSink(&_out);
  }
  ~TraceCapture() {
    // The sink is detached before the enabling is reset, so no later trace writes into the stream
    // after the capture is destroyed.
    QELTrace::SetSink(nullptr);
    QELTrace::ResetEnabling();
  }
  bool Has(const std::string& text) const { return _out.str().find(text) != std::string::npos; }
  std::string Text() const { return _out.str(); }

 private:
  std::ostringstream _out;
};

// Directions are compared component by component within 1e-12. A reversed direction such as (-1,
// 0, 0) against (1, 0, 0) therefore fails.
bool Same(const QELMathDirection& d, double x, double y, double z) {
  return std::fabs(d.GetX() - x) < 1e-12 && std::fabs(d.GetY() - y) < 1e-12 &&
         std::fabs(d.GetZ() - z) < 1e-12;
}

// The desk with the part's editor current (the user picks in the part's window), a
// front view preview and the manager of a front view command.
class ViewCreationDataMgrTest : public ::testing::Test {
 protected:
  // Every test runs with the part's editor current, as if the user were picking in the part's
  // window.
  ViewCreationDataMgrTest() { desk.WorkInPart(true); }
  ~ViewCreationDataMgrTest() override {
    // The manager is destroyed explicitly before delayed destructions are flushed. Anything it
    // queues is then flushed while the desk still exists.
    manager.reset();
    QELApplication::MainApplication()->FlushDelayedDestructions();
  }
  // Each call makes a new preview of previewKind and a new manager bound to it. A loop that calls
  // Make per case starts every case with an empty input list.
  void Make(int viewKind, int previewKind) {
    previewType = previewKind;
    preview.reset(new QELPreviewOrient(previewType));
    manager = std::make_unique<QELViewCreationDataMgr>();
    manager->SetPreview(preview.get());
    manager->SetViewKind(viewKind);
  }
  // The path of a pick on the box, kept for the test's length as a command keeps it.
  QELPathElement* Pick(QELTopObject* picked) {
    // The path is stored in paths so that it lives as long as the test, like a path a command's
    // picking agent holds.
    paths.emplace_back(desk.Pick(picked));
    EXPECT_NE(paths.back(), nullptr);
    return paths.back().get();
  }
  QELPathElement* PickVertex(double x, double y, double z) {
    return Pick(desk.VertexAt(QELMathPoint(x, y, z)));
  }
  QELPathElement* PickEdge(const QELMathPoint& a, const QELMathPoint& b) {
    return Pick(desk.EdgeBetween(a, b));
  }
  // A path ending at a point of those exact coordinates, as a pick hands one.
  QELPathElement* PointPath(const QELMathPoint& point) {
    // Builds a point with exactly the given coordinates, for coordinates the box has no vertex at,
    // such as (50, 0, 0) or a point one bit above z = 20.
    QELRef<QELPoint> made(new QELPoint(point));
    paths.emplace_back(new QELPathElement(made.get()));
    return paths.back().get();
  }
  int Count() const {
    unsigned int count = 0;
    // Count reads the size of the manager's input list, that is, how many picks have been appended
    // so far.
    manager->GetInputList()->Count(&count);
    return static_cast<int>(count);
  }
  QELMathPlane PreviewPlane() const {
    QELMathPlane plane;
    // The plane is read back from the preview, not from the manager, so these checks confirm the
    // manager has passed its plane to the preview.
    preview->GetViewPlane(plane, 0);
    return plane;
  }
  // The views of the active sheet.
  std::vector<QELIView_var> Views() {
    std::vector<QELIView_var> views;
    // Each member of the active sheet's view list is converted to the view interface, in list
    // order.
    for (const QELISpecObject_var& member : desk.Drawing().Sheet()->GetViewList())
      views.emplace_back(member);
    return views;
  }

  QELGenViewTestDesk desk;
  int previewType = 1;
  QELRef<QELPreviewOrient> preview;
  std::unique_ptr<QELViewCreationDataMgr> manager;
  std::vector<QELRef<QELPathElement>> paths;
};

TEST_F(ViewCreationDataMgrTest, APickedFaceGivesThePlaneOfItsOutwardSideInTheAxesOfTheTable) {
  // Normal along z: x and y; along x: y and z; along y: z and x; the first direction
  // reversed when the face looks down its axis.
  struct Case {
    QELMathPoint onFace;
    double u[3], v[3];
  };
  // For each face, one point that lies only on that face's plane, and the expected axes. The top
  // face at z = 20 gives u = (1, 0, 0), v = (0, 1, 0). The bottom face at z = 0 reverses u to (-1,
  // 0, 0).
  const Case cases[] = {
      {{50, 25, 20}, {1, 0, 0}, {0, 1, 0}},  {{50, 25, 0}, {-1, 0, 0}, {0, 1, 0}},
      {{100, 25, 10}, {0, 1, 0}, {0, 0, 1}}, {{0, 25, 10}, {0, -1, 0}, {0, 0, 1}},
      {{50, 50, 10}, {0, 0, 1}, {1, 0, 0}},  {{50, 0, 10}, {0, 0, -1}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    // A fresh manager and a fresh capture for each case, so one face's input or trace cannot
    // affect the next.
    Make(0, 1);
    TraceCapture trace;
    ASSERT_TRUE(manager->IsAnAcquiredPlane(Pick(desk.FaceAt(c.onFace))));
    EXPECT_EQ(Count(), 1);
    QELMathPlane plane = PreviewPlane();
    // The origin stays at (0, 0, 0) even for offset faces such as the top face at z = 20.
    EXPECT_EQ(plane.GetOrigin(), QELMathPoint(0, 0, 0));
    EXPECT_TRUE(Same(plane.GetFirstDirection(), c.u[0], c.u[1], c.u[2])) << c.onFace.GetZ();
    EXPECT_TRUE(Same(plane.GetSecondDirection(), c.v[0], c.v[1], c.v[2]));
    EXPECT_TRUE(
        preview->GetLinkedObject()->IsEqual(QELPartFeatureDocument::GetPart(desk.PartDocument())))
        << "the part shown is the document's part";
    EXPECT_TRUE(trace.Has("***** Preview State enabled."));
  }
}

TEST_F(ViewCreationDataMgrTest, AnEmptyInputGivesTheStartPlaneAndABodyPickKeepsTheBody) {
  Make(0, 1);
  // With nothing picked yet, the raw plane is the default-constructed plane.
  EXPECT_EQ(manager->ComputeRawPlaneFromInputData(), QELMathPlane());
  EXPECT_FALSE(manager->IsASubPart(Pick(desk.FaceAt(QELMathPoint(50, 25, 20))))) << "a face is no body";
  // A body pick is accepted as a sub part and sets the tool, but its path is not stored as the
  // selected path.
  ASSERT_TRUE(manager->IsASubPart(Pick(desk.Body())));
  EXPECT_TRUE(manager->GetTool());
  EXPECT_EQ(manager->GetSelectedPath(), nullptr) << "a body is kept, not its path";
  // The same body does not pass the sub product check.
  EXPECT_FALSE(manager->IsASubProduct(Pick(desk.Body())));
  // The face picked after the body gives the plane; the body's part is what is shown.
  ASSERT_TRUE(manager->IsAnAcquiredPlane(Pick(desk.FaceAt(QELMathPoint(50, 25, 0)))));
  // The bottom face gives first direction (-1, 0, 0), as in the previous test's table.
  EXPECT_TRUE(Same(PreviewPlane().GetFirstDirection(), -1, 0, 0));
  EXPECT_TRUE(manager->GetAnalysedObject()->IsEqual(QELPartFeatureDocument::GetPart(desk.PartDocument())));
}

// A pick that holds no plane (the product of a window not yet activated falls through
// to the plane check) is refused without being kept: the plane picked next is taken. The
// first pick is held by the manager once the picking agent lets go of it.
TEST_F(ViewCreationDataMgrTest, APickWithoutPlaneDoesNotStandInTheWayOfTheNextPlane) {
  Make(0, 1);
  // A body pick is refused as a plane and leaves no selected path behind, so the face picked next
  // is free to be taken.
  EXPECT_FALSE(manager->IsAnAcquiredPlane(Pick(desk.Body())));
  EXPECT_EQ(manager->GetSelectedPath(), nullptr);
  // The face's path is taken straight from the desk and not stored in paths, so the test holds the
  // only reference until it calls Release below.
  QELPathElement* face = desk.Pick(desk.FaceAt(QELMathPoint(50, 25, 20)));
  ASSERT_TRUE(manager->IsAnAcquiredPlane(face));
  face->Release();  // the agent re-armed
  ASSERT_EQ(manager->GetSelectedPath(), face);
  // These calls run after the test's own release, so they rely on the reference the manager took
  // when it accepted the face.
  EXPECT_EQ(manager->GetSelectedPath()->GetSize(), face->GetSize());
  // The top face gives first direction (1, 0, 0).
  EXPECT_TRUE(Same(manager->ComputeRawPlaneFromInputData().GetFirstDirection(), 1, 0, 0));
}

TEST_F(ViewCreationDataMgrTest, AValidGeometryKeepsTheFirstPathItIsGiven) {
  Make(1, 8);
  // Before any path has been given, null is refused.
  EXPECT_FALSE(manager->IsAValidGeometry(nullptr));
  QELPathElement* body = Pick(desk.Body());
  EXPECT_TRUE(manager->IsAValidGeometry(body));
  // Once a path is kept, null is accepted and the first path remains the selected one.
  EXPECT_TRUE(manager->IsAValidGeometry(nullptr));
  EXPECT_EQ(manager->GetSelectedPath(), body);
  EXPECT_EQ(PreviewPlane(), QELMathPlane()) << "an isometric view starts from the default plane";
}

TEST_F(ViewCreationDataMgrTest, LinesMakeAPlaneUnlessParallel) {
  Make(0, 1);
  TraceCapture trace;
  const QELMathPoint o(0, 0, 0), x(100, 0, 0), y(0, 50, 0), z(0, 0, 20);
  // The edge from (0, 0, 0) to (100, 0, 0) is stored as a line along x.
  ASSERT_TRUE(manager->IsALine(PickEdge(o, x)));
  // The edge along y = 50 runs parallel to the stored line, so no plane results. A warning is
  // traced and nothing is appended.
  EXPECT_FALSE(manager->IsAPlaneFrom2Lines(PickEdge(y, QELMathPoint(100, 50, 0))));
  EXPECT_TRUE(trace.Has("[WARNING] Colinear vectors"));
  EXPECT_EQ(Count(), 1) << "nothing appended";
  // The edge along z from the origin crosses the stored line, so x and z span the plane and the
  // input count reaches 2.
  ASSERT_TRUE(manager->IsAPlaneFrom2Lines(PickEdge(o, z)));
  EXPECT_EQ(Count(), 2);
  QELMathPlane plane = PreviewPlane();
  EXPECT_TRUE(plane.GetFirstDirection().IsParallel(QELMathVector(1, 0, 0)));
  EXPECT_TRUE(plane.GetSecondDirection().IsParallel(QELMathVector(0, 0, 1)));
}

TEST_F(ViewCreationDataMgrTest, APointOnTheStoredLineIsRefusedAnotherMakesThePlaneTowardsTheLine) {
  Make(0, 1);
  TraceCapture trace;
  ASSERT_TRUE(manager->IsALine(PickEdge(QELMathPoint(0, 0, 0), QELMathPoint(100, 0, 0))));
  // (100, 0, 0) is an end of the stored line, so it is refused and not appended.
  EXPECT_FALSE(manager->IsAPlaneFromLinePoint(PickVertex(100, 0, 0)));
  EXPECT_TRUE(trace.Has("[Warning] - Selected point is already on stored line"));
  EXPECT_EQ(Count(), 1);
  // The foot of (0, 50, 0) on the x axis is the origin. The vector from the point to its foot is
  // (0, -50, 0), which gives first direction (0, -1, 0).
  ASSERT_TRUE(manager->IsAPlaneFromLinePoint(PickVertex(0, 50, 0)));
  QELMathPlane plane = PreviewPlane();
  EXPECT_TRUE(Same(plane.GetFirstDirection(), 0, -1, 0))
      << "from the point to its foot on the line";
  EXPECT_TRUE(plane.GetSecondDirection().IsParallel(QELMathVector(1, 0, 0)));
}

TEST_F(ViewCreationDataMgrTest, APointThenALineThroughItIsRefused) {
  Make(0, 1);
  TraceCapture trace;
  ASSERT_TRUE(manager->IsAPoint(PickVertex(0, 0, 0)));
  // The vertical edge at the origin passes through the stored point (0, 0, 0), so it is refused.
  EXPECT_FALSE(
      manager->IsAPlaneFromPointLine(PickEdge(QELMathPoint(0, 0, 0), QELMathPoint(0, 0, 20))));
  EXPECT_TRUE(trace.Has("[WARNING] : Selected point is already on the line"));
  ASSERT_TRUE(
      manager->IsAPlaneFromPointLine(PickEdge(QELMathPoint(100, 0, 0), QELMathPoint(100, 0, 20))));
  // The foot of (0, 0, 0) on the vertical line at x = 100 is (100, 0, 0). The direction from the
  // point to the foot is (1, 0, 0).
  EXPECT_TRUE(Same(PreviewPlane().GetFirstDirection(), 1, 0, 0));
}

TEST_F(ViewCreationDataMgrTest, SecondPointsAreComparedExactly) {
  Make(0, 1);
  TraceCapture trace;
  ASSERT_TRUE(manager->IsAPoint(PickVertex(100, 50, 20)));
  // Picking the same vertex again gives identical coordinates, so no line is made and the count
  // stays at 1.
  EXPECT_FALSE(manager->IsALineFrom2Points(PickVertex(100, 50, 20)));
  EXPECT_TRUE(trace.Has("NO (identical points)"));
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(
      manager->IsALineFrom2Points(PointPath(QELMathPoint(100, 50, std::nextafter(20., 21.)))));
  EXPECT_EQ(Count(), 2) << "the last bit is a difference";
}

TEST_F(ViewCreationDataMgrTest, ThreePointsMakeTheirPlaneAndAThirdOnTheLineOfTwoIsRefused) {
  Make(0, 1);
  TraceCapture trace;
  const QELMathPoint p1(0, 0, 0), p2(100, 0, 0), p3(0, 50, 20);
  ASSERT_TRUE(manager->IsAPoint(PickVertex(0, 0, 0)));
  ASSERT_TRUE(manager->IsALineFrom2Points(PickVertex(100, 0, 0)));
  // (0, 0, 0) repeats the first stored point and is refused with the stored point warning.
  EXPECT_FALSE(manager->IsAPlaneFromLinePoint(PickVertex(0, 0, 0)));
  EXPECT_TRUE(trace.Has("[Warning] - Selected point is already on stored point"));
  // On the line through the two: no plane, so nothing to keep.
  EXPECT_FALSE(manager->IsAPlaneFromLinePoint(PointPath(QELMathPoint(50, 0, 0))));
  EXPECT_TRUE(trace.Has("[Warning] - Selected point is already on stored line"));
  EXPECT_EQ(Count(), 2);
  // (0, 50, 20) is off the x axis, so the three points make the plane through p1, p2 and p3 in
  // that order.
  ASSERT_TRUE(manager->IsAPlaneFromLinePoint(PickVertex(0, 50, 20)));
  EXPECT_EQ(PreviewPlane(), QELMathPlane(p1, p2, p3));
}

TEST_F(ViewCreationDataMgrTest, TwoPointsThenALineCrossingTheirsGiveTheirDirectionAndTheLines) {
  Make(0, 1);
  TraceCapture trace;
  const QELMathPoint o(0, 0, 0), x(100, 0, 0);
  ASSERT_TRUE(manager->IsAPoint(PickVertex(0, 0, 0)));
  ASSERT_TRUE(manager->IsALineFrom2Points(PickVertex(100, 0, 0)));
  // A point path holds no line, so the plane from two lines is refused.
  EXPECT_FALSE(manager->IsAPlaneFrom2Lines(PointPath(QELMathPoint(1, 1, 1)))) << "no line picked";
  EXPECT_FALSE(
      manager->IsAPlaneFrom2Lines(PickEdge(QELMathPoint(0, 50, 0), QELMathPoint(100, 50, 0))));
  // The edge from the origin to (100, 0, 0) is the very line the two points make, so it is refused
  // as colinear or identical.
  EXPECT_FALSE(manager->IsAPlaneFrom2Lines(PickEdge(o, x))) << "the points' own line";
  EXPECT_TRUE(trace.Has("[Warning] Colinear or identical lines"));
  EXPECT_EQ(Count(), 2);
  // The vertical edge from the origin crosses the points' line, giving a third input and first
  // direction along +x.
  ASSERT_TRUE(manager->IsAPlaneFrom2Lines(PickEdge(o, QELMathPoint(0, 0, 20))));
  EXPECT_EQ(Count(), 3);
  QELMathPlane plane = PreviewPlane();
  EXPECT_TRUE(Same(plane.GetFirstDirection(), 1, 0, 0));
  EXPECT_TRUE(plane.GetSecondDirection().IsParallel(QELMathVector(0, 0, 1)));
}

TEST_F(ViewCreationDataMgrTest, ABoxlessPartShowsTheEmptyEncumbrancyErrorAndRefuses) {
  // Kind 0 uses preview 1. Kind 3 uses preview 12, and its notice mentions "unfolded" instead of
  // "is empty".
  for (int kind : {0, 3}) {
    Make(kind, kind == 3 ? 12 : 1);
    QELRef<QELDocument> empty(QELPartFeatureDocument::Create());
    // The manager is pointed at a new part document with no body. The box body's pick then yields
    // no 3D encumbrancy and is refused.
    manager->SetDocument(empty.get());
    QELDlgNotify::ClearJournal();
    TraceCapture trace;
    EXPECT_FALSE(manager->IsAValidGeometry(Pick(desk.Body())));
    EXPECT_TRUE(trace.Has("[ERROR] 3D encumbrancy is NIL in ComputeDocumentInformation()!!!"));
    ASSERT_EQ(QELDlgNotify::GetJournal().size(), 1u);
    const std::string text = QELDlgNotify::GetJournal()[0].text.ToUTF8();
    EXPECT_NE(text.find(kind == 3 ? "unfolded" : "is empty"), std::string::npos) << text;
    EXPECT_TRUE(trace.Has("***** Preview State DISABLED."));
    // Each round closes its empty document before the next Make.
    empty->Close();
  }
}

// The end of a front view command: a generated view of the box in the active sheet.
TEST_F(ViewCreationDataMgrTest, CreateViewsMakesAGeneratedViewJournalledAtTheSheetScale) {
  // The execution log runs across CreateViews, so the call count before and after shows whether
  // the journal entry recorded any call.
  QELExecLogEnv::Start();
  Make(0, 1);
  manager->InitJournalLog(1);
  double half = 0.5;
  // The sheet scale is set to 0.5 before the pick, and the created view is expected to carry it.
  desk.Drawing().Sheet()->SetScale(half);
  ASSERT_TRUE(manager->IsAnAcquiredPlane(Pick(desk.FaceAt(QELMathPoint(50, 25, 20)))));
  const size_t before = Views().size();
  const size_t calls = QELExecLogEnv::Calls().size();
  EXPECT_TRUE(manager->CreateViews());
  QELExecLogEnv::Stop();
  std::vector<QELIView_var> views = Views();
  ASSERT_EQ(views.size(), before + 1);
  QELIView_var made = views.back();
  EXPECT_TRUE(QELIDrwResult_var(made)->HasGeneratedGeometry());
  QELIHlrView_var generated(QELIDrwResult_var(made)->GetResult());
  ASSERT_TRUE(generated);
  EXPECT_GT(generated->GetDrawItems().Size(), 0);
  EXPECT_EQ(made->GetViewType(), 1) << "a front view";
  EXPECT_TRUE(made->IsCurrent()) << "activated";
  double scale = 0., x = 0., y = 0., px = 0., py = 0.;
  QELIADrawingView_var(made)->get_Scale(&scale);
  QELIADrawingView_var(made)->get_X(&x);
  QELIADrawingView_var(made)->get_Y(&y);
  preview->GetViewPosition(px, py, 0);
  EXPECT_EQ(scale, 0.5);
  // The view is placed exactly at the preview's position, which is compared without tolerance.
  EXPECT_EQ(x, px);
  EXPECT_EQ(y, py);
  const std::vector<std::string>& record = desk.Window()->GetRecord();
  std::vector<std::string> values;
  for (const std::string& line : record)
    if (line.rfind("value ", 0) == 0) values.push_back(line.substr(6));
  // The progress bar must step through these seven values in this order and be hidden once
  // CreateViews returns.
  EXPECT_EQ(values, (std::vector<std::string>{"10", "30", "50", "60", "70", "80", "100"}));
  EXPECT_EQ(desk.Window()->IsProgressBarVisible(), 0);
  EXPECT_EQ(QELExecLogEnv::Calls().size(), calls) << "the journal entry recorded no call here";
}

TEST_F(ViewCreationDataMgrTest, UnfoldedViewsAreNamedAfterTheirCount) {
  for (const char* expected : {"Unfolded view[3]", "Unfolded view[4]"}) {
    // Each round adds one more unfolded view to the same sheet, so the name's number rises by one
    // from one round to the next.
    Make(3, 12);
    ASSERT_TRUE(manager->IsAnAcquiredPlane(Pick(desk.FaceAt(QELMathPoint(50, 25, 20)))));
    ASSERT_TRUE(manager->CreateViews());
    QELIView_var made = Views().back();
    QELIWskParm_var name(made->GetNameParameter());
    ASSERT_TRUE(name);
    EXPECT_EQ(name->Show().ToUTF8(), expected);
    EXPECT_TRUE(QELIDrwResult_var(made)->HasGeneratedGeometry());
  }
}

TEST_F(ViewCreationDataMgrTest, ADefaultViewKeepsTheDefaultScale) {
  double half = 0.5;
  desk.Drawing().Sheet()->SetScale(half);
  // A view marked as the sheet's default feature makes the manager ignore the sheet's 0.5 scale
  // for the new view.
  QELIView_var model = desk.Drawing().AddView(1, 50., 50.);
  QELIDrwDefault_var(model)->SetAsDefaultFeature("Sheet");
  Make(0, 1);
  TraceCapture trace;
  ASSERT_TRUE(manager->IsAnAcquiredPlane(Pick(desk.FaceAt(QELMathPoint(50, 25, 20)))));
  ASSERT_TRUE(manager->CreateViews());
  double scale = 0.;
  QELIADrawingView_var(Views().back())->get_Scale(&scale);
  EXPECT_NE(scale, 0.5);
  EXPECT_TRUE(trace.Has("### ###  A Set As Default on a view has been detected."));
}

// Without a drawing active in the user interface the scripting road has nothing to
// add the view to: no view, a failure told with the drafting error, and the progress
// bar taken down.
TEST_F(ViewCreationDataMgrTest, AMissingScriptingObjectEndsWithoutAView) {
  // With no UI active object there is no scripting drawing to add to. The desk's destructor
  // restores the previous active object afterwards.
  QELSktEditorToolbox::SetUIActiveObject(nullptr);
  Make(0, 1);
  ASSERT_TRUE(manager->IsAnAcquiredPlane(Pick(desk.FaceAt(QELMathPoint(50, 25, 20)))));
  HRESULT status = S_OK;
  // Both outputs start as non-null markers, which the test never dereferences. The check below
  // then shows that AddViewToActiveSheet sets them to null on failure.
  QELIADrawingView* view = reinterpret_cast<QELIADrawingView*>(1);
  QELIAGenerativeViewBehavior* behavior = reinterpret_cast<QELIAGenerativeViewBehavior*>(1);
  manager->AddViewToActiveSheet(status, view, behavior);
  EXPECT_TRUE(FAILED(status));
  EXPECT_EQ(view, nullptr);
  EXPECT_EQ(behavior, nullptr);
  const size_t before = Views().size();
  QELDlgNotify::ClearJournal();
  // CreateViews still returns true, but no view is added, and exactly one drafting error is
  // notified.
  EXPECT_TRUE(manager->CreateViews());
  EXPECT_EQ(Views().size(), before);
  EXPECT_EQ(desk.Window()->IsProgressBarVisible(), 0);
  ASSERT_EQ(QELDlgNotify::GetJournal().size(), 1u);
  EXPECT_EQ(QELDlgNotify::GetJournal()[0].text.ToUTF8(),
            QELMsgCatalog::BuildMessage("QELDrwError", "QELDrwError.ViewNotCreated").ToUTF8());
}

}  // namespace
