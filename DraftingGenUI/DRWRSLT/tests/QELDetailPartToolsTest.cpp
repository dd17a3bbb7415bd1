// The detail tools of an instance: the prism swept from a detail view's profile in the
// geometry container of the part read from STEP, how far it reaches, how an open
// profile is closed, how the instance's position moves it, and the prism faces that
// stand for the profile.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "QELCell.h"
#include "QELDetailPartTools.h"
#include "QELDocument.h"
#include "QELDrwFunctionalFace.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELGenDrwTestView.h"
#include "QELGeoFactory.h"
#include "QELIGenerSpec.h"
#include "QELISketch.h"
#include "QELMathTransformation.h"
#include "QELPartFeatureDocument.h"
#include "QELVexoJournalList.h"

namespace {

struct Segment {
  double x1, y1, x2, y2;
};
using Polyline = std::vector<Segment>;

// A square of side 10 from the sketch origin, open on its left side.
const Polyline OpenSquare = {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}};

void ExpectBox(const QELMathBox& box, const QELMathPoint& low, const QELMathPoint& high,
               const std::string& what) {
  ASSERT_FALSE(box.IsEmpty()) << what;
  EXPECT_NEAR(box.GetLow().GetX(), low.GetX(), 1e-3) << what;
  EXPECT_NEAR(box.GetLow().GetY(), low.GetY(), 1e-3) << what;
  EXPECT_NEAR(box.GetLow().GetZ(), low.GetZ(), 1e-3) << what;
  EXPECT_NEAR(box.GetHigh().GetX(), high.GetX(), 1e-3) << what;
  EXPECT_NEAR(box.GetHigh().GetY(), high.GetY(), 1e-3) << what;
  EXPECT_NEAR(box.GetHigh().GetZ(), high.GetZ(), 1e-3) << what;
}

// The detail views of the sample drawing, cutting in the geometry container of the
// part read from STEP. Profiles lie in the world's xy plane; the detail looks along z.
class DetailPartToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    part = QELGenDrwTestPart();
    ASSERT_TRUE(part);
    factory = QELPartFeatureDocument::GetGeometryFactory(part);
    void* out = nullptr;
    ASSERT_EQ(part->GetResultContainer(IID_QELIContainer, &out), S_OK);
    container = QELIContainer_var(static_cast<QELIContainer*>(out), QELAdopt);
  }
  void TearDown() override {
    container = QELIContainer_var();
    if (part) part->Release();
  }

  // A new view of the drawing whose detail has the profile (no detail when the
  // profile is empty).
  QELIView_var DetailView(const Polyline& lines, double circleRadius = 0.0) {
    QELIView_var view = drawing.AddView(1, 100., 100.);
    if (lines.empty() && circleRadius <= 0.0) return view;
    QELISketch_var sketch(QELDrwInstanciate::Instanciate(QELUnicodeString("Sketch"), nullptr,
                                                         QELUnicodeString(), drawing.Container()));
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
    EXPECT_EQ(sketch->SetAbsolutAxis(o, u, v), S_OK);
    QELISpecObject_var element;
    for (const Segment& s : lines) {
      EXPECT_EQ(sketch->CreateLine(s.x1, s.y1, s.x2, s.y2, element), S_OK);
    }
    if (circleRadius > 0.0) {
      EXPECT_EQ(sketch->CreateCircle(0, 0, circleRadius, element), S_OK);
    }
    EXPECT_EQ(QELIGenerSpec_var(view)->AddDetail(sketch, drawing.AddView(1, 250., 100.), 0), S_OK);
    return view;
  }
  std::unique_ptr<QELDetailPartTools> Tools(const QELIView_var& view,
                                            const QELMathTransformation* position = nullptr) {
    QELIGenerSpec_var spec(view);
    return std::make_unique<QELDetailPartTools>(view, QELIDetail_var(spec->GetDetailOperator()),
                                                container, position);
  }
  static QELMathBox ToolBox(const QELDetailPartTools& tools) {
    QELMathBox box;
    if (QELBody_var body = tools.GetToolBody()) body->GetBoundingBox(box);
    return box;
  }
  static int FaceCount(const QELDetailPartTools& tools) {
    std::unique_ptr<QELListPtrQELDrwFunctionalFace> faces(tools.GetFunctionnalFaces());
    for (QELDrwFunctionalFace* face : *faces) delete face;
    return faces->Size();
  }

  QELDrwSampleDrawing drawing;
  QELDocument* part = nullptr;
  QELGeoFactory* factory = nullptr;
  QELIContainer_var container;
};

