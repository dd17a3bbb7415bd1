// The section tools of a part instance: one prism per piece of a section profile of the
// drawing, made in the part's geometry container around the part read from STEP, the
// unfolding of the pieces, the prism faces that stand for the profile lines, and what
// happens to a piece that gives no prism.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "QELCell.h"
#include "QELDocument.h"
#include "QELDrwBelongsTo.h"
#include "QELDrwFunctionalFace.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELGenDrwTestView.h"
#include "QELGeoFactory.h"
#include "QELIContainer.h"
#include "QELIGenerSpec.h"
#include "QELISection.h"
#include "QELISketch.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathBox.h"
#include "QELMathTransformation.h"
#include "QELPartFeatureDocument.h"
#include "QELSectionPartTools.h"
#include "QELTrace.h"
#include "QELVexoJournalList.h"

namespace {

using Profile = std::vector<std::pair<double, double>>;

void ExpectPoint(const QELMathPoint& actual, const QELMathPoint& wanted, const std::string& what) {
  EXPECT_NEAR(actual.GetX(), wanted.GetX(), 1e-6) << what;
  EXPECT_NEAR(actual.GetY(), wanted.GetY(), 1e-6) << what;
  EXPECT_NEAR(actual.GetZ(), wanted.GetZ(), 1e-6) << what;
}

// The machined part read from STEP into a part document, and the sample drawing whose
// section views cut it. Profiles are given in the sketch's coordinates, the sketch lying
// in the horizontal plane through the part's centre.
class SectionPartToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    part = QELGenDrwTestPart();
    ASSERT_TRUE(part);
    factory = QELPartFeatureDocument::GetGeometryFactory(part);
    void* out = nullptr;
    ASSERT_EQ(part->GetResultContainer(IID_QELIContainer, &out), S_OK);
    container = QELIContainer_var(static_cast<QELIContainer*>(out), QELAdopt);
    for (QELBody* body : PartBodies()) {
      QELMathBox bodyBox;
      if (SUCCEEDED(body->GetBoundingBox(bodyBox))) box.AddInside(bodyBox);
    }
    ASSERT_FALSE(box.IsEmpty());
    const QELMathPoint& low = box.GetLow();
    const QELMathPoint& high = box.GetHigh();
    centre = QELMathPoint((low.GetX() + high.GetX()) / 2, (low.GetY() + high.GetY()) / 2,
                          (low.GetZ() + high.GetZ()) / 2);
    a = (high.GetX() - low.GetX()) / 3;
    b = (high.GetY() - low.GetY()) / 5;
  }
  void TearDown() override {
    container = QELIContainer_var();
    if (part) part->Release();
  }

  std::vector<QELBody*> PartBodies() const {
    std::vector<QELBody*> bodies;
    for (ULONG tag = 1, seen = 0; factory && seen < ULONG(factory->GetNbObjects()) && tag < 1000000;
         ++tag)
      if (QELGeometry* object = factory->FindObjectFromTag(tag)) {
        ++seen;
        if (auto* body = dynamic_cast<QELBody*>(object)) bodies.push_back(body);
      }
    return bodies;
  }
  // A stepped profile: along x, across in y, along x again.
  Profile Stepped() const { return {{-a, -b}, {0, -b}, {0, b}, {a, b}}; }
  QELMathPoint At(double x, double y) const {
    return QELMathPoint(centre.GetX() + x, centre.GetY() + y, centre.GetZ());
  }
  // The section operator of a new section view of the drawing, as the view makes it.
  QELISection_var Section(const Profile& points, int depli) {
    const double o[3] = {centre.GetX(), centre.GetY(), centre.GetZ()};
    return QELGenDrwTestSection(drawing, points, depli, 0, o, sketch);
  }
  std::unique_ptr<QELSectionPartTools> Built(const Profile& points, int depli,
                                             QELMathTransformation* position = nullptr) {
    auto tools = std::make_unique<QELSectionPartTools>(Section(points, depli), container, position);
    tools->SetBox(box);
    EXPECT_EQ(tools->Build(), S_OK);
    return tools;
  }
  QELISpecObject_var SketchLine(int number) const {
    QELListValQELBaseUnknown_var elements;
    sketch->GetGeometry(elements);
    return QELISpecObject_var(elements[number]);
  }

  QELDrwSampleDrawing drawing;
  QELDocument* part = nullptr;
  QELGeoFactory* factory = nullptr;
  QELIContainer_var container;
  QELISketch_var sketch;
  QELMathBox box;
  QELMathPoint centre;
  double a = 0, b = 0;
};

