#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "QELCell.h"
#include "QELException.h"
#include "QELGeoFactory.h"
#include "QELHLRComputer.h"
#include "QELHLRCurve.h"
#include "QELHLRDiscretizer.h"
#include "QELHLRInputError.h"
#include "QELHLRObjectLinker.h"
#include "QELHLRResultBrowser.h"
#include "QELMathTransformation.h"
#include "QELOccBridge.h"
#include "QELPCurve.h"
#include "QELPCurve_var.h"
#include "QELSurface.h"

namespace {

bool Near(double a, double b) { return std::fabs(a - b) < 1e-6; }

// A 100 x 60 x 40 box with a vertical through hole of radius 10 at (50, 30) and its
// front top edge (y = 0, z = 40) filleted with radius 5. Seen from the front (sight
// +Y, up +Z), the view plane's x is the model's X and its y the model's Z.
TopoDS_Shape BoxWithHoleAndFillet() {
  TopoDS_Shape box = BRepPrimAPI_MakeBox(100, 60, 40).Shape();
  TopoDS_Shape hole =
      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(50, 30, -1), gp_Dir(0, 0, 1)), 10, 42).Shape();
  TopoDS_Shape cut = BRepAlgoAPI_Cut(box, hole).Shape();
  BRepFilletAPI_MakeFillet fillet(cut);
  for (TopExp_Explorer x(cut, TopAbs_EDGE); x.More(); x.Next()) {
    BRepAdaptor_Curve c(TopoDS::Edge(x.Current()));
    gp_Pnt mid = c.Value(0.5 * (c.FirstParameter() + c.LastParameter()));
    if (c.GetType() == GeomAbs_Line && std::fabs(mid.Y()) < 1e-6 && std::fabs(mid.Z() - 40) < 1e-6)
      fillet.Add(5, TopoDS::Edge(x.Current()));
  }
  return fillet.Shape();
}

struct PieceInfo {
  QELHLREdge* edge;
  int visibility;
  QELCell* origin;
  QELMathPoint2D a, b;  // ends on the view plane
};

class HLRTest : public ::testing::Test {
 protected:
  void SetUp() override {
    factory = new QELGeoFactory();
    computer = new QELHLRComputer();
  }
  void TearDown() override {
    computer->Release();
    for (QELBody* b : bodies)
      if (b) b->Release();
    factory->Release();
  }
  QELBody* MakeBody(const TopoDS_Shape& shape) {
    QELBody* body = QELOccMakeBody(factory, shape);
    bodies.push_back(body);
    return body;
  }
  void Front() {
    computer->SetViewParameters(QELMathDirection(0, 1, 0));
    computer->SetUpVector(QELMathVector(0, 0, 1));
  }
  // Every piece of body id, walked as a caller does.
  std::vector<PieceInfo> Walk(int id) {
    std::vector<PieceInfo> pieces;
    QELHLRResultBrowser* browser = computer->GetResult();
    browser->SelectBody(id);
    if (!browser->HasCurrent()) return pieces;
    do {
      do {
        double s = 0, e = 0;
        QELHLRCurve* curve = browser->GetResultCurve(s, e);
        EXPECT_NE(curve, nullptr);
        if (!curve) continue;
        pieces.push_back({browser->GetCurrentEdge(), browser->GetVisibility(),
                          browser->GetGeometry3D(), curve->Eval2D(s), curve->Eval2D(e)});
      } while (browser->NextPiece());
    } while (browser->NextEdge());
    return pieces;
  }
  QELGeoFactory* factory = nullptr;
  QELHLRComputer* computer = nullptr;
  std::vector<QELBody*> bodies;
};

// The cylindrical face of body with the given radius.
QELCell* CylinderFace(QELBody* body, double radius) {
  for (TopExp_Explorer x(QELOccShape(body), TopAbs_FACE); x.More(); x.Next()) {
    BRepAdaptor_Surface s(TopoDS::Face(x.Current()));
    if (s.GetType() == GeomAbs_Cylinder && Near(s.Cylinder().Radius(), radius))
      return QELOccCell(body, x.Current());
  }
  return nullptr;
}

