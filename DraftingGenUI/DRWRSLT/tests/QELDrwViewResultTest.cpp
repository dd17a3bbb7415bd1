// The build of a generative view through its result: what it generates into the
// feature's "GeneratedGeometry", the steps it runs or skips for each kind of view, and
// how it ends when the model gives nothing or a step fails.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "QELDocument.h"
#include "QELDraftingBox3D.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwError.h"
#include "QELDrwInstanciate.h"
#include "QELEarlyGenItemTestSupport.h"
#include "QELException.h"
#include "QELGenDrwTestModel.h"
#include "QELGenDrwTestView.h"
#include "QELIDrawEdge.h"
#include "QELIDrawItem.h"
#include "QELIDrwResult.h"
#include "QELIGenerSpec.h"
#include "QELIHlrView.h"
#include "QELISketch.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELMathBox2D.h"
#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathTransformation.h"
#include "QELMathVector2D.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"
#include "QELTrace.h"

namespace {

// Captures the traces of the build while it lives.
class BuildTrace {
 public:
  BuildTrace() {
    QELTrace::SetSink(&_sink);
    for (const char* channel : Channels()) QELTrace::Enable(channel, 8);
  }
  ~BuildTrace() {
    QELTrace::SetSink(nullptr);
    for (const char* channel : Channels()) QELTrace::Enable(channel, 0);
  }
  BuildTrace(const BuildTrace&) = delete;
  BuildTrace& operator=(const BuildTrace&) = delete;
  bool Has(const std::string& text) const { return Text().find(text) != std::string::npos; }
  int Count(const std::string& text) const {
    int count = 0;
    for (size_t at = Text().find(text); at != std::string::npos; at = Text().find(text, at + 1))
      ++count;
    return count;
  }
  std::string Text() const { return _sink.str(); }

 private:
  static const std::vector<const char*>& Channels() {
    static const std::vector<const char*> channels = {"DRWRSLT", "DRWERROR", "GEN_DRW_ERR",
                                                      "GEN_DRW_PERF", "GEN_DRW_RSLT"};
    return channels;
  }
  std::ostringstream _sink;
};

const char Relimited[] = "QELDrwQuickDetailProcessor::Compute";
const char Broken[] = "QELDrwBrokenViewProcessor::Compute";
const char Hlr[] = "QELDrwViewResult::Build : Temps HLR";
const char Projected[] = "QELDrwHLRComputer::Project -----> Nb GenItem Generes";
const char Postprocessed[] = "QELDrwPartPostprocessor::ExtractCenterAndAxisLines";

// A generative view of the test drawing and the Elder model of two boxes (0, 0, 0)-(1, 2,
// 3) and (3, 0, 0)-(4, 2, 3) or of another 3D document.
class ViewResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(view.GeneratedFeature());
    model.AddBox(0);
    model.AddBox(3);
  }
  void Link(const QELILinkableObject_var& document) {
    ASSERT_EQ(view.View()->SetDoc(document), S_OK);
  }
  void LinkModel() { Link(QELILinkableObject_var(model.Container())); }
  QELIGenerSpec_var Spec() const { return view.View()->GetGenerSpec(); }
  // As the feature builds: what the last build made goes first.
  QELBaseUnknown_var Build() {
    QELIHlrView_var(view.GeneratedFeature())->ClearGeneratedGeometry();
    QELIDrwResult_var result(view.GeneratedFeature());
    EXPECT_TRUE(result);
    return result ? result->Build() : QELBaseUnknown_var();
  }
  // The drafting error a failing build throws; null when it throws none.
  QELDrwError* BuildError() {
    try {
      Build();
    } catch (QELException& raised) {
      error = QELBaseUnknown_var(raised.Error());
      return dynamic_cast<QELDrwError*>(raised.Error());
    }
    return nullptr;
  }
  QELListValQELIDrawItem_var Items() const {
    return QELIHlrView_var(view.GeneratedFeature())->GetDrawItems();
  }
  bool AnsweredTheFeature(const QELBaseUnknown_var& result) const {
    return QELIHlrView_var(result) && result->IsEqual(view.GeneratedFeature());
  }
  // The sketch of a profile in the plane z = 1.5.
  QELISketch_var Sketch() {
    QELISketch_var sketch(QELDrwInstanciate::Instanciate(
        QELUnicodeString("Sketch"), nullptr, QELUnicodeString(), view.Sample().Container()));
    const double o[3] = {0, 0, 1.5}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
    EXPECT_EQ(sketch->SetAbsolutAxis(o, u, v), S_OK);
    return sketch;
  }
  void AddDetail(const QELIView_var& parent, int quick, double radius = 0.5) {
    QELISketch_var sketch = Sketch();
    QELISpecObject_var circle;
    if (radius > 0) {
      EXPECT_EQ(sketch->CreateCircle(0.5, 1, radius, circle), S_OK);
    }
    EXPECT_EQ(Spec()->AddDetail(sketch, parent, quick), S_OK);
  }
  // A section across both boxes.
  void AddSection(int type) {
    QELISketch_var sketch = Sketch();
    QELISpecObject_var line;
    EXPECT_EQ(sketch->CreateLine(-1, 1, 5, 1, line), S_OK);
    EXPECT_EQ(Spec()->AddSection(sketch, 0, type, QELMathDirection(0, 1, 0), OtherView()), S_OK);
  }
  QELIView_var OtherView() { return view.Sample().AddView(1, 250., 100.); }

  QELGenDrwTestView view;
  QELGenDrwTestModel model;
  QELBaseUnknown_var error;
};