TEST_F(SectionPartToolsTest, AlignedProfileHasAToolPerSegmentOffsetOneForAll) {
  struct Case {
    int depli;
    std::vector<std::pair<int, int>> ranges;
  } cases[] = {{1, {{0, 1}, {1, 2}, {2, 3}}}, {0, {{0, 3}}}};
  for (const Case& c : cases) {
    std::unique_ptr<QELSectionPartTools> tools = Built(Stepped(), c.depli);
    ASSERT_EQ(tools->GetToolCount(), static_cast<int>(c.ranges.size())) << c.depli;
    QELListValQELBody_var bodies = tools->GetTools();
    ASSERT_EQ(bodies.Size(), tools->GetToolCount());
    for (int i = 0; i < tools->GetToolCount(); ++i) {
      const QELSectionUnitTool* tool = tools->GetTool(i);
      EXPECT_EQ(std::make_pair(tool->firstPoint, tool->lastPoint), c.ranges[i])
          << c.depli << " tool " << i;
      EXPECT_EQ(tool->follows, i == 0 ? 0 : 1);
      ASSERT_TRUE(tool->body) << c.depli << " tool " << i;
      EXPECT_EQ(static_cast<QELBody*>(bodies[i + 1]), static_cast<QELBody*>(tool->body));
      EXPECT_EQ(tool->body->GetDimension(), 3);
      // The prism reaches beyond the part on every side but the profile's.
      QELMathBox prism;
      ASSERT_EQ(tool->body->GetBoundingBox(prism), S_OK);
      EXPECT_LT(prism.GetLow().GetZ(), box.GetLow().GetZ());
      EXPECT_GT(prism.GetHigh().GetZ(), box.GetHigh().GetZ());
    }
    EXPECT_EQ(tools->GetTool(-1), nullptr);
    EXPECT_EQ(tools->GetTool(tools->GetToolCount()), nullptr);
  }
}

// Each piece's prism faces swept from its segments carry the sketch line of the segment
// (on the cutting segments of a stepped profile), those swept from its two sides carry
// none, and the side across the box gives no record.
TEST_F(SectionPartToolsTest, ProfileFacesCarryTheirSketchLine) {
  struct Case {
    int depli;
    std::vector<std::vector<int>> lines;  // per tool, the line numbers of its records
  } cases[] = {{1, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}}, {0, {{1, 0, 3, 0, 0}}}};
  for (const Case& c : cases) {
    std::unique_ptr<QELSectionPartTools> tools = Built(Stepped(), c.depli);
    const QELListPtrQELDrwFunctionalFace& faces = tools->GetProfileFaces();
    int record = 1;
    for (int t = 0; t < tools->GetToolCount(); ++t) {
      const QELSectionUnitTool* tool = tools->GetTool(t);
      for (int number : c.lines[t]) {
        ASSERT_LE(record, faces.Size()) << c.depli;
        const QELDrwFunctionalFace* face = faces[record++];
        EXPECT_EQ(face->lineNumber, number) << c.depli << " tool " << t;
        EXPECT_EQ(face->flag, 1);
        EXPECT_EQ(BelongsTo(tool->body, face->face), 1);
        EXPECT_EQ(face->toolTransformation, tools->GetTransformationToApply(tool->body));
        if (number)
          EXPECT_TRUE(face->sketchLine && face->sketchLine->IsEqual(SketchLine(number)));
        else
          EXPECT_FALSE(face->sketchLine);
      }
    }
    EXPECT_EQ(faces.Size(), record - 1) << c.depli;
    // Nothing was made from the prism faces after the prisms themselves.
    std::unique_ptr<QELListPtrQELDrwFunctionalFace> later(tools->GetFunctionnalFaces());
    ASSERT_TRUE(later);
    EXPECT_EQ(later->Size(), 0);
  }
}

// The pieces after the first are turned about their start into the line of the first
// segment and follow one another along it.
TEST_F(SectionPartToolsTest, PiecesUnfoldAlongTheFirstSegment) {
  std::unique_ptr<QELSectionPartTools> tools = Built(Stepped(), 1);
  ASSERT_EQ(tools->GetToolCount(), 3);
  EXPECT_EQ(tools->GetTransformationToApply(tools->GetTool(0)->body), nullptr);
  const QELMathTransformation* second = tools->GetTransformationToApply(tools->GetTool(1)->body);
  const QELMathTransformation* third = tools->GetTransformationToApply(tools->GetTool(2)->body);
  ASSERT_TRUE(second && third);
  ExpectPoint(*second * At(0, -b), At(0, -b), "second piece start");
  ExpectPoint(*second * At(0, b), At(2 * b, -b), "second piece end");
  ExpectPoint(*third * At(0, b), At(2 * b, -b), "third piece start");
  ExpectPoint(*third * At(a, b), At(2 * b + a, -b), "third piece end");
  EXPECT_TRUE(third->IsIsometry());

  // A body that no tool made has nothing to apply and no history here.
  std::vector<QELBody*> foreign = PartBodies();
  ASSERT_FALSE(foreign.empty());
  EXPECT_EQ(tools->GetTransformationToApply(QELBody_var(foreign.front())), nullptr);
  EXPECT_EQ(tools->GetTransformationToApply(QELBody_var()), nullptr);
  EXPECT_EQ(tools->GetToolJournal(QELBody_var(foreign.front())), nullptr);
  std::unique_ptr<QELVexoJournalList> journal(tools->GetToolJournal(tools->GetTool(1)->body));
  ASSERT_TRUE(journal);
  EXPECT_FALSE(journal->GetEntries().empty());
}