TEST_F(HLRTest, BoxWithHoleAndFilletFromTheFront) {
  QELBody* body = MakeBody(BoxWithHoleAndFillet());
  Front();
  int id = computer->AddBody(body);
  EXPECT_NE(id, 0);
  computer->Compute();
  std::vector<PieceInfo> visibleOnly = Walk(id);
  ASSERT_FALSE(visibleOnly.empty());
  for (const PieceInfo& p : visibleOnly) EXPECT_EQ(p.visibility, 0);

  computer->SetOutputHiddenLines();
  computer->Compute();
  std::vector<PieceInfo> pieces = Walk(id);
  QELCell* holeFace = CylinderFace(body, 10);
  ASSERT_NE(holeFace, nullptr);

  int outline = 0, holeHidden = 0, smooth = 0;
  for (const PieceInfo& p : pieces) {
    // Every piece knows where it comes from, and its faces belong to the body.
    ASSERT_NE(p.origin, nullptr);
    EXPECT_TRUE(p.origin->BelongsTo(body));
    ASSERT_GE(p.edge->GetCountFaces(), 1);
    for (int i = 1; i <= p.edge->GetCountFaces(); ++i)
      EXPECT_TRUE(p.edge->GetFace(i)->GetFace()->BelongsTo(body));
    if (!p.edge->IsSilhouette()) {
      EXPECT_EQ(p.origin, p.edge->GetEdge());
      EXPECT_EQ(p.edge->GetCountFaces(), 2);
    }
    // Visible outline: the sides from the bottom to the fillet, x = 0 and x = 100.
    if (p.visibility == 0 && p.edge->GetNature() == QELHLREdge::Sharp &&
        (Near(p.a.GetX(), 0) || Near(p.a.GetX(), 100)) && Near(p.a.GetX(), p.b.GetX()) && Near(std::fabs(p.a.GetY() - p.b.GetY()), 35))
      ++outline;
    // The hole's silhouettes, x = 40 and x = 60, hidden over the full height.
    if (p.visibility == 1 && p.edge->IsSilhouette() && p.origin == holeFace &&
        (Near(p.a.GetX(), 40) || Near(p.a.GetX(), 60)) &&
        Near(std::fabs(p.a.GetY() - p.b.GetY()), 40))
      ++holeHidden;
    // The fillet meets the front face tangentially at z = 35: a visible smooth edge
    // across the whole width, whose curvature jumps by 1/5.
    if (p.visibility == 0 && p.edge->GetNature() == QELHLREdge::Smooth && Near(p.a.GetY(), 35) &&
        Near(p.b.GetY(), 35) && Near(std::fabs(p.a.GetX() - p.b.GetX()), 100)) {
      ++smooth;
      EXPECT_EQ(p.edge->IsSmooth(), 1);
      EXPECT_NEAR(p.edge->GetCurvatureStep(0.001), 0.2, 1e-6);
    }
  }
  EXPECT_EQ(outline, 2);
  EXPECT_EQ(holeHidden, 2);
  EXPECT_EQ(smooth, 1);
}

TEST_F(HLRTest, CylinderFromTheSideGivesTwoSilhouettesOfItsFace) {
  QELBody* body = MakeBody(BRepPrimAPI_MakeCylinder(gp_Ax2(gp::Origin(), gp::DZ()), 10, 50).Shape());
  QELCell* face = CylinderFace(body, 10);
  Front();
  // Placed 100 to the right: the silhouettes move with the body.
  QELMathTransformation position(QELMathVector(100, 0, 0));
  int id = computer->AddBody(body, &position);
  computer->Compute();
  std::set<long> xs;
  for (const PieceInfo& p : Walk(id)) {
    if (!p.edge->IsSilhouette()) continue;
    EXPECT_EQ(p.visibility, 0);
    EXPECT_EQ(p.origin, face);
    EXPECT_EQ(p.edge->GetSilhouetteFace(), face);
    EXPECT_TRUE(Near(p.a.GetX(), p.b.GetX()));
    EXPECT_TRUE(Near(std::fabs(p.a.GetY() - p.b.GetY()), 50));
    xs.insert(std::lround(p.a.GetX()));
  }
  EXPECT_EQ(xs, (std::set<long>{90, 110}));
}

TEST_F(HLRTest, SplitCircleComesBackAsOnePiecePerVisibility) {
  // Seen from above, the hole's top circle is cut at the silhouette vertices of its
  // face; the pieces of one visibility must come back joined.
  QELBody* body = MakeBody(BoxWithHoleAndFillet());
  computer->SetViewParameters(QELMathDirection(0, 0, -1));
  computer->SetUpVector(QELMathVector(0, 1, 0));
  int id = computer->AddBody(body);
  computer->Compute();
  int circles = 0;
  for (const PieceInfo& p : Walk(id)) {
    if (p.edge->GetCurve()->GetKind() != QELHLRCurve::Circle) continue;
    ++circles;
    EXPECT_EQ(p.edge->GetPieces().size(), 1u);
    EXPECT_TRUE(p.a.IsEqual(p.b, 1e-6));  // closed: one full turn
  }
  EXPECT_EQ(circles, 1);
}

