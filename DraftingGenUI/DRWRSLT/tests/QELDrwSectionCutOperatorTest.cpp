// The section-cut operator: the machined part read from STEP cut along the profiles of
// section views of the sample drawing, each cut body holding what of the part lies in
// its cutting plane, with the profile line it came from and, unfolded, the position that
// lays it after the earlier ones; then what the hidden-line computer draws of a cut.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "QELCell.h"
#include "QELDocument.h"
#include "QELDrwHLRComputer.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwSectionCutOperator.h"
#include "QELEarlyGenItemTestSupport.h"
#include "QELGenDrwTestView.h"
#include "QELGeoFactory.h"
#include "QELIDrawShape.h"
#include "QELIGenerSpec.h"
#include "QELIPrtPart.h"
#include "QELISketch.h"
#include "QELISpecObject.h"
#include "QELMathBox.h"
#include "QELPartFeatureDocument.h"
#include "QELSurface.h"
#include "QELTrace.h"

namespace {

using Profile = std::vector<std::pair<double, double>>;

struct ComputerRelease {
  void operator()(QELDrwHLRComputer* computer) const { computer->Release(); }
};
struct CutRelease {
  void operator()(QELDrwSectionCutOperator* cut) const { cut->Release(); }
};
using CutPtr = std::unique_ptr<QELDrwSectionCutOperator, CutRelease>;

void ExpectPoint(const QELMathPoint& actual, const QELMathPoint& wanted, const char* what) {
  EXPECT_NEAR(actual.GetX(), wanted.GetX(), 1e-6) << what;
  EXPECT_NEAR(actual.GetY(), wanted.GetY(), 1e-6) << what;
  EXPECT_NEAR(actual.GetZ(), wanted.GetZ(), 1e-6) << what;
}

// The part's solids in the part's factory and the sample drawing whose section views
// give the profiles, drawn in a sketch parallel to the xy plane (the direction of
// sight is z).
class SectionCutOperatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    part = QELGenDrwTestPart();
    ASSERT_TRUE(part);
    factory = QELPartFeatureDocument::GetGeometryFactory(part);
    stepPart = QELILinkableObject_var(QELPartFeatureDocument::GetPart(part));
    QELListValQELBaseUnknown_var list;
    ASSERT_EQ(QELIPrtPart_var(stepPart)->GetBodies(list), S_OK);
    for (int i = 1; i <= list.Size(); ++i) {
      QELBody_var body(list[i]);
      bodies.Append(static_cast<QELBody*>(body));
      QELMathBox bodyBox;
      if (SUCCEEDED(body->GetBoundingBox(bodyBox))) box.AddInside(bodyBox);
    }
    ASSERT_GT(bodies.Size(), 0);
    const QELMathPoint& low = box.GetLow();
    const QELMathPoint& high = box.GetHigh();
    centre = QELMathPoint((low.GetX() + high.GetX()) / 2, (low.GetY() + high.GetY()) / 2,
                          (low.GetZ() + high.GetZ()) / 2);
    b = (high.GetY() - low.GetY()) / 5;
  }
  void TearDown() override {
    sketch = QELISketch_var();
    stepPart = QELILinkableObject_var();
    if (part) part->Release();
  }

  // The section of a new section view whose profile runs through the given points of a
  // sketch with its origin at origin.
  QELISection_var Section(const Profile& points, int depli, const QELMathPoint& origin) {
    const double o[3] = {origin.GetX(), origin.GetY(), origin.GetZ()};
    return QELGenDrwTestSection(drawing, points, depli, 1, o, sketch);
  }
  QELBaseUnknown_var SketchLine(int number) const {
    QELListValQELBaseUnknown_var elements;
    sketch->GetGeometry(elements);
    return elements[number];
  }
  // An operator on the part's solids, as one group, with the identity position.
  CutPtr Cut(const Profile& points, int depli) {
    return CutOf(Section(points, depli, centre), factory, bodies);
  }
  CutPtr CutOf(const QELISection_var& section, QELGeoFactory* in, const QELListPtrQELBody& solids) {
    CutPtr cut(new QELDrwSectionCutOperator(section, in));
    EXPECT_EQ(cut->Reset(), S_OK);
    EXPECT_EQ(cut->AddOperand(group, QELBaseUnknown_var(), QELBaseUnknown_var(), &solids,
                              &identity),
              S_OK);
    return cut;
  }
  struct Result {
    HRESULT rc = S_OK;
    std::unique_ptr<QELListPtrQELBody> bodies;
    std::vector<std::unique_ptr<QELVexoJournalList>> journals;
    std::unique_ptr<QELMathTransformation[]> positions;
  };
  static Result ResultOf(const QELDrwSectionCutOperator& cut, int group) {
    Result r;
    r.rc = cut.GetResult(group, r.bodies, r.journals, r.positions);
    return r;
  }
  // Every face of a cut body lies in the plane through point with the given normal.
  static void ExpectInPlane(QELBody* body, const QELMathPoint& point, const QELMathVector& normal) {
    QELMathBox cutBox;
    ASSERT_EQ(body->GetBoundingBox(cutBox), S_OK);
    QELMathPoint corners[8];
    cutBox.GetCorners(corners);
    for (const QELMathPoint& corner : corners) EXPECT_NEAR(normal.Dot(corner - point), 0, 1e-4);
    EXPECT_GT(body->GetNbCells(2), 0);
    EXPECT_EQ(body->GetNbCells(3), 0);
  }
  QELMathPoint At(double x, double y) const {
    return QELMathPoint(centre.GetX() + x, centre.GetY() + y, centre.GetZ());
  }

  QELDrwSampleDrawing drawing;
  QELDocument* part = nullptr;
  QELGeoFactory* factory = nullptr;
  QELILinkableObject_var stepPart;
  QELListPtrQELBody bodies;
  QELISketch_var sketch;
  QELMathBox box;
  QELMathPoint centre;
  QELMathTransformation identity;
  double b = 0;
  int group = 0;
};

