// The cut of part instances by a view's section and detail: the part read from STEP in
// a part instance, cut along section profiles and detail circles of views of the
// sample drawing, the records that replace its solids and the tools it is given.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "QELCell.h"
#include "QELDetailPartTools.h"
#include "QELDocument.h"
#include "QELDrwFrRecord.h"
#include "QELDrwInstanciate.h"
#include "QELDrwPartPreprocessor.h"
#include "QELDrwSampleDrawing.h"
#include "QELGenDrwTestView.h"
#include "QELIGenerSpec.h"
#include "QELISection.h"
#include "QELISketch.h"
#include "QELMathTransformation.h"
#include "QELPartFeatureDocument.h"
#include "QELPartInstance.h"
#include "QELSectionPartTools.h"

namespace {

using Profile = std::vector<std::pair<double, double>>;

// A part instance that tells how many tools it was handed.
class CountingPartInstance : public QELPartInstance {
 public:
  using QELPartInstance::QELPartInstance;
  int SectionToolCount() const { return static_cast<int>(_sectionTools.size()); }
  int DetailToolCount() const { return static_cast<int>(_detailTools.size()); }
};

QELBody* BodyOf(const QELBaseUnknown_var& object) {
  return object ? dynamic_cast<QELBody*>(object->GetImpl()) : nullptr;
}

// The records of an instance as plain pointers, to see whether they were replaced.
std::vector<QELDrwFrRecord*> Records(const QELDocumentInstance& instance) {
  return {instance.GetFrList().begin(), instance.GetFrList().end()};
}

class PartPreprocessorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    part = QELGenDrwTestPart();
    ASSERT_TRUE(part);
    void* out = nullptr;
    ASSERT_EQ(part->GetResultContainer(IID_QELIContainer, &out), S_OK);
    container = QELIContainer_var(static_cast<QELIContainer*>(out), QELAdopt);
    instance = Instance();
    solidCount = instance->GetFrList().Size();
    ASSERT_GT(solidCount, 0);
    box = instance->GetBox();
    ASSERT_FALSE(box.IsEmpty());
    const QELMathPoint& low = box.GetLow();
    const QELMathPoint& high = box.GetHigh();
    centre = QELMathPoint((low.GetX() + high.GetX()) / 2, (low.GetY() + high.GetY()) / 2,
                          (low.GetZ() + high.GetZ()) / 2);
    a = (high.GetX() - low.GetX()) / 3;
    b = (high.GetY() - low.GetY()) / 5;
  }
  void TearDown() override {
    instance.reset();
    other.reset();
    container = QELIContainer_var();
    if (part) part->Release();
  }

  // A scanned instance of the part that cuts in the part's container (none: no tool
  // can be made for it).
  std::unique_ptr<CountingPartInstance> Instance(bool withContainer = true) {
    auto made = std::make_unique<CountingPartInstance>(
        QELILinkableObject_var(QELPartFeatureDocument::GetPart(part)), QELIProduct_var(), nullptr);
    made->Scan();
    made->SetContainer(withContainer ? container : QELIContainer_var());  // none: its tools cannot be made
    return made;
  }
  QELISketch_var Sketch(const QELMathPoint& origin) {
    QELISketch_var sketch(QELDrwInstanciate::Instanciate(QELUnicodeString("Sketch"), nullptr,
                                                         QELUnicodeString(), drawing.Container()));
    const double o[3] = {origin.GetX(), origin.GetY(), origin.GetZ()}, u[3] = {1, 0, 0},
                 v[3] = {0, 1, 0};
    EXPECT_EQ(sketch->SetAbsolutAxis(o, u, v), S_OK);
    return sketch;
  }
  // A new section view whose profile runs through the points, given about the part's
  // centre.
  QELIView_var SectionView(const Profile& points, int depli, int type = 0) {
    QELISketch_var sketch = Sketch(centre);
    for (size_t i = 1; i < points.size(); ++i) {
      QELISpecObject_var line;
      EXPECT_EQ(sketch->CreateLine(points[i - 1].first, points[i - 1].second, points[i].first,
                                   points[i].second, line),
                S_OK);
    }
    QELIView_var view = drawing.AddView(1, 100., 100.);
    EXPECT_EQ(QELIGenerSpec_var(view)->AddSection(sketch, depli, type, QELMathDirection(0, 1, 0),
                                                  drawing.AddView(1, 250., 100.)),
              S_OK);
    return view;
  }
  // Adds to view a detail, a circle about the part's centre.
  void AddDetail(const QELIView_var& view, double radius, int quick = 0) {
    QELISketch_var sketch = Sketch(centre);
    QELISpecObject_var circle;
    EXPECT_EQ(sketch->CreateCircle(0, 0, radius, circle), S_OK);
    EXPECT_EQ(QELIGenerSpec_var(view)->AddDetail(sketch, drawing.AddView(1, 250., 100.), quick),
              S_OK);
  }
  Profile Stepped() const { return {{-a, -b}, {0, -b}, {0, b}, {a, b}}; }
  int Run(const QELIView_var& view) {
    QELListPtrQELDocumentInstance instances;
    instances.Append(instance.get());
    if (other) instances.Append(other.get());
    QELDrwPartPreprocessor preprocessor(view, instances);
    return preprocessor.Compute();
  }

  QELDrwSampleDrawing drawing;
  QELDocument* part = nullptr;
  QELIContainer_var container;
  std::unique_ptr<CountingPartInstance> instance;
  std::unique_ptr<CountingPartInstance> other;
  int solidCount = 0;
  QELMathBox box;
  QELMathPoint centre;
  double a = 0.0, b = 0.0;
};