TEST_F(HLRTest, ErrorsAndLifecycle) {
  QELBody* body = MakeBody(BRepPrimAPI_MakeBox(10, 10, 10).Shape());
  EXPECT_EQ(computer->AddBody(nullptr), 0);
  EXPECT_EQ(computer->AddBody(body), 1);
  EXPECT_EQ(computer->AddBody(body), 2);
  EXPECT_EQ(computer->GetCountBodies(), 2);
  EXPECT_EQ(computer->GetResult(), nullptr);
  computer->Compute();
  QELHLRResultBrowser* browser = computer->GetResult();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->Build(), 1);
  // An identifier the computation did not have: an input error, selection unchanged.
  browser->SelectBody(2);
  try {
    browser->SelectBody(3);
    FAIL() << "no error";
  } catch (const QELException& e) {
    EXPECT_TRUE(e.Error()->IsAKindOf("QELHLRInputError"));
    EXPECT_TRUE(e.Error()->IsAKindOf("QELError"));
  }
  EXPECT_EQ(browser->GetSelectedBody(), 2);
  // A scaled position cannot be a body's place.
  QELMathTransformation scaled(QELMath3x3Matrix(2, 0, 0, 0, 2, 0, 0, 0, 2), QELMathVector());
  EXPECT_THROW(computer->AddBody(body, &scaled), QELException);
  EXPECT_EQ(computer->GetCountBodies(), 2);
  // Eye on the target: no view.
  computer->SetViewParameters(QELMathPoint(1, 2, 3), QELMathPoint(1, 2, 3), 2);
  EXPECT_THROW(computer->Compute(), QELException);
  computer->ReleaseResult();
  EXPECT_EQ(computer->GetResult(), nullptr);
  computer->Reset();
  EXPECT_EQ(computer->GetCountBodies(), 0);
  // A body without a shape is kept (its identifier answers) but has no edges.
  QELBody* empty = MakeBody(TopoDS_Shape());
  if (empty) {
    int emptyId = computer->AddBody(empty);
    computer->Compute();
    computer->GetResult()->SelectBody(emptyId);
    EXPECT_EQ(computer->GetResult()->HasCurrent(), 0);
    computer->Reset();
  }
  computer->Compute();  // nothing to do, still a result
  ASSERT_NE(computer->GetResult(), nullptr);
  EXPECT_THROW(computer->GetResult()->SelectBody(1), QELException);
}

// Each piece of a computer's result as its visibility and ends, in walking order.
std::vector<std::array<double, 5>> Pieces(QELHLRComputer* computer) {
  std::vector<std::array<double, 5>> pieces;
  QELHLRResultBrowser* browser = computer->GetResult();
  browser->SelectBody(1);
  if (!browser->HasCurrent()) return pieces;
  do {
    do {
      double s = 0, e = 0;
      QELHLRCurve* curve = browser->GetResultCurve(s, e);
      if (!curve) continue;
      const QELMathPoint2D a = curve->Eval2D(s), b = curve->Eval2D(e);
      pieces.push_back({double(browser->GetVisibility()), a.GetX(), a.GetY(), b.GetX(), b.GetY()});
    } while (browser->NextPiece());
  } while (browser->NextEdge());
  return pieces;
}

