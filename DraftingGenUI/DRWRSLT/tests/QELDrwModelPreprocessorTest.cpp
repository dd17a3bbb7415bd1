// The cut of Elder model instances by a view's section and detail: a model of two
// boxes, copied for the cut, cut along section profiles and a detail circle of views of
// the sample drawing.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "QELCell.h"
#include "QELDrwFrRecord.h"
#include "QELDrwInstanciate.h"
#include "QELDrwModelPreprocessor.h"
#include "QELDrwSampleDrawing.h"
#include "QELGenDrwTestModel.h"
#include "QELIGenerSpec.h"
#include "QELISection.h"
#include "QELISketch.h"
#include "QELMathTransformation.h"
#include "QELModelInstance.h"
#include "QELSectionPartTools.h"

namespace {

using Profile = std::vector<std::pair<double, double>>;

QELBody* BodyOf(const QELBaseUnknown_var& object) {
  return object ? dynamic_cast<QELBody*>(object->GetImpl()) : nullptr;
}

// A model of two boxes, (0, 0, 0)-(1, 2, 3) and (3, 0, 0)-(4, 2, 3); profiles are drawn
// in the plane z = 1.5.
class ModelPreprocessorTest : public ::testing::Test {
 protected:
  ModelPreprocessorTest() {
    model.AddBox(0);
    model.AddBox(3);
  }
  void SetUp() override {
    instance = Instance();
    ASSERT_EQ(instance->GetFrList().Size(), 2);
  }
  // A new instance in place of the current one, which goes first: an instance that
  // dies takes the container of the copies with it.
  std::unique_ptr<QELModelInstance> Instance(bool scanned = true) {
    instance.reset();
    auto made = std::make_unique<QELModelInstance>(model.Container(), QELIProduct_var(), nullptr);
    EXPECT_TRUE(made->PrepareForBoolean());
    if (scanned) made->Scan();
    return made;
  }
  QELISketch_var Sketch() {
    QELISketch_var sketch(QELDrwInstanciate::Instanciate(QELUnicodeString("Sketch"), nullptr,
                                                         QELUnicodeString(), drawing.Container()));
    const double o[3] = {0, 0, 1.5}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
    EXPECT_EQ(sketch->SetAbsolutAxis(o, u, v), S_OK);
    return sketch;
  }
  QELIView_var SectionView(const Profile& points, int depli, int type = 0) {
    QELISketch_var sketch = Sketch();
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
  void AddDetail(const QELIView_var& view, double x, double y, double radius, int quick = 0) {
    QELISketch_var sketch = Sketch();
    QELISpecObject_var circle;
    EXPECT_EQ(sketch->CreateCircle(x, y, radius, circle), S_OK);
    EXPECT_EQ(QELIGenerSpec_var(view)->AddDetail(sketch, drawing.AddView(1, 250., 100.), quick),
              S_OK);
  }
  // Across both boxes, stepping between them.
  static Profile Stepped() { return {{-1, 0.5}, {2, 0.5}, {2, 1.5}, {5, 1.5}}; }
  int Run(const QELIView_var& view) {
    QELListPtrQELDocumentInstance instances;
    instances.Append(instance.get());
    QELDrwModelPreprocessor preprocessor(view, instances);
    return preprocessor.Compute();
  }

  QELDrwSampleDrawing drawing;
  QELGenDrwTestModel model;
  std::unique_ptr<QELModelInstance> instance;
};

TEST_F(ModelPreprocessorTest, ViewWithoutSectionOrWithAQuickDetailOnlyIsLeftAlone) {
  QELIView_var plain = drawing.AddView(1, 100., 100.);
  QELIView_var quick = drawing.AddView(1, 100., 100.);
  AddDetail(quick, 0.5, 1, 0.5, 1);
  for (const QELIView_var& view : {plain, quick}) {
    const std::vector<QELDrwFrRecord*> before(instance->GetFrList().begin(),
                                              instance->GetFrList().end());
    EXPECT_EQ(Run(view), 0);
    EXPECT_EQ(
        std::vector<QELDrwFrRecord*>(instance->GetFrList().begin(), instance->GetFrList().end()),
        before);
  }
}

// Every solid gives one record per tool, in the order solids by tools, each placed by
// its tool's unfolding (none when the section is not unfolded).
TEST_F(ModelPreprocessorTest, SectionGivesOneRecordPerSolidAndToolPlacedByItsTool) {
  for (int depli : {1, 0}) {
    instance = Instance();
    std::vector<QELBaseUnknown_var> uncut;
    for (const QELDrwFrRecord* record : instance->GetFrList()) uncut.push_back(record->object);
    QELIView_var view = SectionView(Stepped(), depli);
    ASSERT_EQ(Run(view), 0) << depli;
    const int toolCount = depli ? 3 : 1;
    ASSERT_EQ(instance->GetFrList().Size(), 2 * toolCount) << depli;

    QELSectionPartTools reference(QELISection_var(QELIGenerSpec_var(view)->GetSectionOperator()),
                                  instance->GetBooleanContainer(), nullptr);
    reference.SetBox(instance->GetBox());
    ASSERT_EQ(reference.Build(), S_OK);
    ASSERT_EQ(reference.GetToolCount(), toolCount);
    int drawn = 0;
    for (int i = 0; i < instance->GetFrList().Size(); ++i) {
      const QELDrwFrRecord* record = instance->GetFrList()[i + 1];
      ASSERT_TRUE(record->journal);
      if (!record->flag) continue;
      ++drawn;
      QELBody* cut = BodyOf(record->object);
      ASSERT_TRUE(cut);
      EXPECT_NE(cut, BodyOf(uncut[i / toolCount]));
      // What is kept lies within the solid it was cut from.
      QELMathBox cutBox, solidBox;
      ASSERT_EQ(cut->GetBoundingBox(cutBox), S_OK);
      ASSERT_EQ(BodyOf(uncut[i / toolCount])->GetBoundingBox(solidBox), S_OK);
      EXPECT_GE(cutBox.GetLow().GetX(), solidBox.GetLow().GetX() - 1e-6);
      EXPECT_LE(cutBox.GetHigh().GetX(), solidBox.GetHigh().GetX() + 1e-6);
      EXPECT_LT(cutBox.GetHigh().GetY() - cutBox.GetLow().GetY(), 2.0);
      const QELMathTransformation* unfolding =
          reference.GetTool(i % toolCount)->transformation.get();
      if (unfolding) {
        ASSERT_NE(record->GetPosition(), nullptr) << "record " << i;
        EXPECT_TRUE(*record->GetPosition() == *unfolding) << "record " << i;
      } else {
        EXPECT_EQ(record->GetPosition(), nullptr) << "record " << i;
      }
    }
    EXPECT_GE(drawn, 2) << depli;
  }
}

TEST_F(ModelPreprocessorTest, SolidsTheSectionMissesAreNotDrawn) {
  ASSERT_EQ(Run(SectionView({{10, 10}, {12, 10}}, 0)), 0);
  ASSERT_EQ(instance->GetFrList().Size(), 2);
  for (const QELDrwFrRecord* record : instance->GetFrList()) {
    EXPECT_EQ(record->flag, 0);
    EXPECT_FALSE(record->object);
    EXPECT_TRUE(record->secondObject);  // the uncut body stays
  }
}

TEST_F(ModelPreprocessorTest, InstanceWithoutBoxIsLeftAlone) {
  instance = Instance(false);
  QELIView_var view = SectionView(Stepped(), 1);
  AddDetail(view, 0.5, 1, 0.5);
  EXPECT_EQ(Run(view), 0);
  EXPECT_EQ(instance->GetFrList().Size(), 0);
}

// The detail tool's profile curves live in the container of the model's copies: the
// instance lets go of its tools before it removes that container.
TEST_F(ModelPreprocessorTest, DetailKeepsWhatOfEachSolidLiesInItsProfile) {
  QELIView_var view = drawing.AddView(1, 100., 100.);
  AddDetail(view, 0.5, 1, 0.4);  // inside the first box only
  ASSERT_EQ(Run(view), 0);
  ASSERT_EQ(instance->GetFrList().Size(), 2);
  const QELDrwFrRecord* first = instance->GetFrList()[1];
  ASSERT_EQ(first->flag, 1);
  QELMathBox cutBox;
  ASSERT_EQ(BodyOf(first->object)->GetBoundingBox(cutBox), S_OK);
  EXPECT_NEAR(cutBox.GetLow().GetX(), 0.1, 1e-3);
  EXPECT_NEAR(cutBox.GetHigh().GetX(), 0.9, 1e-3);
  EXPECT_EQ(instance->GetFrList()[2]->flag, 0);
}

}  // namespace