TEST_F(PartPreprocessorTest, ViewWithoutSectionOrWithAQuickDetailOnlyIsLeftAlone) {
  QELIView_var plain = drawing.AddView(1, 100., 100.);
  QELIView_var quick = drawing.AddView(1, 100., 100.);
  AddDetail(quick, 5.0, 1);
  for (const QELIView_var& view : {plain, quick}) {
    const std::vector<QELDrwFrRecord*> before = Records(*instance);
    EXPECT_EQ(Run(view), 0);
    EXPECT_EQ(Records(*instance), before);
    EXPECT_EQ(instance->SectionToolCount() + instance->DetailToolCount(), 0);
  }
}

// Unfolded, each piece of the profile is a tool and every solid gives one record per
// tool, placed by that tool's unfolding; folded, the profile is one tool and the
// records have no position.
TEST_F(PartPreprocessorTest, SectionGivesOneRecordPerSolidAndToolPlacedByItsTool) {
  for (int depli : {1, 0}) {
    instance = Instance();
    QELIView_var view = SectionView(Stepped(), depli);
    ASSERT_EQ(Run(view), 0) << depli;
    const int toolCount = depli ? 3 : 1;
    ASSERT_EQ(instance->GetFrList().Size(), solidCount * toolCount) << depli;
    EXPECT_EQ(instance->SectionToolCount(), 1);

    QELSectionPartTools reference(QELISection_var(QELIGenerSpec_var(view)->GetSectionOperator()),
                                  container, nullptr);
    reference.SetBox(box);
    ASSERT_EQ(reference.Build(), S_OK);
    ASSERT_EQ(reference.GetToolCount(), toolCount);
    int cutCount = 0;
    for (int i = 0; i < instance->GetFrList().Size(); ++i) {
      const QELDrwFrRecord* record = instance->GetFrList()[i + 1];
      ASSERT_TRUE(record->journal);
      if (!record->flag) continue;
      ++cutCount;
      QELBody* cut = BodyOf(record->object);
      ASSERT_TRUE(cut);
      EXPECT_NE(cut, BodyOf(record->sourceObject));
      EXPECT_EQ(cut->GetDimension(), 3);
      const QELMathTransformation* unfolding =
          reference.GetTool(i % toolCount)->transformation.get();
      if (unfolding) {
        ASSERT_NE(record->GetPosition(), nullptr) << "record " << i;
        EXPECT_TRUE(*record->GetPosition() == *unfolding) << "record " << i;
      } else {
        EXPECT_EQ(record->GetPosition(), nullptr) << "record " << i;
      }
    }
    EXPECT_GT(cutCount, 0) << depli;
  }
}

TEST_F(PartPreprocessorTest, SolidsTheSectionMissesAreNotDrawn) {
  const double far = 10 * (a + b);
  ASSERT_EQ(Run(SectionView({{far, far}, {far + a, far}}, 0)), 0);
  ASSERT_EQ(instance->GetFrList().Size(), solidCount);
  for (const QELDrwFrRecord* record : instance->GetFrList()) {
    EXPECT_EQ(record->flag, 0);
    EXPECT_FALSE(record->object);
    EXPECT_EQ(record->GetPosition(), nullptr);
    EXPECT_TRUE(record->sourceObject);  // the uncut body stays
  }
}

