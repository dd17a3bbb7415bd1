// Several views of one part updated together: one after another, or with their
// hidden-line computations side by side. Both ways must give the same views, and a view
// whose hidden-line work fails or runs past its time limit is reported failed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "QELBenchPlate.h"
#include "QELDocument.h"
#include "QELDrwHLRComputer.h"
#include "QELDrwInstanciate.h"
#include "QELDrwUpdateViews.h"
#include "QELDrwViewReads.h"
#include "QELGenDrwTestView.h"
#include "QELGeoFactory.h"
#include "QELIDrawItem.h"
#include "QELIGenerSpec.h"
#include "QELIHlrView.h"
#include "QELISketch.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELMathPlane.h"
#include "QELMathPoint2D.h"
#include "QELPCurve.h"
#include "QELPartFeatureDocument.h"
#include "QELSettingRepository.h"
#include "QELStepFile.h"

namespace {

// One generated item as a caller sees it: its edge letter and its curve's ends.
struct ItemSummary {
  char letter = 0;
  QELMathPoint2D start, end;
};

QELIHlrView_var GeneratedOf(const QELIView_var& view) {
  return QELIHlrView_var(DrwGeneratedView(view));
}

std::vector<ItemSummary> Summary(const QELIView_var& view) {
  std::vector<ItemSummary> summary;
  QELIHlrView_var generated = GeneratedOf(view);
  if (!generated) return summary;
  const QELListValQELIDrawItem_var items = generated->GetDrawItems();
  for (int i = 1; i <= items.Size(); ++i) {
    ItemSummary item{items[i]->GetEdgeType(), {}, {}};
    if (QELPCurve* curve = items[i]->GetGeom()) {
      double first = 0, last = 0;
      curve->GetLimits(first, last);
      item.start = curve->EvalUV(first);
      item.end = curve->EvalUV(last);
    }
    summary.push_back(item);
  }
  return summary;
}

bool Near(const QELMathPoint2D& a, const QELMathPoint2D& b) {
  return std::fabs(a.GetX() - b.GetX()) < 0.001 && std::fabs(a.GetY() - b.GetY()) < 0.001;
}

void ExpectSameItems(const QELIView_var& expectedView, const QELIView_var& actualView) {
  const std::vector<ItemSummary> expected = Summary(expectedView);
  const std::vector<ItemSummary> actual = Summary(actualView);
  ASSERT_GT(expected.size(), 0u);
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].letter, expected[i].letter) << "item " << i;
    EXPECT_TRUE(Near(actual[i].start, expected[i].start)) << "item " << i;
    EXPECT_TRUE(Near(actual[i].end, expected[i].end)) << "item " << i;
  }
}

// A drawing of the shared part with its front, top, left and isometric views, hidden
// lines on; none generated yet.
class FourViews {
 public:
  explicit FourViews(const QELISpecObject_var& part) {
    const QELMathDirection x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const QELMathPlane planes[4] = {QELMathPlane(QELMathPoint(0, 0, 0), x, z),
                                    QELMathPlane(QELMathPoint(0, 0, 0), x, y),
                                    QELMathPlane(QELMathPoint(0, 0, 0), y, z),
                                    QELMathPlane(QELMathPoint(0, 0, 0), QELMathDirection(1, -1, 0),
                                                 QELMathDirection(-1, -1, 2))};
    views.push_back(drawing.View());
    for (int k = 1; k < 4; ++k) views.push_back(drawing.Sample().AddView(1, 100. * k, 100.));
    for (int k = 0; k < 4; ++k) {
      QELIGenerSpec_var spec = views[k]->GetGenerSpec();
      spec->SetPlanProj(planes[k]);
      spec->SetHiddenLinesMode(1);
      views[k]->SetDoc(QELILinkableObject_var(part));
    }
  }
  // The view's detail by a profile sketch without any curve: its cut cannot be made.
  void AddDetailWithoutProfile(int k) {
    QELISketch_var sketch(QELDrwInstanciate::Instanciate(
        QELUnicodeString("Sketch"), nullptr, QELUnicodeString(), drawing.Sample().Container()));
    const double o[3] = {0, 0, 1.5}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
    ASSERT_EQ(sketch->SetAbsolutAxis(o, u, v), S_OK);
    ASSERT_EQ(views[k]->GetGenerSpec()->AddDetail(sketch, views[(k + 1) % 4], 0), S_OK);
  }

  QELGenDrwTestView drawing{QELGenDrwTestView::Start::NotGenerated};
  std::vector<QELIView_var> views;
};

class UpdateViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    part = QELGenDrwTestPart("face_recognition_sample_part.stp");
    ASSERT_TRUE(part);
    partFeature = QELPartFeatureDocument::GetPart(part);
  }
  void TearDown() override {
    partFeature = QELISpecObject_var();
    if (part) part->Release();
  }
  QELDocument* part = nullptr;
  QELISpecObject_var partFeature;
};

TEST_F(UpdateViewsTest, SideBySideGivesTheViewsOfTheSequentialUpdate) {
  FourViews sequential(partFeature), sideBySide(partFeature);
  ASSERT_EQ(QELDrwUpdateViews(sequential.views, true), S_OK);
  std::vector<int> told;
  ASSERT_EQ(QELDrwUpdateViews(sideBySide.views, false,
                              [&told](int index, const QELIView_var&, int result, double) {
                                EXPECT_EQ(result, 0);
                                told.push_back(index);
                              }),
            S_OK);
  EXPECT_EQ(told, (std::vector<int>{0, 1, 2, 3}));
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(GeneratedOf(sideBySide.views[k]));
    EXPECT_EQ(GeneratedOf(sideBySide.views[k])->GetUpdateStatus(), 0);
    ExpectSameItems(sequential.views[k], sideBySide.views[k]);
  }
}

// A view already up to date keeps its items; the others are generated.
TEST_F(UpdateViewsTest, UpToDateViewIsLeftAsItIs) {
  FourViews sheet(partFeature);
  ASSERT_EQ(sheet.views[1]->Update(QELBaseUnknown_var()), 0);
  const QELListValQELIDrawItem_var before = GeneratedOf(sheet.views[1])->GetDrawItems();
  ASSERT_GT(before.Size(), 0);
  ASSERT_EQ(QELDrwUpdateViews(sheet.views, false), S_OK);
  const QELListValQELIDrawItem_var after = GeneratedOf(sheet.views[1])->GetDrawItems();
  ASSERT_EQ(after.Size(), before.Size());
  for (int i = 1; i <= after.Size(); ++i) EXPECT_TRUE(after[i]->IsEqual(before[i])) << i;
  for (int k : {0, 2, 3}) EXPECT_GT(GeneratedOf(sheet.views[k])->GetDrawItems().Size(), 0) << k;
  // Nothing changed since: a second update leaves every view as it is.
  const QELListValQELIDrawItem_var front = GeneratedOf(sheet.views[0])->GetDrawItems();
  ASSERT_EQ(QELDrwUpdateViews(sheet.views, false), S_OK);
  EXPECT_TRUE(GeneratedOf(sheet.views[0])->GetDrawItems()[1]->IsEqual(front[1]));
}

// A view whose generation fails is marked failed; the views after it still generate,
// whichever way they are updated.
TEST_F(UpdateViewsTest, FailingViewIsMarkedAndTheOthersGenerate) {
  for (bool sequential : {true, false}) {
    SCOPED_TRACE(sequential ? "sequential" : "side by side");
    FourViews sheet(partFeature);
    sheet.AddDetailWithoutProfile(1);
    std::vector<int> results(4, -1);
    EXPECT_EQ(QELDrwUpdateViews(sheet.views, sequential,
                                [&results](int index, const QELIView_var&, int result, double) {
                                  results[index] = result;
                                }),
              E_FAIL);
    EXPECT_EQ(results, (std::vector<int>{0, 1, 0, 0}));
    ASSERT_TRUE(GeneratedOf(sheet.views[1]));
    EXPECT_EQ(GeneratedOf(sheet.views[1])->GetUpdateStatus(), 1);
    for (int k : {0, 2, 3}) {
      EXPECT_EQ(GeneratedOf(sheet.views[k])->GetUpdateStatus(), 0) << k;
      EXPECT_GT(GeneratedOf(sheet.views[k])->GetDrawItems().Size(), 0) << k;
    }
  }
}

// A model made in code and written to STEP, read as a part document as any part is.
QELDocument* PartOf(const std::vector<QELBody*>& bodies, const char* name) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            (std::string(name) + std::to_string(::getpid()) + ".stp"))
                               .string();
  std::string error;
  QELDocument* part = nullptr;
  if (SUCCEEDED(QELWriteSTEP(bodies, path.c_str(), error))) {
    part = QELPartFeatureDocument::Create();
    if (FAILED(QELPartFeatureDocument::ImportSTEP(part, path.c_str(), error))) {
      part->Release();
      part = nullptr;
    }
  }
  std::filesystem::remove(path);
  if (!part) ADD_FAILURE() << error;
  return part;
}