TEST_F(ViewResultTest, ViewWithoutModelAnswersNothingAndGeneratesNothing) {
  BuildTrace trace;
  EXPECT_FALSE(Build());
  EXPECT_TRUE(trace.Has("[DRWRSLT] QELDrwViewResult::Build aborted 3D model not found"));
  EXPECT_EQ(Items().Size(), 0);
  EXPECT_FALSE(QELIDrwResult_var(view.GeneratedFeature())->HasGeneratedGeometry());
}

// A part of the shared data: its visible edges become generated items of the feature,
// the feature keeps the model's box and the view is centred on it.
TEST_F(ViewResultTest, PartViewGeneratesItsEdgesKeepsTheModelBoxAndRecentresTheView) {
  QELDocument* part = QELGenDrwTestPart("face_recognition_sample_part.stp");
  ASSERT_TRUE(part);
  Link(QELILinkableObject_var(QELPartFeatureDocument::GetPart(part)));
  BuildTrace trace;
  const QELBaseUnknown_var result = Build();
  EXPECT_TRUE(AnsweredTheFeature(result));
  const QELListValQELIDrawItem_var items = Items();
  int visible = 0;
  for (int i = 1; i <= items.Size(); ++i)
    if (QELIDrawEdge_var edge(items[i]); edge && edge->GetEdgeType() == 'v') ++visible;
  EXPECT_GT(visible, 0);
  EXPECT_TRUE(QELIDrwResult_var(view.GeneratedFeature())->HasGeneratedGeometry());
  EXPECT_TRUE(trace.Has(std::string(Postprocessed) + " mode=0 centre=1"));

  const QELMathBox box = QELDrw3DLinkAnalizer(view.View()).Get3DEncumbrancy(1);
  ASSERT_FALSE(box.IsEmpty());
  const QELMathPoint& low = box.GetLow();
  const QELMathPoint& high = box.GetHigh();
  const QELDraftingBox3D* kept = QELIHlrView_var(view.GeneratedFeature())->GetBox3D();
  ASSERT_TRUE(kept);
  EXPECT_NEAR(kept->xmin, low.GetX(), 1e-6);
  EXPECT_NEAR(kept->zmax, high.GetZ(), 1e-6);
  const QELMathPlane plane = Spec()->GetPlanProj();
  QELMathDirection u, v;
  plane.GetDirections(u, v);
  const QELMathPoint p =
      plane.Project(QELMathPoint((low.GetX() + high.GetX()) / 2, (low.GetY() + high.GetY()) / 2,
                                 (low.GetZ() + high.GetZ()) / 2));
  const QELMathVector2D shift = Spec()->Get2Dto3DVector();
  EXPECT_NEAR(shift.GetX(), -(p.GetX() * u.GetX() + p.GetY() * u.GetY() + p.GetZ() * u.GetZ()),
              1e-6);
  EXPECT_NEAR(shift.GetY(), -(p.GetX() * v.GetX() + p.GetY() * v.GetY() + p.GetZ() * v.GetZ()),
              1e-6);
  part->Release();
}