TEST_F(SectionCutOperatorTest, SegmentsFollowTheUnfoldedFlag) {
  // Along x through the centre, then across in y.
  const Profile profile = {{-40, 0}, {0, 0}, {0, b}};
  struct Case {
    int depli;
    std::vector<int> lines;  // the sketch line of each piece
  } cases[] = {{0, {1}}, {1, {1, 2}}};
  for (const Case& c : cases) {
    CutPtr cut = Cut(profile, c.depli);
    ASSERT_EQ(cut->Compute(), S_OK) << c.depli;
    Result r = ResultOf(*cut, group);
    ASSERT_EQ(r.rc, S_OK);
    ASSERT_EQ(r.bodies->Size(), static_cast<int>(c.lines.size() * bodies.Size())) << c.depli;
    ASSERT_EQ(r.journals.size(), static_cast<size_t>(r.bodies->Size()));
    std::unique_ptr<QELListValQELBaseUnknown_var> sources;
    ASSERT_EQ(cut->GetSources(group, sources), S_OK);
    ASSERT_EQ(sources->Size(), r.bodies->Size());
    for (size_t k = 0; k < c.lines.size(); ++k) {
      EXPECT_TRUE((*sources)[k + 1]->IsEqual(SketchLine(c.lines[k]))) << c.depli << " " << k;
      QELBody* piece = (*r.bodies)[k + 1];
      if (k == 0) ExpectInPlane(piece, At(0, 0), QELMathVector(0, 1, 0));
      else ExpectInPlane(piece, At(0, 0), QELMathVector(1, 0, 0));
      // The cut edges lead back to faces of the part through the handed-out journal.
      std::vector<QELCell*> edges;
      piece->GetAllCells(edges, 1);
      ASSERT_FALSE(edges.empty());
      std::vector<QELGeometry*> origins;
      r.journals[k]->FindFirsts(edges[0], origins, 1);
      ASSERT_FALSE(origins.empty());
      auto* face = dynamic_cast<QELFace*>(origins[0]);
      ASSERT_NE(face, nullptr);
      EXPECT_EQ(face->GetBody(), bodies[1]);
      EXPECT_EQ(r.journals[k]->GetParent(), nullptr);
    }
  }
}

TEST_F(SectionCutOperatorTest, UnfoldedPiecesFollowOnFromOneAnother) {
  // Along x, across in y (turned a quarter into x), along x again.
  CutPtr cut = Cut({{-40, -b}, {0, -b}, {0, b}, {40, b}}, 1);
  ASSERT_EQ(cut->Compute(), S_OK);
  Result r = ResultOf(*cut, group);
  ASSERT_EQ(r.rc, S_OK);
  ASSERT_EQ(r.bodies->Size(), 3);
  // The first piece stays where it is.
  ExpectPoint(r.positions[0] * At(5, 7), At(5, 7), "first");
  // The second turns about its start into x: its end comes 2b beyond.
  ExpectPoint(r.positions[1] * At(0, -b), At(0, -b), "second start");
  ExpectPoint(r.positions[1] * At(0, b), At(2 * b, -b), "second end");
  // The third runs along x already and moves by what the second one added.
  ExpectPoint(r.positions[2] * At(0, b), At(2 * b, -b), "third start");
  ExpectPoint(r.positions[2] * At(40, b), At(40 + 2 * b, -b), "third end");
}