// The shared part and a drilled plate with every face and edge converted to B-splines:
// their hidden lines go through the hider's free-form paths.
QELDocument* BSplinePart() {
  QELGeoFactory* factory = VexoCreateRootContainer();
  std::vector<QELBody*> read, converted;
  std::string error;
  QELReadSTEP(factory, QEL_TEST_DATA_DIR "/models/face_recognition_sample_part.stp", read, error);
  read.push_back(QELBenchPlate(factory, 2));
  for (QELBody* body : read) converted.push_back(QELBenchBSplineBody(factory, body));
  QELDocument* part = PartOf(converted, "qel_bspline_part");
  factory->Release();
  return part;
}


// Free-form faces are where hidings side by side in one process broke each other: the
// side-by-side update must give the sequential items on every run.
TEST(UpdateViews, SideBySideGivesTheSequentialItemsOfBSplineFacesOnEveryRun) {
  QELDocument* part = BSplinePart();
  ASSERT_TRUE(part);
  {
    const QELISpecObject_var feature = QELPartFeatureDocument::GetPart(part);
    FourViews sequential(feature);
    ASSERT_EQ(QELDrwUpdateViews(sequential.views, true), S_OK);
    for (int run = 0; run < 6; ++run) {
      SCOPED_TRACE(run);
      FourViews sideBySide(feature);
      ASSERT_EQ(QELDrwUpdateViews(sideBySide.views, false), S_OK);
      for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        ExpectSameItems(sequential.views[k], sideBySide.views[k]);
      }
    }
  }
  part->Release();
}

// Settings of the test: the views' hidden-line time limit, back to unset at the end.
class TimeLimit {
 public:
  explicit TimeLimit(double seconds) { Options()->WriteSetting(Key, seconds); }
  ~TimeLimit() { Options()->RemoveSetting(Key); }

 private:
  static constexpr const char* Key = "HiddenLineTimeLimit";
  static QELSettingRepository* Options() {
    return QELSettingRepository::GetRepository("DraftingOptions");
  }
};

// Past its time limit a view's hidden-line work is stopped: the view is marked failed
// with the reason, told failed, and the views within the limit generate as usual.
TEST(UpdateViews, ViewPastItsTimeLimitFailsWithItsReasonAndTheOthersGenerate) {
  EXPECT_EQ(QELDrwHLRComputer::TimeLimit(), 120.0);
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELDocument* plate = PartOf({QELBenchPlate(factory, 20)}, "qel_large_plate");
  QELDocument* small = PartOf({QELBenchPlate(factory, 1)}, "qel_small_plate");
  factory->Release();
  ASSERT_TRUE(plate && small);
  for (bool sequential : {true, false}) {
    SCOPED_TRACE(sequential ? "sequential" : "side by side");
    FourViews sheet(QELPartFeatureDocument::GetPart(small));
    sheet.views[2]->SetDoc(QELILinkableObject_var(QELPartFeatureDocument::GetPart(plate)));
    // Seen from the side, the large plate's hidden lines take some fifteen seconds, the
    // small one's milliseconds: the limit leaves room for a loaded machine.
    const TimeLimit limit(6.0);
    std::vector<int> results(4, -1);
    EXPECT_EQ(QELDrwUpdateViews(sheet.views, sequential,
                                [&results](int index, const QELIView_var&, int result, double) {
                                  results[index] = result;
                                }),
              E_FAIL);
    EXPECT_EQ(results, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(GeneratedOf(sheet.views[2])->GetUpdateStatus(), 1);
    EXPECT_EQ(GeneratedOf(sheet.views[2])->GetDrawItems().Size(), 0);
    EXPECT_EQ(QELDrwViewFailure(sheet.views[2]),
              "The hidden-line computation failed: it ran past its limit of 6 s and was "
              "stopped.");
    for (int k : {0, 1, 3}) {
      EXPECT_GT(GeneratedOf(sheet.views[k])->GetDrawItems().Size(), 0) << k;
      EXPECT_EQ(QELDrwViewFailure(sheet.views[k]), "") << k;
    }
  }
  plate->Release();
  small->Release();
}

TEST(UpdateViews, EmptyViewHandleUpdatesNothing) {
  QELGenDrwTestView drawing{QELGenDrwTestView::Start::NotGenerated};
  EXPECT_EQ(QELDrwUpdateViews({drawing.View(), QELIView_var()}, false), E_INVALIDARG);
  EXPECT_FALSE(DrwGeneratedView(drawing.View()));
}

}  // namespace