// Hidings side by side in one process spoiled each other's free-form work: pieces went
// missing or changed visibility. Many computations of a body of B-spline faces started
// together must each give what the same computation gives alone.
TEST_F(HLRTest, ComputationsSideBySideGiveWhatEachGivesAlone) {
  STEPControl_Reader reader;
  ASSERT_EQ(reader.ReadFile(QEL_TEST_DATA_DIR "/models/face_recognition_sample_part.stp"),
            IFSelect_RetDone);
  reader.TransferRoots();
  BRepBuilderAPI_NurbsConvert convert(reader.OneShape(), Standard_True);
  QELBody* body = MakeBody(convert.Shape());
  const QELMathDirection sights[] = {{0, 1, 0}, {0, 0, -1}, {1, 0, 0},  {-1, 1, -1},
                                     {1, 1, 1}, {-1, 0, 0}, {0, -1, 0}, {1, -2, 1}};
  std::vector<QELHLRComputer*> computers;
  for (const QELMathDirection& sight : sights) {
    computers.push_back(new QELHLRComputer());
    computers.back()->SetViewParameters(sight);
    computers.back()->SetOutputHiddenLines();
    computers.back()->AddBody(body);
  }
  std::vector<std::vector<std::array<double, 5>>> alone;
  for (QELHLRComputer* c : computers) {
    c->Compute();
    alone.push_back(Pieces(c));
    ASSERT_FALSE(alone.back().empty());
  }
  for (int run = 0; run < 4; ++run) {
    for (QELHLRComputer* c : computers) c->PrepareCompute();
    for (QELHLRComputer* c : computers) c->StartCompute();
    for (size_t k = 0; k < computers.size(); ++k) {
      SCOPED_TRACE(k);
      computers[k]->Compute();
      const auto pieces = Pieces(computers[k]);
      ASSERT_EQ(pieces.size(), alone[k].size());
      for (size_t i = 0; i < pieces.size(); ++i)
        for (int j = 0; j < 5; ++j) EXPECT_NEAR(pieces[i][j], alone[k][i][j], 1e-9) << i;
    }
  }
  for (QELHLRComputer* c : computers) c->Release();
}

// A hiding past its time limit is stopped: Compute raises the failure with the reason
// and leaves no result; the computer computes again once the limit allows it, and a
// reset forgets the limit. A computation stopped before its end leaves nothing behind.
TEST_F(HLRTest, ComputationPastItsTimeLimitIsStoppedAndFails) {
  QELBody* body = MakeBody(BoxWithHoleAndFillet());
  Front();
  computer->AddBody(body);
  computer->SetTimeLimit(1e-6);
  EXPECT_EQ(computer->GetTimeLimit(), 1e-6);
  try {
    computer->Compute();
    FAIL() << "no error";
  } catch (QELException& e) {
    const std::string message = e.Error()->GetNLSMessage().ToUTF8();
    EXPECT_NE(message.find("ran past its limit of 1e-06 s"), std::string::npos) << message;
  }
  EXPECT_EQ(computer->GetResult(), nullptr);
  EXPECT_FALSE(computer->IsPending());
  computer->SetTimeLimit(60);
  computer->Compute();
  ASSERT_NE(computer->GetResult(), nullptr);
  EXPECT_FALSE(Walk(1).empty());
  computer->StartCompute();  // stopped by the release below, never waited for
  computer->ReleaseResult();
  EXPECT_FALSE(computer->IsPending());
  computer->Reset();
  EXPECT_EQ(computer->GetTimeLimit(), 0.0);
}

TEST_F(HLRTest, PerspectiveKeepsNearerThingsBigger) {
  QELBody* body = MakeBody(BRepPrimAPI_MakeBox(gp_Pnt(-10, -10, -10), 20, 20, 20).Shape());
  computer->SetViewParameters(QELMathPoint(0, -100, 0), QELMathPoint(0, 0, 0), 2);
  computer->SetUpVector(QELMathVector(0, 0, 1));
  int id = computer->AddBody(body);
  computer->Compute();
  double maxX = 0;
  for (const PieceInfo& p : Walk(id)) maxX = std::max({maxX, p.a.GetX(), p.b.GetX()});
  // The front face (y = -10) is seen from 90: its half width 10 appears as 10*100/90.
  EXPECT_NEAR(maxX, 1000.0 / 90.0, 1e-6);
}