TEST_F(SectionCutOperatorTest, ASegmentBesideTheBodyCutsNothing) {
  QELTrace::Enable("DRWERROR", 8);
  std::ostringstream sink;
  QELTrace::SetSink(&sink);
  const double far = box.GetHigh().GetX() - centre.GetX() + 50;
  CutPtr cut = Cut({{far, -b}, {far, b}}, 0);
  EXPECT_EQ(cut->Compute(), S_OK);
  QELTrace::SetSink(nullptr);
  QELTrace::Enable("DRWERROR", 0);
  EXPECT_EQ(sink.str(), "");
  Result r = ResultOf(*cut, group);
  EXPECT_EQ(r.rc, 1);
  ASSERT_TRUE(r.bodies);
  EXPECT_EQ(r.bodies->Size(), 0);
  EXPECT_TRUE(r.journals.empty());
  EXPECT_FALSE(r.positions);
  std::unique_ptr<QELListValQELBaseUnknown_var> sources;
  EXPECT_EQ(cut->GetSources(group, sources), E_FAIL);
  EXPECT_FALSE(sources);
}

TEST_F(SectionCutOperatorTest, TwoEqualPointsStopTheCut) {
  // A segment without length, first or second (points 3 and 4): nothing is computed,
  // even what the first segment cut is not handed out.
  const Profile profiles[] = {{{0, 0}, {0, 0}, {0, b}}, {{-40, 0}, {0, 0}, {0, b}, {0, b}}};
  for (const Profile& profile : profiles) {
    CutPtr cut = Cut(profile, 0);
    EXPECT_EQ(cut->Compute(), E_FAIL) << profile.size();
    Result r = ResultOf(*cut, group);
    EXPECT_EQ(r.rc, E_FAIL);
    EXPECT_FALSE(r.bodies);
    std::unique_ptr<QELListValQELBaseUnknown_var> sources;
    EXPECT_EQ(cut->GetSources(group, sources), E_FAIL);
  }
}

TEST_F(SectionCutOperatorTest, CallerErrors) {
  CutPtr cut = Cut({{-40, 0}, {40, 0}}, 0);
  // Before Compute nothing is answered.
  EXPECT_EQ(ResultOf(*cut, group).rc, E_FAIL);
  int other = 0;
  QELListPtrQELBody none;
  EXPECT_EQ(cut->AddOperand(other, {}, {}, nullptr, &identity), E_INVALIDARG);
  EXPECT_EQ(cut->AddOperand(other, {}, {}, &none, &identity), E_INVALIDARG);
  EXPECT_EQ(cut->AddOperand(other, {}, {}, &bodies, nullptr), E_INVALIDARG);
  ASSERT_EQ(cut->Compute(), S_OK);
  Result unknown = ResultOf(*cut, group + 7);
  EXPECT_EQ(unknown.rc, E_INVALIDARG);
  EXPECT_FALSE(unknown.bodies);
  EXPECT_FALSE(unknown.positions);
  EXPECT_TRUE(unknown.journals.empty());
  std::unique_ptr<QELListValQELBaseUnknown_var> sources;
  EXPECT_EQ(cut->GetSources(group + 7, sources), E_FAIL);
  // Reset forgets the results.
  EXPECT_EQ(cut->Reset(), S_OK);
  EXPECT_EQ(ResultOf(*cut, group).rc, E_FAIL);
  // Without section or factory the operator is unusable.
  CutPtr invalid(new QELDrwSectionCutOperator(QELISection_var(), factory));
  EXPECT_EQ(invalid->Reset(), E_FAIL);
  EXPECT_EQ(invalid->Compute(), E_FAIL);
}