TEST_F(PartPreprocessorTest, InstanceWithoutBoxIsLeftAlone) {
  instance = std::make_unique<CountingPartInstance>(
      QELILinkableObject_var(QELPartFeatureDocument::GetPart(part)), QELIProduct_var(), nullptr);
  instance->SetContainer(container);  // not scanned: no solid
  QELIView_var view = SectionView(Stepped(), 1);
  AddDetail(view, a);
  EXPECT_EQ(Run(view), 0);
  EXPECT_EQ(instance->GetFrList().Size(), 0);
  EXPECT_EQ(instance->SectionToolCount() + instance->DetailToolCount(), 0);
}

// A detail alone cuts every solid by one tool; on an unfolded section each cut piece
// with a position gets its own tool, placed with the piece, the others share one.
TEST_F(PartPreprocessorTest, DetailCutsEverySolidWithinItsProfile) {
  ASSERT_EQ(Run(SectionView(Stepped(), 1)), 0);
  int placedPieces = 0;
  for (const QELDrwFrRecord* record : instance->GetFrList())
    if (record->GetPosition()) ++placedPieces;
  ASSERT_GT(placedPieces, 0);

  struct Case {
    int section;
    int wantedTools;
  } cases[] = {{0, 1}, {1, placedPieces + 1}};
  for (const Case& c : cases) {
    instance = Instance();
    QELIView_var view = c.section ? SectionView(Stepped(), 1) : drawing.AddView(1, 100., 100.);
    const double radius = b;
    AddDetail(view, radius);
    ASSERT_EQ(Run(view), 0) << c.section;
    EXPECT_EQ(instance->DetailToolCount(), c.wantedTools) << c.section;
    int drawn = 0;
    for (const QELDrwFrRecord* record : instance->GetFrList()) {
      if (!record->flag) continue;
      ++drawn;
      QELMathBox cutBox;
      ASSERT_EQ(BodyOf(record->object)->GetBoundingBox(cutBox), S_OK);
      if (record->GetPosition()) continue;  // placed pieces are cut where they stand
      EXPECT_GE(cutBox.GetLow().GetX(), centre.GetX() - radius - 1e-6);
      EXPECT_LE(cutBox.GetHigh().GetX(), centre.GetX() + radius + 1e-6);
      EXPECT_GE(cutBox.GetLow().GetY(), centre.GetY() - radius - 1e-6);
      EXPECT_LE(cutBox.GetHigh().GetY(), centre.GetY() + radius + 1e-6);
    }
    EXPECT_GT(drawn, 0) << c.section;
  }
}

// A section cut keeps what of each solid lies in the cutting planes, each piece with
// the profile line it comes from.
TEST_F(PartPreprocessorTest, SectionCutGivesPiecesWithTheirProfileLines) {
  ASSERT_EQ(Run(SectionView(Stepped(), 0, 1)), 0);
  ASSERT_GT(instance->GetFrList().Size(), 0);
  int drawn = 0;
  for (const QELDrwFrRecord* record : instance->GetFrList()) {
    if (!record->flag) continue;
    ++drawn;
    EXPECT_TRUE(record->toolFace);
    ASSERT_TRUE(BodyOf(record->object));
    EXPECT_EQ(BodyOf(record->object)->GetNbCells(3), 0);
  }
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(instance->SectionToolCount(), 0);
}

// A tool that cannot be made on the second instance fails the whole run: the first
// instance's cut records are blanked too.
TEST_F(PartPreprocessorTest, FailureOnALaterInstanceBlanksEveryInstance) {
  other = Instance(false);
  EXPECT_EQ(Run(SectionView(Stepped(), 1)), 2);
  for (const CountingPartInstance* each : {instance.get(), other.get()}) {
    ASSERT_GT(each->GetFrList().Size(), 0);
    for (const QELDrwFrRecord* record : each->GetFrList()) {
      EXPECT_EQ(record->flag, 0);
      EXPECT_FALSE(record->object);
      EXPECT_FALSE(record->journal);
      EXPECT_TRUE(record->sourceObject);
    }
  }
  EXPECT_EQ(instance->GetFrList().Size(), solidCount * 3);
}

}  // namespace