TEST_F(DetailPartToolsTest, OneCircleProfileMakesAFullCylinderWithFacesOfTheDetail) {
  QELIView_var view = DetailView({}, 5.0);
  auto tools = Tools(view);
  ASSERT_EQ(tools->Build(), S_OK);
  ASSERT_TRUE(tools->GetToolBody());
  ExpectBox(ToolBox(*tools), QELMathPoint(-5, -5, -11), QELMathPoint(5, 5, 11), "cylinder");

  std::unique_ptr<QELListPtrQELDrwFunctionalFace> faces(tools->GetFunctionnalFaces());
  ASSERT_GT(faces->Size(), 0);
  const QELISpecObject_var detail = QELIGenerSpec_var(view)->GetDetailOperator();
  for (QELDrwFunctionalFace* face : *faces) {
    EXPECT_TRUE(face->face);
    EXPECT_EQ(face->flag, 2);
    EXPECT_EQ(face->lineNumber, 0);
    EXPECT_EQ(face->toolTransformation, nullptr);
    EXPECT_TRUE(face->sketchLine == detail);
    EXPECT_EQ(static_cast<QELBaseUnknown*>(face->object),
              static_cast<QELBaseUnknown*>(static_cast<QELBody*>(tools->GetToolBody())));
    delete face;
  }
  std::unique_ptr<QELVexoJournalList> journal(tools->GetJournal());
  EXPECT_TRUE(journal);
}

// The prism reaches 10 beyond the profile plane on both sides at least, and one past
// the solids' box.
TEST_F(DetailPartToolsTest, PrismReachesPastTheBoxAndAtLeastTenEachSide) {
  struct Case {
    double boxLow, boxHigh;  // along z; equal for no box
    double start, end;
  };
  const Case cases[] = {{0, 0, -11, 11}, {-3, 4, -11, 11}, {-30, 50, -31, 51}, {20, 30, -11, 31}};
  for (const Case& c : cases) {
    auto tools = Tools(DetailView(OpenSquare));
    if (c.boxLow != c.boxHigh) {
      QELMathBox box;
      box.AddInside(QELMathPoint(2, 2, c.boxLow));
      box.AddInside(QELMathPoint(8, 8, c.boxHigh));
      tools->SetBox(box);
    }
    ASSERT_EQ(tools->Build(), S_OK);
    ExpectBox(ToolBox(*tools), QELMathPoint(0, 0, c.start), QELMathPoint(10, 10, c.end),
              "box " + std::to_string(c.boxLow) + " to " + std::to_string(c.boxHigh));
  }
}

// The last free end is the end the last segment does not share with the one before;
// a segment back to the first start closes the profile, and its face counts too.
TEST_F(DetailPartToolsTest, OpenPolylineIsClosedBySegmentFromItsFirstStart) {
  struct Case {
    const char* name;
    Polyline lines;
    int faces;
  };
  const Case cases[] = {
      {"open square, closed along y only", OpenSquare, 4},
      {"last segment drawn backwards", {{0, 0, 10, 0}, {10, 10, 10, 0}}, 3},
      {"already closed", {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}}, 3},
  };
  for (const Case& c : cases) {
    auto tools = Tools(DetailView(c.lines));
    ASSERT_EQ(tools->Build(), S_OK) << c.name;
    ExpectBox(ToolBox(*tools), QELMathPoint(0, 0, -11), QELMathPoint(10, 10, 11), c.name);
    EXPECT_EQ(FaceCount(*tools), c.faces) << c.name;
  }
}

// The tool is made where the instance's solids are: profile, plane and direction are
// moved by the inverse of the instance's position.
TEST_F(DetailPartToolsTest, PositionMovesProfilePlaneAndDirectionByItsInverse) {
  struct Case {
    const char* name;
    QELMathTransformation position;
    QELMathPoint low, high;
  };
  const Case cases[] = {
      {"translation", QELMathTransformation(QELMathVector(100, 0, 0)), QELMathPoint(-100, 0, -11),
       QELMathPoint(-90, 10, 11)},
      // The inverse turns z into y and y into -z: the profile stands in the xz plane
      // and the prism runs along y.
      {"quarter turn about x",
       QELMathTransformation::Rotation(QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0),
                                       std::numbers::pi / 2),
       QELMathPoint(0, -11, -10), QELMathPoint(10, 11, 0)},
  };
  for (const Case& c : cases) {
    auto tools = Tools(DetailView(OpenSquare), &c.position);
    ASSERT_EQ(tools->Build(), S_OK) << c.name;
    ExpectBox(ToolBox(*tools), c.low, c.high, c.name);
  }
}

TEST_F(DetailPartToolsTest, NoToolWithoutProfileOrContainer) {
  auto withoutDetail = Tools(DetailView({}));
  EXPECT_EQ(withoutDetail->Build(), E_FAIL);
  EXPECT_FALSE(withoutDetail->GetToolBody());
  EXPECT_EQ(FaceCount(*withoutDetail), 0);

  QELIView_var view = DetailView(OpenSquare);
  QELDetailPartTools withoutContainer(view,
                                      QELIDetail_var(QELIGenerSpec_var(view)->GetDetailOperator()),
                                      QELIContainer_var(), nullptr);
  EXPECT_EQ(withoutContainer.Build(), E_FAIL);
  EXPECT_FALSE(withoutContainer.GetToolBody());
}

TEST_F(DetailPartToolsTest, DestructionRemovesTheToolAndItsProfile) {
  const int before = factory->GetNbObjects();
  {
    auto tools = Tools(DetailView(OpenSquare));
    ASSERT_EQ(tools->Build(), S_OK);
    EXPECT_GT(factory->GetNbObjects(), before);
    EXPECT_EQ(tools->Build(), E_FAIL) << "built once";
  }
  EXPECT_EQ(factory->GetNbObjects(), before);
}

}  // namespace