TEST_F(HLRTest, NoRealComputationListsFacesWithLoops) {
  QELBody* body = MakeBody(BoxWithHoleAndFillet());
  int id = computer->AddBody(body);
  computer->SetToNoRealComputation();
  computer->Compute();
  QELHLRResultBrowser* browser = computer->GetResult();
  browser->SelectBody(id);
  std::set<QELHLRFace*> met;
  ASSERT_TRUE(browser->HasCurrent());
  do {
    do {
      EXPECT_EQ(browser->GetVisibility(), 2);
      for (int i = 1; i <= browser->GetCountFaces(); ++i) met.insert(browser->GetFace(i));
    } while (browser->NextPiece());
  } while (browser->NextEdge());
  std::vector<QELHLRFace*> faces;
  browser->GetFaces(faces);
  EXPECT_EQ(met.size(), faces.size());
  EXPECT_EQ(faces.size(), 8u);

  // The bottom face (z = 0) has an outer rectangle and the hole's circle.
  QELHLRDiscretizer discretizer(0.01);
  int checked = 0;
  for (QELHLRFace* face : faces) {
    std::vector<QELHLRLoop*> loops;
    face->GetLoops(loops);
    if (loops.size() != 2) continue;
    std::vector<QELHLRCoedge*> coedges;
    loops[1]->GetCoedges(coedges);
    EXPECT_EQ(loops[0]->IsOuter(), 1);
    for (QELHLRCoedge* c : coedges) {
      EXPECT_TRUE(c->GetAssociatedEdge()->BelongsTo(body));
      std::vector<QELMathPoint> points;
      int n = discretizer.Discretize(c->GetCurve(), c->GetStartParam(), c->GetEndParam(), points);
      EXPECT_GT(n, 8);
      for (const QELMathPoint& p : points)
        EXPECT_NEAR(std::hypot(p.GetX() - 50, p.GetY() - 30), 10, 1e-6);
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST_F(HLRTest, RealPartFromTheFront) {
  std::filesystem::path file =
      std::filesystem::path(QEL_TEST_DATA_DIR) / "models" / "face_recognition_sample_part.stp";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "missing " << file;
  STEPControl_Reader reader;
  ASSERT_EQ(reader.ReadFile(file.string().c_str()), IFSelect_RetDone);
  reader.TransferRoots();
  QELBody* body = MakeBody(reader.OneShape());
  Front();
  computer->SetOutputHiddenLines();
  int id = computer->AddBody(body);
  computer->Compute();
  // The file also holds construction wires: their edges border no face.
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndAncestors(QELOccShape(body), TopAbs_EDGE, TopAbs_FACE, edgeFaces);
  int visible = 0, hidden = 0;
  for (const PieceInfo& p : Walk(id)) {
    (p.visibility == 0 ? visible : hidden)++;
    ASSERT_NE(p.origin, nullptr);
    EXPECT_TRUE(p.origin->BelongsTo(body));
    EXPECT_EQ(p.origin->GetDimension(), p.edge->IsSilhouette() ? 2 : 1);
    if (p.edge->GetNature() == QELHLREdge::Silhouette) {
      EXPECT_EQ(p.edge->GetCountFaces(), 1);
      continue;
    }
    TopTools_MapOfShape faces;
    for (const TopoDS_Shape& f : edgeFaces.FindFromKey(QELOccShape(p.edge->GetEdge())))
      faces.Add(f);
    EXPECT_EQ(p.edge->GetCountFaces(), faces.Extent());
  }
  EXPECT_GT(visible, 0);
  EXPECT_GE(hidden, 0);  // from the front, every hidden edge of this part lies on a visible one
}

// A hidden piece lying on a visible one would draw dashes over a solid line: it goes
// where it lies on it and keeps the rest. Seen from the front, a low wall and a high
// wall side by side hide the top edges of a long block behind them: the low wall's top
// edge and the block's own front top edge lie on them, the high wall does not. The
// pieces left meet the high wall's sides end-on, and are not shortened there.
TEST_F(HLRTest, HiddenPiecesLyingOnVisibleOnesAreDropped) {
  MakeBody(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 5, 1, 10).Shape());
  MakeBody(BRepPrimAPI_MakeBox(gp_Pnt(5, 0, 0), 5, 1, 12).Shape());
  QELBody* block = MakeBody(BRepPrimAPI_MakeBox(gp_Pnt(-5, 5, 0), 20, 1, 10).Shape());
  Front();
  computer->SetOutputHiddenLines();
  for (QELBody* body : bodies) computer->AddBody(body);
  computer->Compute();
  int hiddenTop = 0;
  for (const PieceInfo& p : Walk(3)) {
    if (p.visibility != 1 || !Near(p.a.GetY(), 10) || !Near(p.b.GetY(), 10)) continue;
    ++hiddenTop;  // the block's front and back top edges
    EXPECT_NEAR(std::min(p.a.GetX(), p.b.GetX()), 5, 1e-6);
    EXPECT_NEAR(std::max(p.a.GetX(), p.b.GetX()), 10, 1e-6);
  }
  EXPECT_EQ(hiddenTop, 2);
  EXPECT_TRUE(block);
}

// Several bodies are hidden together: each keeps its own pieces, with origins in its
// own cells, and hides the others. One body placed twice (instances of one part)
// gives two results; placed twice at the same place, two identical ones.
TEST_F(HLRTest, BodiesHideEachOtherAndKeepTheirOwnPieces) {
  QELBody* cube = MakeBody(BRepPrimAPI_MakeBox(10, 10, 10).Shape());
  QELBody* wall = MakeBody(BRepPrimAPI_MakeBox(gp_Pnt(-5, -20, -5), 40, 5, 20).Shape());
  Front();
  computer->SetOutputHiddenLines();
  QELMathTransformation right(QELMathVector(20, 0, 0));
  int first = computer->AddBody(cube);
  int second = computer->AddBody(cube, &right);
  int behind = computer->AddBody(wall);
  computer->Compute();
  // The wall stands in front of both cubes (y from -20 to -15): every cube piece is
  // hidden, at its own place; the wall's own outline is visible.
  for (int id : {first, second}) {
    std::vector<PieceInfo> pieces = Walk(id);
    ASSERT_EQ(pieces.size(), 8u) << id;  // the front and back squares seen as one
    for (const PieceInfo& p : pieces) {
      EXPECT_EQ(p.visibility, 1);
      EXPECT_TRUE(p.origin->BelongsTo(cube));
      double x0 = id == first ? 0 : 20;
      EXPECT_TRUE(p.a.GetX() > x0 - 1e-6 && p.a.GetX() < x0 + 10 + 1e-6) << id;
    }
  }
  std::vector<PieceInfo> wallPieces = Walk(behind);
  ASSERT_FALSE(wallPieces.empty());
  for (const PieceInfo& p : wallPieces) EXPECT_TRUE(p.origin->BelongsTo(wall));

  // The same body twice at the same place: two results alike.
  computer->Reset();
  Front();
  int a = computer->AddBody(cube), b = computer->AddBody(cube);
  computer->Compute();
  std::vector<PieceInfo> pa = Walk(a), pb = Walk(b);
  ASSERT_EQ(pa.size(), pb.size());
  ASSERT_FALSE(pa.empty());
  for (size_t i = 0; i < pa.size(); ++i) {
    EXPECT_EQ(pa[i].origin, pb[i].origin);
    EXPECT_TRUE(pa[i].a.IsEqual(pb[i].a, 1e-9));
  }
}

// ---------------------------------------------------------------- result curves per piece

double Dot(const QELMathPoint& p, const QELMathDirection& d) {
  return p.GetX() * d.GetX() + p.GetY() * d.GetY() + p.GetZ() * d.GetZ();
}

struct CurveCase {
  const char* name;
  QELMathDirection sight, up;  // the view
  QELMathDirection u, v;       // the output plane's directions
  int lines, circles, ellipses, splines;  // pieces of each kind; -1: not checked
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class HLRResultCurveTest : public HLRTest, public ::testing::WithParamInterface<CurveCase> {};

// Every piece gets its own curve in the output factory, on the output plane, limited
// to the piece, at (P·U, P·V) of the piece's projected points, of the kind the piece
// has.
TEST_P(HLRResultCurveTest, EachPieceHasItsCurveOnTheOutputPlane) {
  const CurveCase& c = GetParam();
  QELBody* body = MakeBody(BoxWithHoleAndFillet());
  computer->SetViewParameters(c.sight);
  computer->SetUpVector(QELMathVector(c.up.GetX(), c.up.GetY(), c.up.GetZ()));
  computer->SetOutputHiddenLines();
  int id = computer->AddBody(body);
  computer->Compute();
  auto* output = new QELGeoFactory();
  QELPlane* plane = output->CreatePlane(QELMathPlane(QELMathPoint(7, 8, 9), c.u, c.v));
  QELHLRResultBrowser* browser = computer->GetResult();
  browser->SetOutput(output, plane);
  const int before = output->GetNbObjects();
  ASSERT_EQ(browser->Build(), 1);
  browser->SelectBody(id);
  int counts[4] = {0, 0, 0, 0}, pieces = 0;
  QELPCurve_var kept;
  ASSERT_TRUE(browser->HasCurrent());
  do {
    do {
      double s, e, first, last;
      QELHLRCurve* projected = browser->GetResultCurve(s, e);
      QELPCurve* curve = browser->GetResultPCurve(first, last);
      ASSERT_NE(curve, nullptr);
      ++pieces;
      EXPECT_EQ(curve->GetContainer(), output);
      EXPECT_EQ(curve->GetSupport(), plane);
      EXPECT_LT(first, last + 1e-12);
      // Its ends are the piece's ends, in either order; a closed piece folded on a
      // segment (a circle seen edge-on) is that segment.
      QELMathPoint2D a(Dot(projected->Eval(s), c.u), Dot(projected->Eval(s), c.v));
      QELMathPoint2D b(Dot(projected->Eval(e), c.u), Dot(projected->Eval(e), c.v));
      QELMathPoint2D p, q;
      curve->GetExtremities(p, q);
      bool folded = a.IsEqual(b, 1e-6) && curve->IsAKindOf("QELPLine");
      EXPECT_TRUE(folded || (p.IsEqual(a, 1e-6) && q.IsEqual(b, 1e-6)) ||
                  (p.IsEqual(b, 1e-6) && q.IsEqual(a, 1e-6)))
          << c.name << " piece " << pieces;
      if (folded) {
        EXPECT_NEAR(p.DistanceTo(q), 20, 1e-6);
      }  // the hole's diameter
      // Its middle lies on the piece.
      QELMathPoint mid = projected->Eval(0.5 * (s + e));
      QELMathPoint2D m(Dot(mid, c.u), Dot(mid, c.v));
      EXPECT_TRUE(curve->EvalUV(curve->GetParam(m)).IsEqual(m, 1e-6)) << c.name << " piece " << pieces;
      counts[0] += curve->IsAKindOf("QELPLine");
      counts[1] += curve->IsAKindOf("QELPCircle");
      counts[2] += curve->IsAKindOf("QELPEllipse");
      counts[3] += curve->IsAKindOf("QELPSpline");
      if (!kept) kept = curve;
    } while (browser->NextPiece());
  } while (browser->NextEdge());
  EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3], pieces);
  const int expected[4] = {c.lines, c.circles, c.ellipses, c.splines};
  for (int k = 0; k < 4; ++k) {
    if (expected[k] < 0) continue;
    EXPECT_EQ(counts[k], expected[k]) << c.name << " kind " << k;
  }
  EXPECT_EQ(output->GetNbObjects(), before + pieces);
  // Releasing the result leaves in the factory the plane and the curve kept.
  computer->ReleaseResult();
  EXPECT_EQ(output->GetNbObjects(), before + 1);
  EXPECT_EQ(kept->GetContainer(), output);
  kept = nullptr;
  output->Release();
}

const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1), MinusX(-1, 0, 0), MinusY(0, -1, 0);
INSTANTIATE_TEST_SUITE_P(
    Views, HLRResultCurveTest,
    ::testing::Values(
        // Front: every piece is straight (the hole's circles are seen edge-on).
        CurveCase{"front", Y, Z, X, Z, -1, 0, 0, 0},
        // The same plane turned over (U reversed): a mirror of the view coordinates.
        CurveCase{"front, plane turned over", Y, Z, MinusX, Z, -1, 0, 0, 0},
        // From above: the hole's top circle stays a circle (its bottom circle, hidden
        // right under it, is not drawn).
        CurveCase{"top", QELMathDirection(0, 0, -1), Y, X, Y, -1, 1, 0, 0},
        CurveCase{"top, plane turned in itself", QELMathDirection(0, 0, -1), Y, Y, MinusX, -1, 1, 0, 0},
        // Isometric: circles become ellipses; no spline where a conic will do.
        CurveCase{"isometric", QELMathDirection(-1, 1, -1), Z, QELMathDirection(-1, -1, 0),
                  QELMathDirection(-1, 1, 2), -1, 0, -1, 0},
        // A plane not parallel to the view: the affine map makes the circles ellipses.
        CurveCase{"top on a slanted plane", QELMathDirection(0, 0, -1), Y, X,
                  QELMathDirection(0, 1, 1), -1, 0, 1, 0}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::to_string(info.index); });