// No symbolic-representation factory is offered yet: under "DRW4_THRE" the thread step
// A detail of a part view cuts the part with its tool, made beside the part's geometry.
TEST_F(ViewResultTest, DetailOfAPartViewIsGeneratedFromTheCutPart) {
  QELDocument* part = QELGenDrwTestPart("face_recognition_sample_part.stp");
  ASSERT_TRUE(part);
  Link(QELILinkableObject_var(QELPartFeatureDocument::GetPart(part)));
  AddDetail(OtherView(), 0, 1000.);
  EXPECT_EQ(BuildError(), nullptr);
  EXPECT_GT(Items().Size(), 0);
  part->Release();
}

// runs and makes no thread body, and the part is drawn as without it.
TEST_F(ViewResultTest, ThreadStepWithoutFactoryLeavesThePartAsItIs) {
  QELDocument* part = QELGenDrwTestPart("face_recognition_sample_part.stp");
  ASSERT_TRUE(part);
  Link(QELILinkableObject_var(QELPartFeatureDocument::GetPart(part)));
  Build();
  const int without = Items().Size();
  GenItemEnvSwitch threads("DRW4_THRE");
  BuildTrace trace;
  EXPECT_TRUE(AnsweredTheFeature(Build()));
  EXPECT_TRUE(trace.Has("Temps calcul des bodies de thread"));
  EXPECT_EQ(Items().Size(), without);
  part->Release();
}

// Models that give nothing to draw end the build with the feature and nothing in it:
// a part without bodies, a part under the request switch (parts answer no request),
// a product whose only child shows nothing (its retrieval finds no instance).
TEST_F(ViewResultTest, ModelWithNothingToDrawAnswersTheFeatureWithNothingGenerated) {
  QELDocument* bare = QELPartFeatureDocument::Create();
  QELDocument* assembly = QELProductDocument::Create();
  QELISpecObject_var root =
      QELProductDocument::AddProduct(assembly, "Root", QELILinkableObject_var());
  QELProductDocument::AddChild(root, "Empty", QELILinkableObject_var(), QELMathTransformation());
  QELDocument* part = QELGenDrwTestPart("face_recognition_sample_part.stp");
  ASSERT_TRUE(part);
  const struct {
    QELILinkableObject_var document;
    bool requests;
  } cases[] = {{QELILinkableObject_var(QELPartFeatureDocument::GetPart(bare)), false},
               {QELILinkableObject_var(QELPartFeatureDocument::GetPart(part)), true},
               {QELILinkableObject_var(root), true}};
  for (const auto& c : cases) {
    Link(c.document);
    std::unique_ptr<GenItemEnvSwitch> requests(
        c.requests ? new GenItemEnvSwitch("DRWGenNewInterfaces") : nullptr);
    BuildTrace trace;
    EXPECT_TRUE(AnsweredTheFeature(Build())) << c.requests;
    EXPECT_EQ(Items().Size(), 0) << c.requests;
    EXPECT_FALSE(trace.Has(Hlr)) << c.requests;
    EXPECT_FALSE(trace.Has(Postprocessed)) << c.requests;
  }
  root = QELISpecObject_var();
  for (QELDocument* document : {bare, assembly, part}) document->Release();
}

// Both collection paths draw the product's model where the product places it: the
// instance's position goes with every body to hidden-line removal.
TEST_F(ViewResultTest, ProductModelIsDrawnWhereTheProductPlacesIt) {
  QELMathDirection u, v;
  Spec()->GetPlanProj().GetDirections(u, v);
  // Along the view's U direction, so that the drawing moves along its X.
  const QELMathTransformation moved(QELMathVector(100 * u.GetX(), 100 * u.GetY(), 100 * u.GetZ()));
  QELDocument* assembly = QELProductDocument::Create();
  QELISpecObject_var roots[2];
  for (int i = 0; i < 2; ++i) {
    roots[i] = QELProductDocument::AddProduct(assembly, "Root", QELILinkableObject_var());
    QELProductDocument::AddChild(roots[i], "Model", QELILinkableObject_var(model.Container()),
                                 i ? moved : QELMathTransformation());
  }
  for (bool requests : {false, true}) {
    std::unique_ptr<GenItemEnvSwitch> on(requests ? new GenItemEnvSwitch("DRWGenNewInterfaces")
                                                  : nullptr);
    double lowX[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      Link(QELILinkableObject_var(roots[i]));
      EXPECT_TRUE(AnsweredTheFeature(Build())) << requests;
      const QELListValQELIDrawItem_var items = Items();
      ASSERT_GT(items.Size(), 0) << requests;
      QELMathBox2D drawn;
      for (int k = 1; k <= items.Size(); ++k) drawn.AddInside(items[k]->GetBox2D());
      lowX[i] = drawn.GetLow().GetX();
    }
    EXPECT_NEAR(lowX[1] - lowX[0], 100, 1e-6) << requests;
  }
  roots[0] = roots[1] = QELISpecObject_var();
  assembly->Release();
}