TEST_F(SectionCutOperatorTest, EverySolidOfAPartIsCut) {
  // Two blocks side by side, both crossed by the plane y = 5.
  QELGeoFactory* own = VexoCreateRootContainer();
  QELListPtrQELBody two;
  two.Append(own->CreateBox(QELMathPoint(0, 0, 0), 10, 10, 10));
  two.Append(own->CreateBox(QELMathPoint(20, 0, 0), 10, 10, 10));
  QELISection_var section = Section({{-5, 5}, {40, 5}}, 0, QELMathPoint(0, 0, 5));
  {
    // As one group: both cut bodies answer.
    CutPtr cut = CutOf(section, own, two);
    ASSERT_EQ(cut->Compute(), S_OK);
    Result r = ResultOf(*cut, group);
    ASSERT_EQ(r.rc, S_OK);
    ASSERT_EQ(r.bodies->Size(), 2);
    for (int i = 1; i <= 2; ++i) {
      QELMathBox cutBox;
      (*r.bodies)[i]->GetBoundingBox(cutBox);
      EXPECT_NEAR(cutBox.GetLow().GetX(), i == 1 ? 0 : 20, 1e-6);
      ExpectInPlane((*r.bodies)[i], QELMathPoint(0, 5, 0), QELMathVector(0, 1, 0));
    }
    std::unique_ptr<QELListValQELBaseUnknown_var> sources;
    ASSERT_EQ(cut->GetSources(group, sources), S_OK);
    EXPECT_EQ(sources->Size(), 2);
  }
  {
    // One group per solid: each answers its own.
    CutPtr cut(new QELDrwSectionCutOperator(section, own));
    int groups[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      QELListPtrQELBody one;
      one.Append(two[i + 1]);
      ASSERT_EQ(cut->AddOperand(groups[i], {}, {}, &one, &identity), S_OK);
    }
    EXPECT_NE(groups[0], groups[1]);
    ASSERT_EQ(cut->Compute(), S_OK);
    for (int i = 0; i < 2; ++i) {
      Result r = ResultOf(*cut, groups[i]);
      ASSERT_EQ(r.rc, S_OK);
      ASSERT_EQ(r.bodies->Size(), 1);
      QELMathBox cutBox;
      (*r.bodies)[1]->GetBoundingBox(cutBox);
      EXPECT_NEAR(cutBox.GetLow().GetX(), i == 0 ? 0 : 20, 1e-6);
    }
  }
  own->Release();
}

TEST_F(SectionCutOperatorTest, TheHiddenLineComputerDrawsTheCutFaces) {
  // The plane x = 220, seen from +x.
  CutPtr cut = CutOf(Section({{220, -1000}, {220, 1000}}, 0, QELMathPoint(0, 0, 0)), factory,
                     bodies);
  ASSERT_EQ(cut->Compute(), S_OK);
  Result r = ResultOf(*cut, group);
  ASSERT_EQ(r.rc, S_OK);
  QELGenDrwTestView view;
  QELGeoFactory* drawingFactory = DrawingGeoFactory(view);
  const QELMathPlane projection(QELMathPoint(0, 0, 0), QELMathDirection(0, 1, 0),
                                QELMathDirection(0, 0, 1));
  std::unique_ptr<QELDrwHLRComputer, ComputerRelease> computer(new QELDrwHLRComputer());
  ASSERT_EQ(computer->SetProjectionPlane(&projection), S_OK);
  ASSERT_EQ(computer->SetView(view.View()), S_OK);
  ASSERT_EQ(computer->SetResultSupport(drawingFactory, drawingFactory->CreatePlane(projection)),
            S_OK);
  for (int i = 1; i <= r.bodies->Size(); ++i) {
    int id = 0;
    ASSERT_EQ(computer->AddBody(&id, nullptr, stepPart, (*r.bodies)[i], bodies[1], nullptr,
                                r.journals[i - 1].get(), 1 | 4, nullptr, 0, 1, 0, nullptr),
              S_OK);
  }
  ASSERT_EQ(computer->Compute(), S_OK);
  ASSERT_EQ(computer->Project(nullptr, nullptr), S_OK);
  ASSERT_EQ(computer->ExtractDrawShapes(nullptr), S_OK);
  std::vector<QELIDrawShape_var> shapes;
  ASSERT_EQ(computer->GetDrawShapes(shapes), S_OK);
  ASSERT_EQ(shapes.size(), 2u);
  const std::vector<std::pair<double, double>> corners = {
      {-105, 185}, {-25, 185}, {-25, 0}, {0, 0}, {0, 225}, {-105, 225}};
  int polygons = 0, circles = 0;
  for (const QELIDrawShape_var& shape : shapes) {
    int count = 0;
    int* sizes = nullptr;
    double* points = nullptr;
    ASSERT_EQ(shape->GetContours(count, sizes, points), S_OK);
    ASSERT_EQ(count, 1);
    if (sizes[0] == 6) {
      ++polygons;
      for (auto [u, v] : corners) {
        bool found = false;
        for (int i = 0; i < 6; ++i)
          found = found || (std::hypot(points[2 * i] - u, points[2 * i + 1] - v) < 1e-3);
        EXPECT_TRUE(found) << u << " " << v;
      }
    } else {
      ++circles;
      ASSERT_GT(sizes[0], 8);
      for (int i = 0; i < sizes[0]; ++i)
        EXPECT_NEAR(std::hypot(points[2 * i] + 73.2973, points[2 * i + 1] - 87.8720), 23.1283,
                    1e-3);
    }
  }
  EXPECT_EQ(polygons, 1);
  EXPECT_EQ(circles, 1);
  computer.reset();
  drawingFactory->Release();
}

}  // namespace