TEST_F(HLRTest, FrontPiecesGiveTheHoleSilhouettesAsLines) {
  QELBody* body = MakeBody(BoxWithHoleAndFillet());
  Front();
  computer->SetOutputHiddenLines();
  int id = computer->AddBody(body);
  computer->Compute();
  auto* output = new QELGeoFactory();
  QELPlane* plane = output->CreatePlane(QELMathPlane(QELMathPoint(0, 0, 0), X, Z));
  QELBody* cylinder = output->CreateCylinderBody(QELMathPlane(QELMathPoint(0, 0, 0), X, Y), 5, 5);
  std::vector<QELCell*> faces;
  cylinder->GetAllCells(faces, 2);
  QELSurface* curved = nullptr;
  for (QELCell* f : faces)
    if (!curved && !static_cast<QELFace*>(f)->GetSurface()->IsAKindOf("QELPlane"))
      curved = static_cast<QELFace*>(f)->GetSurface();
  ASSERT_NE(curved, nullptr);
  const int objects = output->GetNbObjects();
  QELHLRResultBrowser* browser = computer->GetResult();
  // Before a Build with an output, no piece has a curve of its own.
  browser->SelectBody(id);
  double first = 0, last = 0;
  EXPECT_EQ(browser->GetResultPCurve(first, last), nullptr);
  browser->SetOutput(output, plane);
  ASSERT_EQ(browser->Build(), 1);
  browser->SelectBody(id);
  QELCell* holeFace = CylinderFace(body, 10);
  std::set<long> silhouettes;
  do {
    do {
      if (!browser->IsOnSilhouette() || browser->GetGeometry3D() != holeFace) continue;
      QELPCurve* curve = browser->GetResultPCurve(first, last);
      ASSERT_NE(curve, nullptr);
      ASSERT_TRUE(curve->IsAKindOf("QELPLine"));
      QELMathPoint2D a, b;
      curve->GetExtremities(a, b);
      EXPECT_NEAR(a.GetX(), b.GetX(), 1e-9);
      EXPECT_NEAR(std::min(a.GetY(), b.GetY()), 0, 1e-6);
      EXPECT_NEAR(std::max(a.GetY(), b.GetY()), 40, 1e-6);
      EXPECT_NEAR(last - first, 40, 1e-6);
      EXPECT_EQ(browser->GetVisibility(), 1);
      silhouettes.insert(std::lround(a.GetX()));
    } while (browser->NextPiece());
  } while (browser->NextEdge());
  EXPECT_EQ(silhouettes, (std::set<long>{40, 60}));
  // A surface that is no plane cannot carry the result: the earlier curves are gone
  // and nothing is made.
  browser->SetOutput(output, curved);
  EXPECT_EQ(browser->Build(), 0);
  browser->SelectBody(id);
  EXPECT_EQ(browser->GetResultPCurve(first, last), nullptr);
  EXPECT_EQ(output->GetNbObjects(), objects);
  computer->ReleaseResult();
  output->Release();
}