// Axis and centre lines follow the view's two options, unless they are switched off.
TEST_F(ViewResultTest, AxisAndCentreLinesFollowTheViewsOptions) {
  LinkModel();
  const struct {
    int axis, centre;
    const char* expected;
  } cases[] = {{1, 1, " mode=0 centre=1"},
               {1, 0, " mode=1 centre=0"},
               {0, 1, " mode=2 centre=1"},
               {0, 0, " mode=-1 centre=0"}};
  for (const auto& c : cases) {
    ASSERT_EQ(Spec()->SetGenerationOf("QELIDrwAxisLine", c.axis), S_OK);
    ASSERT_EQ(Spec()->SetGenerationOf("QELIDrwCenterLine", c.centre), S_OK);
    BuildTrace trace;
    Build();
    EXPECT_TRUE(trace.Has(std::string(Postprocessed) + c.expected)) << c.expected;
  }
  GenItemEnvSwitch off("DrwNoAxisLineGeneration");
  BuildTrace trace;
  Build();
  EXPECT_TRUE(trace.Has("[DRWRSLT] QELDrwViewResult::ExtractAxis"));
  EXPECT_FALSE(trace.Has(Postprocessed));
}

// A quick detail of an existing view is only relimited from that view's geometry: no
// hidden-line removal, no break.
TEST_F(ViewResultTest, QuickDetailOfAViewIsOnlyRelimitedAndPostProcessed) {
  LinkModel();
  AddDetail(OtherView(), 1);
  GenItemEnvSwitch breaks("DRW4_BROK");
  ASSERT_EQ(Spec()->AddBreakView(Sketch(), QELMathVector2D(1, 0), {}, {}, QELIView_var()), S_OK);
  BuildTrace trace;
  EXPECT_TRUE(AnsweredTheFeature(Build()));
  EXPECT_TRUE(trace.Has(Relimited));
  EXPECT_TRUE(trace.Has(Postprocessed));
  EXPECT_FALSE(trace.Has(Hlr));
  EXPECT_FALSE(trace.Has(Broken));
  EXPECT_EQ(Items().Size(), 0);
}

// A quick detail without a view to take its geometry from is generated in full and
// then relimited against itself.
TEST_F(ViewResultTest, QuickDetailWithoutParentIsGeneratedThenRelimited) {
  LinkModel();
  AddDetail(QELIView_var(), 1);
  BuildTrace trace;
  EXPECT_TRUE(AnsweredTheFeature(Build()));
  EXPECT_GT(Items().Size(), 0);
  const std::string text = trace.Text();
  ASSERT_TRUE(trace.Has(Hlr) && trace.Has(Relimited));
  EXPECT_LT(text.find(Hlr), text.find(Relimited));
}

// A break is made only under "DRW4_BROK", and only for a view with a break operator.
TEST_F(ViewResultTest, BreakOperatorBreaksTheViewOnlyUnderItsSwitch) {
  LinkModel();
  {
    BuildTrace trace;
    GenItemEnvSwitch breaks("DRW4_BROK");
    Build();
    EXPECT_FALSE(trace.Has(Broken)) << "no break operator";
  }
  ASSERT_EQ(Spec()->AddBreakView(Sketch(), QELMathVector2D(1, 0), {}, {}, QELIView_var()), S_OK);
  for (bool on : {false, true}) {
    std::unique_ptr<GenItemEnvSwitch> breaks(on ? new GenItemEnvSwitch("DRW4_BROK") : nullptr);
    BuildTrace trace;
    Build();
    EXPECT_EQ(trace.Has(Broken), on);
    EXPECT_GT(Items().Size(), 0) << on;
  }
}