// The profile is taken into the instance's space: as the section gives it without a
// position, moved back by the position otherwise.
TEST_F(SectionPartToolsTest, ProfileIsTakenIntoTheInstanceSpace) {
  const QELMathVector shift(5, -7, 2);
  QELMathTransformation moved(shift);
  struct Case {
    QELMathTransformation* position;
    QELMathVector offset;
  } cases[] = {{nullptr, QELMathVector()}, {&moved, QELMathVector() - shift}};
  for (const Case& c : cases) {
    std::unique_ptr<QELSectionPartTools> tools = Built(Stepped(), 1, c.position);
    ASSERT_EQ(tools->GetPointCount(), 4);
    const Profile profile = Stepped();
    for (int i = 0; i < 4; ++i)
      ExpectPoint(tools->GetPoints()[i], At(profile[i].first, profile[i].second) + c.offset,
                  "point " + std::to_string(i));
  }
}

// A piece whose two ends coincide sweeps no prism: its tool stays empty, the failure is
// traced, and the pieces around it are built.
TEST_F(SectionPartToolsTest, PieceWithoutLengthLeavesItsToolEmpty) {
  std::ostringstream trace;
  QELTrace::SetSink(&trace);
  QELTrace::Enable("DRWERROR", 1);
  std::unique_ptr<QELSectionPartTools> tools = Built({{-a, -b}, {0, -b}, {0, -b}, {a, b}}, 1);
  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();

  ASSERT_EQ(tools->GetToolCount(), 3);
  EXPECT_TRUE(tools->GetTool(0)->body);
  EXPECT_FALSE(tools->GetTool(1)->body);
  EXPECT_TRUE(tools->GetTool(2)->body);
  QELListValQELBody_var bodies = tools->GetTools();
  ASSERT_EQ(bodies.Size(), 3);
  EXPECT_FALSE(bodies[2]);
  EXPECT_NE(
      trace.str().find(
          "DRWERROR : QELSectionPartTools::BuildUnitTool -----> Erreur dans creation du prisme"),
      std::string::npos);
  for (int i = 1; i <= tools->GetProfileFaces().Size(); ++i)
    EXPECT_EQ(BelongsTo(tools->GetTool(1)->body, tools->GetProfileFaces()[i]->face), 0);
}

// Everything the tools made in the part's container goes with them; without a section
// nothing is made.
TEST_F(SectionPartToolsTest, ToolsLeaveTheContainerAsTheyFoundIt) {
  const int before = factory->GetNbObjects();
  {
    std::unique_ptr<QELSectionPartTools> tools = Built(Stepped(), 1);
    const int built = factory->GetNbObjects();
    EXPECT_GT(built, before);
    // A tool is built once.
    EXPECT_EQ(tools->Build(), E_FAIL);
    EXPECT_EQ(tools->GetToolCount(), 3);
    EXPECT_EQ(factory->GetNbObjects(), built);
  }
  EXPECT_EQ(factory->GetNbObjects(), before);

  QELSectionPartTools bare(QELISection_var(), container, nullptr);
  EXPECT_EQ(bare.Build(), E_FAIL);
  EXPECT_EQ(bare.GetToolCount(), 0);
  EXPECT_EQ(bare.GetTools().Size(), 0);
  QELSectionPartTools empty;
  EXPECT_EQ(empty.Build(), E_FAIL);
}

TEST_F(SectionPartToolsTest, FaceBelongsOnlyToItsOwnBody) {
  std::unique_ptr<QELSectionPartTools> tools = Built(Stepped(), 1);
  ASSERT_GT(tools->GetProfileFaces().Size(), 0);
  QELGeometry* face = tools->GetProfileFaces()[1]->face;
  EXPECT_EQ(BelongsTo(tools->GetTool(0)->body, face), 1);
  EXPECT_EQ(BelongsTo(tools->GetTool(1)->body, face), 0);
  EXPECT_EQ(BelongsTo(QELBody_var(), face), 0);
  EXPECT_EQ(BelongsTo(tools->GetTool(0)->body, nullptr), 0);
  // A body is no cell of itself.
  EXPECT_EQ(BelongsTo(tools->GetTool(0)->body, tools->GetTool(0)->body), 0);
}

}  // namespace