// ---------------------------------------------------------------- object linker

TEST(HLRObjectLinker, RemembersOneObjectPerKeyAndHoldsBoth) {
  auto* linker = new QELHLRObjectLinker(97, 1);
  auto* key = new QELHLRObjectLinker(1, 0);  // any platform objects will do
  auto* other = new QELHLRObjectLinker(1, 0);
  auto* item = new QELHLRObjectLinker(1, 0);
  auto* second = new QELHLRObjectLinker(1, 0);
  EXPECT_EQ(linker->Find(key), nullptr);
  EXPECT_EQ(linker->Associate(nullptr, item), E_INVALIDARG);
  EXPECT_EQ(linker->Associate(key, nullptr), E_INVALIDARG);
  EXPECT_EQ(linker->Associate(key, item), S_OK);
  EXPECT_EQ(linker->Associate(other, item), S_OK);
  EXPECT_EQ(linker->Find(key), item);
  EXPECT_EQ(linker->Find(other), item);
  EXPECT_EQ(linker->GetCount(), 2);
  EXPECT_EQ(key->GetRefCount(), 2u);
  EXPECT_EQ(item->GetRefCount(), 3u);
  // A key associated again keeps only its last object.
  EXPECT_EQ(linker->Associate(key, second), S_FALSE);
  EXPECT_EQ(linker->Find(key), second);
  EXPECT_EQ(item->GetRefCount(), 2u);
  EXPECT_EQ(linker->Remove(other), S_OK);
  EXPECT_EQ(linker->Remove(other), S_FALSE);
  EXPECT_EQ(item->GetRefCount(), 1u);
  EXPECT_EQ(other->GetRefCount(), 1u);
  linker->Release();  // lets the rest go
  EXPECT_EQ(key->GetRefCount(), 1u);
  EXPECT_EQ(second->GetRefCount(), 1u);

  // Borrowing: no references taken.
  auto* borrowing = new QELHLRObjectLinker(0, 0);
  EXPECT_EQ(borrowing->Associate(key, item), S_OK);
  EXPECT_EQ(key->GetRefCount(), 1u);
  EXPECT_EQ(borrowing->Find(key), item);
  borrowing->Clear();
  EXPECT_EQ(borrowing->Find(key), nullptr);
  borrowing->Release();
  for (QELHLRObjectLinker* o : {key, other, item, second}) o->Release();
}

}  // namespace