// A section of type 1 projects the model's records one by one, each with the faces the
// section made; any other view projects everything at once.
TEST_F(ViewResultTest, SectionOfTypeOneProjectsEachRecordWithItsFaces) {
  LinkModel();
  {
    BuildTrace trace;
    Build();
    EXPECT_EQ(trace.Count(Projected), 1);
  }
  AddSection(1);
  BuildTrace trace;
  EXPECT_TRUE(AnsweredTheFeature(Build()));
  EXPECT_EQ(trace.Count(Projected), 2);
  EXPECT_EQ(trace.Count("QELDrwHLRComputer::Project -----> Nb Faces dans le filtre"), 2);
}

// A section of type 1 across a part of the shared data: each piece the cut gives is
// handed to the hidden-line removal with the record of the profile line it was cut by,
// and the faces of the pieces come out as the section's generated shapes.
TEST_F(ViewResultTest, SectionOfTypeOneHandsEachPieceOverWithItsToolAndShowsTheCut) {
  QELDocument* part = QELGenDrwTestPart("face_recognition_sample_part.stp");
  ASSERT_TRUE(part);
  Link(QELILinkableObject_var(QELPartFeatureDocument::GetPart(part)));
  const QELMathBox box = QELDrw3DLinkAnalizer(view.View()).Get3DEncumbrancy(1);
  ASSERT_FALSE(box.IsEmpty());
  const QELMathPoint& low = box.GetLow();
  const QELMathPoint& high = box.GetHigh();
  // A cut through the middle of the part, across its whole length.
  QELISketch_var sketch = Sketch();
  QELISpecObject_var line;
  const double middle = (low.GetY() + high.GetY()) / 2;
  ASSERT_EQ(sketch->CreateLine(low.GetX() - 1, middle, high.GetX() + 1, middle, line), S_OK);
  ASSERT_EQ(Spec()->AddSection(sketch, 0, 1, QELMathDirection(0, 1, 0), OtherView()), S_OK);

  BuildTrace trace;
  EXPECT_EQ(BuildError(), nullptr);
  const int pieces = trace.Count(Projected);
  EXPECT_GE(pieces, 1);
  EXPECT_EQ(trace.Count("AddBody -----> Nb FunctionnalFaces : 1"), pieces);
  EXPECT_GT(QELIHlrView_var(view.GeneratedFeature())->GetDrawShapes().Size(), 0);
  int visible = 0;
  const QELListValQELIDrawItem_var items = Items();
  for (int i = 1; i <= items.Size(); ++i)
    if (QELIDrawEdge_var edge(items[i]); edge && edge->GetEdgeType() == 'v') ++visible;
  EXPECT_GT(visible, 0);
  part->Release();
}

// A step that fails throws the drafting error of the build, after letting go of what
// the build held; a detail without profile cannot be cut.
TEST_F(ViewResultTest, FailingPreprocessingThrowsTheDraftingError) {
  LinkModel();
  AddDetail(OtherView(), 0, 0);
  BuildTrace trace;
  QELDrwError* failure = BuildError();
  ASSERT_TRUE(failure);
  EXPECT_STREQ(failure->GetMessageId(), "coucou");
  EXPECT_STREQ(failure->GetMessageCatalog(), "QELDrwError");
  EXPECT_EQ(failure->GetBehavior(), DRW_THROW);
  EXPECT_STREQ(failure->GetSourceFile(), "DraftingGenUI/DRWRSLT/QELDrwViewResult");
  EXPECT_TRUE(trace.Has("Erreur dans creation du prisme"));
  // The instances went before the error left the build.
  EXPECT_TRUE(trace.Has("QELAssemblyStructure::~QELAssemblyStructure"));
  EXPECT_EQ(Items().Size(), 0);

  // The view's update goes on; the feature is marked as failed.
  EXPECT_NO_THROW(view.View()->Update(QELBaseUnknown_var()));
  EXPECT_EQ(QELIHlrView_var(view.GeneratedFeature())->GetUpdateStatus(), 1);
  EXPECT_EQ(Items().Size(), 0);
}

}  // namespace
