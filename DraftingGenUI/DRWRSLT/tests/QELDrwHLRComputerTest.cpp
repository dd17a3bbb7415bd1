/*
 * Tests the hidden-line computer that projects bodies onto a view plane and turns the result into
 * drawing items and shapes. A fixture binds each computer to the front plane, the test view and
 * the drawing's factory and plane, with a product and the view's generative feature as provenance,
 * and builds a box with a hole and a fillet whose faces it can find. Calls go in order: projection
 * plane or perspective, view, result support, AddBody, Compute, Project (for all bodies or one,
 * optionally filtered by faces), then ExtractDrawShapes. GetDrawItems and GetBox answer only after
 * the steps that make their data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "QELCell.h"
#include "QELCurve.h"
#include "QELDocument.h"
#include "QELDrwHLRComputer.h"
#include "QELDrwHLRInfo.h"
#include "QELEarlyGenItemTestSupport.h"
#include "QELGenDrwTestView.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELIDrawShape.h"
#include "QELIPrtPart.h"
#include "QELISpecObject.h"
#include "QELMathBox.h"
#include "QELMathBox2D.h"
#include "QELMathPlane.h"
#include "QELPCurve.h"
#include "QELPartDocument.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"
#include "QELSurface.h"
#include "QELTrace.h"
#include "QELVexoJournalList.h"

namespace {

// Absolute difference; the default 1e-6 is loosened to 1e-3 where results come out of boolean or
// projection operations.
bool Near(double a, double b, double tolerance = 1e-6) { return std::fabs(a - b) < tolerance; }

// Captures the named trace channels while it lives.
class TraceCapture {
 public:
  // The sink is set before each channel is enabled at level 8, and the destructor detaches it
  // before disabling, so the text holds only what was traced while this object lived.
  explicit TraceCapture(std::initializer_list<const char*> channels) : _channels(channels) {
    QELTrace::SetSink(&_sink);
    for (const char* channel : _channels) QELTrace::Enable(channel, 8);
  }
  ~TraceCapture() {
    QELTrace::SetSink(nullptr);
    for (const char* channel : _channels) QELTrace::Enable(channel, 0);
  }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;
  bool Has(const char* text) const { return _sink.str().find(text) != std::string::npos; }

 private:
  std::vector<const char*> _channels;
  std::ostringstream _sink;
};

// The two ends of an item's curve in the view.
struct Ends {
  QELMathPoint2D a, b;
};

// The order of the two ends is not relied on: the checks below compare them with fabs.
Ends EndsOf(const QELIDrawItem_var& item) {
  Ends ends;
  item->GetGeom()->GetExtremities(ends.a, ends.b);
  return ends;
}

// True for a segment at abscissa x spanning height, in either direction; the hole's silhouette at
// x = 40 spans the box's full 40 in the front view.
bool IsVertical(const QELIDrawItem_var& item, double x, double height) {
  Ends e = EndsOf(item);
  return Near(e.a.GetX(), x) && Near(e.b.GetX(), x) &&
         Near(std::fabs(e.a.GetY() - e.b.GetY()), height);
}

// IsVertical with the axes swapped, as for the fillet boundary at y = 35 across the 100 wide box.
bool IsHorizontal(const QELIDrawItem_var& item, double y, double width) {
  Ends e = EndsOf(item);
  return Near(e.a.GetY(), y) && Near(e.b.GetY(), y) &&
         Near(std::fabs(e.a.GetX() - e.b.GetX()), width);
}

// Compares pointers, so the face must be the very cell found in the body.
bool HasFace(const QELIDrawItem_var& item, const QELFace* face) {
  for (QELFace* f : item->GetProvFaces())
    if (f == face) return true;
  return false;
}

// Empty when GetDrawItems fails, as before any projection; the list is read from index 1.
std::vector<QELIDrawItem_var> Items(QELDrwHLRComputer* computer) {
  QELListValQELIDrawItem_var list;
  std::vector<QELIDrawItem_var> items;
  if (FAILED(computer->GetDrawItems(list))) return items;
  for (int i = 1; i <= list.Size(); ++i) items.push_back(list[i]);
  return items;
}

// Ends the computer's life by Release rather than delete, so unique_ptr can hold it.
struct ComputerRelease {
  void operator()(QELDrwHLRComputer* computer) const { computer->Release(); }
};
using ComputerPtr = std::unique_ptr<QELDrwHLRComputer, ComputerRelease>;

// The test view seen from the front: U (1, 0, 0), V (0, 0, 1), sight +Y.
class HLRComputerTest : public ::testing::Test {
 protected:
  // The product document gets one product "Box", whose product interface is the provenance handed
  // to AddBody; the result plane is built on the same front plane the computers use.
  void SetUp() override {
    factory = DrawingGeoFactory(view);
    ASSERT_TRUE(factory);
    plane = factory->CreatePlane(Front());
    product = QELProductDocument::Create();
    productFeature = QELProductDocument::AddProduct(product, "Box", QELILinkableObject_var());
    productHandle = QELIProduct_var(productFeature);
    part = QELILinkableObject_var(view.GeneratedFeature());
    ASSERT_TRUE(productHandle && part);
  }
  // The computer goes first, then the interface handles, and only then the product document and
  // the factory.
  void TearDown() override {
    computer.reset();
    productHandle = QELIProduct_var();
    part = QELILinkableObject_var();
    productFeature = QELISpecObject_var();
    if (product) product->Release();
    if (factory) factory->Release();
  }
  // U along X and V along Z, so a model point (x, y, z) lands at view (x, z) and Y is the depth.
  static QELMathPlane Front() {
    return QELMathPlane(QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0),
                        QELMathDirection(0, 0, 1));
  }
  // A computer bound to the test view and the drawing's factory.
  QELDrwHLRComputer* Bound() {
    // Each call replaces the previous computer, so every loop case starts fresh.
    computer.reset(new QELDrwHLRComputer());
    QELMathPlane front = Front();
    EXPECT_EQ(computer->SetProjectionPlane(&front), S_OK);
    EXPECT_EQ(computer->SetView(view.View()), S_OK);
    EXPECT_EQ(computer->SetResultSupport(factory, plane), S_OK);
    return computer.get();
  }
  // The part the bodies belong to: the view's generative feature stands for it.
  QELILinkableObject* Part() { return part; }
  QELIProduct* Product() { return productHandle; }

  // The 100 x 60 x 40 box with a vertical through hole of radius 10 at (50, 30) and its
  // front top edge (y = 0, z = 40) rounded with radius 5.
  QELBody* BoxWithHoleAndFillet(bool withHole = true) {
    QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 100, 60, 40);
    // The base is 1 below the box and the cylinder 42 long, so it goes through both z = 0 and z =
    // 40; seen from the front its silhouettes lie at x = 50 − 10 = 40 and 50 + 10 = 60.
    QELMathPlane holeBase(QELMathPoint(50, 30, -1), QELMathDirection(1, 0, 0),
                          QELMathDirection(0, 1, 0));
    QELBody* holed = withHole ? Subtract(box, factory->CreateCylinderBody(holeBase, 10, 42)) : box;
    // The fillet: the corner strip outside a cylinder of radius 5 tangent to both faces.
    QELMathPlane roundBase(QELMathPoint(-2, 5, 35), QELMathDirection(0, 1, 0),
                           QELMathDirection(0, 0, 1));
    // The strip spans y −1..5 and z 35..41 over the width plus 1 on each side; the cylinder's axis
    // runs along X through y = 5, z = 35, so after subtraction the front face ends at z = 35.
    QELBody* strip = Subtract(factory->CreateBox(QELMathPoint(-1, -1, 35), 102, 6, 6),
                              factory->CreateCylinderBody(roundBase, 5, 104));
    return Subtract(holed, strip);
  }
  QELBody* Subtract(QELBody* body, QELBody* tool) {
    // The result is handed back as the new body; callers check it with ASSERT_TRUE where it
    // matters.
    QELDynCreateBoolean boolean(factory, QELBoolSubtraction, body, tool, nullptr);
    boolean.Run();
    return boolean.GetResult();
  }
  // The hole's cylindrical face and the front face (y = 0) of a body.
  static QELFace* FaceOf(QELBody* body, int kind) {
    std::vector<QELCell*> faces;
    body->GetAllCells(faces, 2);
    for (QELCell* cell : faces) {
      auto* face = static_cast<QELFace*>(cell);
      QELSurface* surface = face->GetSurface();
      if (kind == 0 && surface->IsAKindOf("QELCylinder") &&
          Near(static_cast<QELCylinder*>(surface)->GetRadius(), 10))
        return face;
      if (kind == 1 && surface->IsAKindOf("QELPlane")) {
        QELMathBox box;
        face->GetBoundingBox(box);
        if (Near(box.GetHigh().GetY(), 0, 1e-3)) return face;
      }
    }
    return nullptr;
  }
  // The body goes in as both geometry arguments, with no position and a fresh journal; the
  // defaults mean kind 0, hidden lines off, fillet representation on, no functional faces,
  // provenance kept. The returned identifier serves to project or extract one body.
  int Add(QELBody* body, int kind = 0, int hiddenLines = 0, int filletRep = 1,
          QELListPtrQELBaseUnknown* functional = nullptr, unsigned char noProvenance = 0) {
    int id = 0;
    QELVexoJournalList journal;
    EXPECT_EQ(computer->AddBody(&id, Product(), Part(), body, body, nullptr, &journal, kind,
                                functional, hiddenLines, filletRep, noProvenance, nullptr),
              S_OK);
    return id;
  }

  QELGenDrwTestView view;
  QELGeoFactory* factory = nullptr;
  QELPlane* plane = nullptr;
  QELDocument* product = nullptr;
  QELISpecObject_var productFeature;
  QELIProduct_var productHandle;
  QELILinkableObject_var part;
  ComputerPtr computer;
};

}  // namespace

TEST_F(HLRComputerTest, AViewWithoutGenerativeFeatureIsRefused) {
  // A view added straight to the sample, which has no generative feature.
  QELIView_var bare = view.Sample().AddView(1, 50., 50.);
  ASSERT_TRUE(bare);
  computer.reset(new QELDrwHLRComputer());
  EXPECT_EQ(computer->SetView(bare), E_INVALIDARG);
  EXPECT_EQ(computer->SetView(nullptr), E_INVALIDARG);
  // Nothing bound: the items cannot be made, and the destruction (which cleans) is safe.
  EXPECT_EQ(computer->Compute(), E_FAIL);
  EXPECT_EQ(computer->Project(nullptr, nullptr), E_FAIL);
  computer.reset();
}

TEST_F(HLRComputerTest, MissingArgumentsAreRefused) {
  Bound();
  EXPECT_EQ(computer->SetProjectionPlane(nullptr), E_INVALIDARG);
  EXPECT_EQ(computer->SetResultSupport(factory, nullptr), E_INVALIDARG);
  QELMathPoint eye(0, -100, 0), target(0, 0, 0);
  // Eye and target alone are refused: the up vector is required.
  EXPECT_EQ(computer->SetPerspective(&eye, &target, nullptr, 1), E_INVALIDARG);

  // Capture starts here, so the traced error comes from the AddBody calls below.
  TraceCapture trace({"GEN_DRW_ERR"});
  QELBody* body = factory->CreateBox(QELMathPoint(0, 0, 0), 1, 1, 1);
  QELVexoJournalList journal;
  int id = 0;
  // The position handed over is the computer's even when the body is refused.
  EXPECT_EQ(computer->AddBody(&id, Product(), nullptr, body, body, new QELMathTransformation(),
                              &journal, 0, nullptr, 0, 1, 0, nullptr),
            E_INVALIDARG);
  // The first call lacks the part, this one the body; the traced error covers either case.
  EXPECT_EQ(computer->AddBody(&id, Product(), Part(), nullptr, body, nullptr, &journal, 0, nullptr,
                              0, 1, 0, nullptr),
            E_INVALIDARG);
  EXPECT_TRUE(trace.Has("GEN_DRW_ERR : QELDrwHLRComputer::AddBody -----> Body ou Spec NULL"));
  // Nothing was added: the computation has nothing to do.
  EXPECT_EQ(computer->Compute(), 1);
}

TEST_F(HLRComputerTest, WithoutBodiesNothingIsMade) {
  Bound();
  QELListValQELIDrawItem_var items;
  QELMathBox2D* box = nullptr;
  // Before any computation there is no list to read; after the empty Compute and Project below it
  // reads as empty.
  EXPECT_EQ(computer->GetDrawItems(items), E_FAIL);
  EXPECT_EQ(computer->GetBox(&box), E_FAIL);
  EXPECT_EQ(computer->Compute(), 1);
  EXPECT_EQ(computer->Project(nullptr, nullptr), 1);
  // With no body added, Compute, Project and ExtractDrawShapes answer 1 instead of S_OK.
  EXPECT_EQ(computer->ExtractDrawShapes(nullptr), 1);
  EXPECT_EQ(computer->GetDrawItems(items), S_OK);
  EXPECT_EQ(items.Size(), 0);
}

TEST_F(HLRComputerTest, UnknownBodyIdentifier) {
  Bound();
  int id = Add(factory->CreateBox(QELMathPoint(0, 0, 0), 10, 10, 10));
  ASSERT_EQ(computer->Compute(), S_OK);
  // Ten past the only identifier handed out: Project makes nothing and answers 1,
  // ExtractDrawShapes refuses it.
  int unknown = id + 10;
  EXPECT_EQ(computer->Project(&unknown, nullptr), 1);
  EXPECT_EQ(computer->ExtractDrawShapes(&unknown), E_INVALIDARG);
  EXPECT_TRUE(Items(computer.get()).empty());
}

TEST_F(HLRComputerTest, HiddenHoleSilhouettesFollowTheHiddenLinesMode) {
  QELBody* body = BoxWithHoleAndFillet();
  ASSERT_TRUE(body);
  QELFace* hole = FaceOf(body, 0);
  ASSERT_TRUE(hole);
  // Mode 0 leaves hidden lines out, mode 1 draws them.
  for (int mode : {0, 1}) {
    Bound();
    Add(body, 0, mode);
    ASSERT_EQ(computer->Compute(), S_OK);
    QELListValQELIDrawItem_var before;
    EXPECT_EQ(computer->GetDrawItems(before), S_OK);
    QELMathBox2D* none = nullptr;
    EXPECT_EQ(computer->GetBox(&none), E_FAIL);  // the box comes with Project
    ASSERT_EQ(computer->Project(nullptr, nullptr), S_OK);
    std::vector<QELIDrawItem_var> items = Items(computer.get());
    ASSERT_FALSE(items.empty());
    std::set<long> hidden;
    int hiddenItems = 0;
    for (const QELIDrawItem_var& item : items) {
      // Every item knows the model faces, body and product it comes from.
      EXPECT_FALSE(item->GetProvFaces().Size() == 0);
      for (QELFace* face : item->GetProvFaces()) EXPECT_EQ(face->GetBody(), body);
      EXPECT_EQ(static_cast<QELBody*>(item->GetBody()), body);
      EXPECT_TRUE(item->GetProduct() && item->GetProduct()->IsEqual(Product()));
      // Items of type 'c' are expected only with mode 1, so they are the hidden ones.
      if (item->GetEdgeType() != 'c') continue;
      ++hiddenItems;
      if (!IsVertical(item, 40, 40) && !IsVertical(item, 60, 40)) continue;
      EXPECT_TRUE(HasFace(item, hole));
      // Rounding collects 40 and 60, the hole's silhouettes hidden behind the front face.
      hidden.insert(std::lround(EndsOf(item).a.GetX()));
    }
    EXPECT_EQ(hiddenItems > 0, mode == 1);
    EXPECT_EQ(hidden, (mode ? std::set<long>{40, 60} : std::set<long>{})) << "mode " << mode;
    QELMathBox2D* box = nullptr;
    // The box is the front outline: x 0..100, and z 0..40 mapped to the view's y.
    ASSERT_EQ(computer->GetBox(&box), S_OK);
    std::unique_ptr<QELMathBox2D> owned(box);
    EXPECT_TRUE(Near(box->GetLow().GetX(), 0, 1e-3) && Near(box->GetLow().GetY(), 0, 1e-3));
    EXPECT_TRUE(Near(box->GetHigh().GetX(), 100, 1e-3) && Near(box->GetHigh().GetY(), 40, 1e-3));
  }
}

TEST_F(HLRComputerTest, AnEyeLookingAtATargetGivesTheSameParallelView) {
  QELBody* body = BoxWithHoleAndFillet();
  computer.reset(new QELDrwHLRComputer());
  // Eye 500 in front of the box centre line (x 50, z 20) looking along +Y with Z up, the sight of
  // the front plane; the test expects the parallel view's silhouettes and box.
  QELMathPoint eye(50, -500, 20), target(50, 0, 20);
  QELMathVector up(0, 0, 1);
  ASSERT_EQ(computer->SetPerspective(&eye, &target, &up, 0), S_OK);
  ASSERT_EQ(computer->SetView(view.View()), S_OK);
  ASSERT_EQ(computer->SetResultSupport(factory, plane), S_OK);
  Add(body, 0, 1);
  ASSERT_EQ(computer->Compute(), S_OK);
  ASSERT_EQ(computer->Project(nullptr, nullptr), S_OK);
  int silhouettes = 0;
  for (const QELIDrawItem_var& item : Items(computer.get()))
    if (item->GetEdgeType() == 'c' && (IsVertical(item, 40, 40) || IsVertical(item, 60, 40)))
      ++silhouettes;
  EXPECT_EQ(silhouettes, 2);
  QELMathBox2D* box = nullptr;
  ASSERT_EQ(computer->GetBox(&box), S_OK);
  std::unique_ptr<QELMathBox2D> owned(box);
  EXPECT_TRUE(Near(box->GetHigh().GetX(), 100, 1e-3) && Near(box->GetHigh().GetY(), 40, 1e-3));
}

TEST_F(HLRComputerTest, FilletBoundaryIsMarkedAndSmoothOnlyWithoutFilletRepresentation) {
  // Without the hole: the platform tells smooth edges of a body built in memory only
  // when none of its edges (such as the seam of the hole) already carries continuity.
  QELBody* body = BoxWithHoleAndFillet(false);
  ASSERT_TRUE(body);
  struct Case {
    int filletRep;
    char kind;
  } cases[] = {{1, 'v'}, {0, 's'}};
  for (const Case& c : cases) {
    Bound();
    Add(body, 0, 0, c.filletRep);
    ASSERT_EQ(computer->Compute(), S_OK);
    ASSERT_EQ(computer->Project(nullptr, nullptr), S_OK);
    int boundaries = 0;
    for (const QELIDrawItem_var& item : Items(computer.get())) {
      // The fillet meets the front face at z = 35 across the whole width.
      if (!IsHorizontal(item, 35, 100)) continue;
      ++boundaries;
      EXPECT_EQ(item->GetEdgeType(), c.kind) << "fillet representation " << c.filletRep;
      EXPECT_TRUE(item->IsMarked());
    }
    // Exactly one item lies on the line z = 35 in each case.
    EXPECT_EQ(boundaries, 1) << "fillet representation " << c.filletRep;
  }
}

TEST_F(HLRComputerTest, FilteredProjectionsMakeOneItemPerResultCurve) {
  QELBody* body = BoxWithHoleAndFillet();
  Bound();
  int id = Add(body, 0, 1);
  ASSERT_EQ(computer->Compute(), S_OK);
  QELListPtrQELBaseUnknown filter;
  // Only the hole face is in the filter, so projecting this body draws only edges bordering it.
  filter.Append(FaceOf(body, 0));
  ASSERT_EQ(computer->Project(&id, &filter), S_OK);
  std::vector<QELIDrawItem_var> first = Items(computer.get());
  // Only the pieces bordering the hole: its two silhouettes (its circles, seen edge-on,
  // lie hidden on the box's top and bottom outlines and are not drawn).
  ASSERT_EQ(first.size(), 2u);
  for (const QELIDrawItem_var& item : first) EXPECT_TRUE(HasFace(item, FaceOf(body, 0)));

  // All faces now: the silhouettes already drawn are not drawn again.
  ASSERT_EQ(computer->Project(&id, nullptr), S_OK);
  std::vector<QELIDrawItem_var> all = Items(computer.get());
  int silhouettes = 0;
  for (const QELIDrawItem_var& item : all)
    if (IsVertical(item, 40, 40) || IsVertical(item, 60, 40)) ++silhouettes;
  EXPECT_EQ(silhouettes, 2);
  // The unfiltered pass adds the box's other edges.
  EXPECT_GT(all.size(), first.size());
}

TEST_F(HLRComputerTest, FunctionalFacesOfASectionMakeCutEdges) {
  QELBody* body = BoxWithHoleAndFillet();
  QELFace* hole = FaceOf(body, 0);
  QELISpecObject_var section = view.GeneratedFeature();  // stands for the section feature
  QELListPtrQELBaseUnknown functional;
  // One info pairs the hole face with the feature; the other has neither, and Compute still
  // succeeds with it in the list.
  auto* info = new QELDrwHLRInfo(hole, section);
  auto* empty = new QELDrwHLRInfo(nullptr, nullptr);
  functional.Append(info);
  functional.Append(empty);
  Bound();
  // Kind 2 with hidden lines on; the silhouettes on the hole face come out as 'h' with the feature
  // as section data.
  Add(body, 2, 1, 1, &functional);
  info->Release();
  empty->Release();
  ASSERT_EQ(computer->Compute(), S_OK);
  ASSERT_EQ(computer->Project(nullptr, nullptr), S_OK);
  int onCut = 0;
  for (const QELIDrawItem_var& item : Items(computer.get())) {
    if (!IsVertical(item, 40, 40) && !IsVertical(item, 60, 40)) continue;
    ++onCut;
    // The functional face is no provenance; its feature is the item's section data.
    EXPECT_EQ(item->GetEdgeType(), 'h');
    EXPECT_FALSE(HasFace(item, hole));
    EXPECT_TRUE(item->GetSectionData() && item->GetSectionData()->IsEqual(section));
  }
  EXPECT_EQ(onCut, 2);
}

TEST_F(HLRComputerTest, CutSkinWithAHoleGivesOneShapeOfTwoLoops) {
  // A 30 x 20 skin in the plane y = 0, facing the viewer, with a hole of radius 4.
  QELGeometry* outer[] = {factory->CreateLine(QELMathPoint(0, 0, 0), QELMathPoint(30, 0, 0)),
                          factory->CreateLine(QELMathPoint(30, 0, 0), QELMathPoint(30, 0, 20)),
                          factory->CreateLine(QELMathPoint(30, 0, 20), QELMathPoint(0, 0, 20)),
                          factory->CreateLine(QELMathPoint(0, 0, 20), QELMathPoint(0, 0, 0))};
  QELMathPlane circlePlane(QELMathPoint(15, 0, 10), QELMathDirection(1, 0, 0),
                           QELMathDirection(0, 0, 1));
  QELGeometry* inner[] = {factory->CreateCircle(circlePlane, 4, 0, 2 * M_PI)};
  // Four lines make the outer loop; the circle becomes internal loop 1.
  QELSkinOperator skin(factory, 4, outer, nullptr, 1, nullptr);
  skin.AddInternalLoop(1, inner);
  ASSERT_EQ(skin.Run(), S_OK);
  QELBody* body = skin.GetResult();
  Bound();
  // Kind combines the bits 1 and 4; with it this body gives one draw shape on extraction.
  int id = Add(body, 1 | 4, 0);
  ASSERT_EQ(computer->Compute(), S_OK);
  ASSERT_EQ(computer->Project(nullptr, nullptr), S_OK);
  ASSERT_EQ(computer->ExtractDrawShapes(&id), S_OK);
  std::vector<QELIDrawShape_var> shapes;
  ASSERT_EQ(computer->GetDrawShapes(shapes), S_OK);
  ASSERT_EQ(shapes.size(), 1u);
  int count = 0;
  int* sizes = nullptr;
  double* points = nullptr;
  // Fills the loop count, each loop's point count, and the points as packed x, y pairs, loop after
  // loop.
  ASSERT_EQ(shapes[0]->GetContours(count, sizes, points), S_OK);
  ASSERT_EQ(count, 2);
  // The outer loop: its four corners, the closing point not repeated.
  ASSERT_EQ(sizes[0], 4);
  std::set<std::pair<long, long>> corners;
  for (int i = 0; i < 4; ++i)
    corners.insert({std::lround(points[2 * i]), std::lround(points[2 * i + 1])});
  EXPECT_EQ(corners, (std::set<std::pair<long, long>>{{0, 0}, {30, 0}, {30, 20}, {0, 20}}));
  // The hole: points on the circle, its closing point not repeated either.
  ASSERT_GT(sizes[1], 8);
  // The hole's points start after the outer loop's 4 points of 2 coordinates each, index 8.
  const double* hole = points + 8;
  for (int i = 0; i < sizes[1]; ++i)
    EXPECT_NEAR(std::hypot(hole[2 * i] - 15, hole[2 * i + 1] - 10), 4, 0.1);
  // First and last points differ by more than 0.003, so the closing point is not repeated.
  EXPECT_GT(std::hypot(hole[0] - hole[2 * sizes[1] - 2], hole[1] - hole[2 * sizes[1] - 1]), 0.003);
  EXPECT_TRUE(shapes[0]->GetPart() && shapes[0]->GetPart()->IsEqual(Part()));
  EXPECT_TRUE(shapes[0]->GetProduct() && shapes[0]->GetProduct()->IsEqual(Product()));
  QELMathBox2D* box = nullptr;
  ASSERT_EQ(computer->GetBox(&box), S_OK);
  std::unique_ptr<QELMathBox2D> owned(box);
  EXPECT_TRUE(Near(box->GetHigh().GetX(), 30, 1e-3) && Near(box->GetHigh().GetY(), 20, 1e-3));
}

TEST_F(HLRComputerTest, FreeEdgesOfABodyWithoutProvenanceAreNotDrawn) {
  QELGeometry* outer[] = {factory->CreateLine(QELMathPoint(0, 0, 0), QELMathPoint(30, 0, 0)),
                          factory->CreateLine(QELMathPoint(30, 0, 0), QELMathPoint(30, 0, 20)),
                          factory->CreateLine(QELMathPoint(30, 0, 20), QELMathPoint(0, 0, 20)),
                          factory->CreateLine(QELMathPoint(0, 0, 20), QELMathPoint(0, 0, 0))};
  QELSkinOperator skin(factory, 4, outer, nullptr, 1, nullptr);
  ASSERT_EQ(skin.Run(), S_OK);
  QELBody* box = factory->CreateBox(QELMathPoint(50, 0, 0), 10, 10, 10);
  Bound();
  // Both bodies go in with the last argument 1, no provenance; the skin's free edges are expected
  // not to be drawn.
  Add(skin.GetResult(), 0, 0, 1, nullptr, 1);
  Add(box, 0, 0, 1, nullptr, 1);
  ASSERT_EQ(computer->Compute(), S_OK);
  ASSERT_EQ(computer->Project(nullptr, nullptr), S_OK);
  std::vector<QELIDrawItem_var> items = Items(computer.get());
  // Only the box: four visible outline edges, drawn as fillet boundaries, no provenance.
  ASSERT_EQ(items.size(), 4u);
  for (const QELIDrawItem_var& item : items) {
    EXPECT_EQ(item->GetEdgeType(), 'v');
    EXPECT_TRUE(item->IsMarked());
    EXPECT_EQ(item->GetProvFaces().Size(), 0);
    // Each item starts at x ≥ 50, so it belongs to the box at x 50..60, whose front view is a
    // square of four edges.
    EXPECT_GE(EndsOf(item).a.GetX(), 50 - 1e-6);
  }
}

TEST_F(HLRComputerTest, CleanForgetsTheViewAndTheResult) {
  Bound();
  Add(factory->CreateBox(QELMathPoint(0, 0, 0), 10, 10, 10));
  ASSERT_EQ(computer->Compute(), S_OK);
  ASSERT_EQ(computer->Project(nullptr, nullptr), S_OK);
  EXPECT_FALSE(Items(computer.get()).empty());
  // After Clean the list is empty and Project and ExtractDrawShapes fail, the view binding having
  // been dropped too.
  EXPECT_EQ(computer->Clean(), S_OK);
  QELListValQELIDrawItem_var items;
  EXPECT_EQ(computer->GetDrawItems(items), S_OK);
  EXPECT_EQ(items.Size(), 0);
  EXPECT_EQ(computer->Project(nullptr, nullptr), E_FAIL);
  EXPECT_EQ(computer->ExtractDrawShapes(nullptr), E_FAIL);
}

TEST_F(HLRComputerTest, EveryVisibleItemOfAStepPartHasAFaceOfThePart) {
  QELDocument* document = QELGenDrwTestPart("face_recognition_sample_part.stp");
  ASSERT_TRUE(document);
  QELILinkableObject_var stepPart(QELPartFeatureDocument::GetPart(document));
  QELListValQELBaseUnknown_var bodies;
  ASSERT_EQ(QELIPrtPart_var(stepPart)->GetBodies(bodies), S_OK);
  ASSERT_GT(bodies.Size(), 0);
  Bound();
  std::set<QELBody*> added;
  for (int i = 1; i <= bodies.Size(); ++i) {
    QELBody_var body(bodies[i]);
    int id = 0;
    QELVexoJournalList journal;
    // No product, the STEP part as part, hidden lines off: so no 'c' items are expected.
    ASSERT_EQ(computer->AddBody(&id, nullptr, stepPart, body, body, nullptr, &journal, 0, nullptr,
                                0, 1, 0, nullptr),
              S_OK);
    added.insert(body);
  }
  ASSERT_EQ(computer->Compute(), S_OK);
  ASSERT_EQ(computer->Project(nullptr, nullptr), S_OK);
  std::vector<QELIDrawItem_var> items = Items(computer.get());
  ASSERT_FALSE(items.empty());
  for (const QELIDrawItem_var& item : items) {
    EXPECT_NE(item->GetEdgeType(), 'c');
    QELListPtr<QELFace> faces = item->GetProvFaces();
    EXPECT_GT(faces.Size(), 0);
    for (QELFace* face : faces) EXPECT_EQ(added.count(face->GetBody()), 1u);
    EXPECT_EQ(added.count(static_cast<QELBody*>(item->GetBody())), 1u);
  }
  // The computer and items are dropped before the document holding the bodies is released.
  computer.reset();
  items.clear();
  document->Release();
}

TEST_F(HLRComputerTest, EveryProductOfAnAssemblyIsDrawn) {
  std::string error;
  QELPartDocument* assembly =
      QELPartDocument::ReadSTEP(QEL_TEST_DATA_DIR "/models/as1-oc-214.stp", error);
  ASSERT_TRUE(assembly) << error;
  const std::vector<QELStepInstance>& instances = assembly->GetInstances();
  const std::vector<QELStepPart>& parts = assembly->GetReferenceParts();
  ASSERT_EQ(instances.size(), 18u);
  Bound();
  std::vector<QELISpecObject_var> products;
  for (const QELStepInstance& instance : instances) {
    QELISpecObject_var product = QELProductDocument::AddChild(
        productFeature, instance.name.c_str(), QELILinkableObject_var(), instance.position);
    ASSERT_TRUE(product);
    products.push_back(product);
    for (QELBody* body : parts[instance.part].bodies) {
      int id = 0;
      QELVexoJournalList journal;
      // Each body is added with its instance's position, a new transformation handed to the
      // computer, and hidden lines on.
      ASSERT_EQ(computer->AddBody(&id, QELIProduct_var(product), Part(), body, body,
                                  new QELMathTransformation(instance.position), &journal, 0,
                                  nullptr, 1, 1, 0, nullptr),
                S_OK);
    }
  }
  ASSERT_EQ(computer->Compute(), S_OK);
  ASSERT_EQ(computer->Project(nullptr, nullptr), S_OK);
  std::set<QELBaseUnknown*> drawn;
  for (const QELIDrawItem_var& item : Items(computer.get())) {
    ASSERT_TRUE(item->GetProduct());
    drawn.insert(item->GetProduct()->GetImpl());
  }
  std::set<QELBaseUnknown*> expected;
  for (const QELISpecObject_var& product : products) expected.insert(product->GetImpl());
  // The drawn products equal those made, so each instance shows at least one item.
  EXPECT_EQ(drawn, expected);
  computer.reset();
  assembly->Release();
}
