/*
 * Tests how sketch elements reach their sketch, and the curve queries of transient lines and
 * circles. The fixture loads a catalog with a "Sketch" start-up for each test, and MakeSketch
 * instantiates a sketch from it in the document root. The element tests create a point, a line and
 * a circle through the sketch and check that GetSketch finds that sketch. They also check that it
 * fails, and clears its output, for an element made without a sketch and for one removed from the
 * document. Two fixture-free tests check the dictionary lookups of the element interfaces and the
 * answers of the transient curves, including a degenerate circle.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "LifeCycleObject.h"
#include "QEL2DGeometry.h"
#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELI2DPointOnCurve.h"
#include "QELICatalogManager.h"
#include "QELISketchElement.h"
#include "QELSpecObject.h"

namespace {

// Registration happens at static initialisation, before SetUp asks the catalog manager to load
// "SketcherTests.feat".
struct Registration {
  Registration() {
    QELCatalogRegistry::Register("SketcherTests.feat",
                                 [](QELCatalogDefinition& c) { c.AddStartUp("Sketch"); });
  }
} registration;

class SketchElementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _document = QELDocument::Create("SketcherTestDocument");
    QELICatalogManager_var manager(_document->GetRoot());
    void* catalog = nullptr;
    ASSERT_EQ(manager->LoadCatalog("SketcherTests.feat", "QELIContainer", &catalog), S_OK);
    static_cast<QELBaseUnknown*>(catalog)->Release();
  }
  void TearDown() override {
    _document->Close();
    _document->Release();
  }
  // MakeSketch uses EXPECT_EQ because gtest's ASSERT macros only work in functions returning void.
  // Callers must therefore check the returned sketch, which is null when creation failed.
  QELISketch_var MakeSketch() {
    void* found = nullptr;
    EXPECT_EQ(QELFindStartUp("QELISpecObject", QELUnicodeString("Sketch"), QELUnicodeString(),
                             _document->GetRoot(), &found),
              S_OK);
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    QELISpecObject_var sketch(startUp->Instanciate(QELUnicodeString(), _document->GetRoot(), 0),
                              QELAdopt);
    return QELISketch_var(sketch);
  }

  QELDocument* _document = nullptr;
};

}  // namespace

TEST_F(SketchElementTest, EveryKindOfElementReachesItsSketch) {
  QELISketch_var sketch = MakeSketch();
  ASSERT_TRUE(sketch);
  QELISpecObject_var point, line, circle;
  ASSERT_EQ(sketch->CreatePoint(1, 2, point), S_OK);
  ASSERT_EQ(sketch->CreateLine(0, 0, 1, 1, line), S_OK);
  ASSERT_EQ(sketch->CreateCircle(0, 0, 3, circle), S_OK);
  for (const QELISpecObject_var& element : {point, line, circle}) {
    QELISketchElement_var asElement(element);
    ASSERT_TRUE(asElement);
    QELISketch_var found;
    EXPECT_EQ(asElement->GetSketch(found), S_OK);
    // found is tested first so that IsEqual is never called through a null sketch.
    EXPECT_TRUE(found && found->IsEqual(sketch));
  }
  EXPECT_FALSE(QELISketchElement_var(sketch));  // a sketch is not an element
}

TEST_F(SketchElementTest, AnElementOutOfItsSketchHasNone) {
  QELISketch_var sketch = MakeSketch();
  QELISpecObject_var point;
  ASSERT_EQ(sketch->CreatePoint(1, 2, point), S_OK);
  // An element made without a sketch.
  QELISpecObject_var startUp(point->GetStartUp(), QELAdopt);
  QELISpecObject_var loose(startUp->Instanciate(QELUnicodeString(), _document->GetRoot(), 0),
                           QELAdopt);
  // found is preset to the sketch so the check below proves GetSketch clears it on failure rather
  // than leaving it untouched.
  QELISketch_var found = sketch;
  EXPECT_EQ(QELISketchElement_var(loose)->GetSketch(found), E_FAIL);
  EXPECT_FALSE(found);
  // A removed element.
  QELISketchElement_var element(point);
  // element still holds the point's interface after remove(0), so the next GetSketch runs on an
  // object taken out of the document.
  LifeCycleObject_var(point)->remove(0);
  found = sketch;
  EXPECT_EQ(element->GetSketch(found), E_FAIL);
  EXPECT_FALSE(found);
}

TEST(QELI2DPointOnCurve, IsKnownToTheDictionary) {
  QELMetaClass* meta = QELDictionary::FindInterface("QELI2DPointOnCurve");
  ASSERT_NE(meta, nullptr);
  // Looking the interface up by its IID must give the same meta object as by name.
  // QELISketchElement's IID must likewise map to its own MetaObject.
  EXPECT_EQ(QELDictionary::FindInterface(IID_QELI2DPointOnCurve), meta);
  EXPECT_EQ(QELDictionary::FindInterface(IID_QELISketchElement), QELISketchElement::MetaObject());
}

// The transient curves answer every curve query in the interface's order: the kind as
// an identifier, the box, normals and curvatures, and the periodicity.
TEST(QEL2DCurveAnswers, TransientLineAndCircleAnswerTheCurveQueries) {
  QELBaseUnknown_var madeLine(new QELDftFurtiveLine(1, 1, 4, 5), QELAdopt);
  QELBaseUnknown_var madeCircle(new QELDftFurtiveCircle(1, 2, 2), QELAdopt);
  // A radius of 0 gives a circle with no finite curvature (1/radius), used at the end for the
  // failing case.
  QELBaseUnknown_var madeDegenerate(new QELDftFurtiveCircle(0, 0, 0), QELAdopt);
  IDMCurve2D_var line(madeLine), circle(madeCircle), degenerate(madeDegenerate);
  ASSERT_TRUE(line && circle);
  IID kind;
  ASSERT_EQ(line->GetCurveKind(&kind), S_OK);
  EXPECT_EQ(kind, IID_IDMLine2D);
  ASSERT_EQ(circle->GetCurveKind(&kind), S_OK);
  EXPECT_EQ(kind, IID_IDMCircle2D);

  double low[2], high[2];
  // For the circle with centre (1, 2) and radius 2, the checked values are its bounding box: low x
  // is 1 − 2 = −1 and high y is 2 + 2 = 4.
  ASSERT_EQ(circle->GetParamBox(low, high), S_OK);
  EXPECT_DOUBLE_EQ(low[0], -1);
  EXPECT_DOUBLE_EQ(high[1], 4);

  const double t = 0;
  // normal and curvature start at 9, so a call that answered S_OK without writing would fail the
  // checks.
  double normal[2] = {9, 9}, curvature = 9;
  ASSERT_EQ(line->EvalNormalsAndCurvatures(1, &t, normal, &curvature), S_OK);
  EXPECT_EQ(normal[0], 0);
  EXPECT_EQ(curvature, 0);
  ASSERT_EQ(circle->EvalNormalsAndCurvatures(1, &t, normal, &curvature), S_OK);
  EXPECT_DOUBLE_EQ(normal[0], 1);
  // Curvature is 1/radius: 1/2 = 0.5 for the circle of radius 2.
  EXPECT_DOUBLE_EQ(curvature, .5);

  double periods[2];
  unsigned char flag = 9;
  int space = 0, dimension = 0;
  ASSERT_EQ(circle->GetPeriodicity(periods, &flag), S_OK);
  // The circle's period is one full turn, 2π, while the line reports 0, which it has no period.
  EXPECT_DOUBLE_EQ(periods[0], 2 * std::numbers::pi);
  EXPECT_EQ(flag, 0);
  ASSERT_EQ(line->GetPeriodicity(periods, &flag), S_OK);
  EXPECT_EQ(periods[0], 0);
  ASSERT_EQ(line->GetSpaceDimension(&space), S_OK);
  ASSERT_EQ(line->GetCurveDimension(&dimension), S_OK);
  EXPECT_EQ(space, 2);
  EXPECT_EQ(dimension, 1);

  // With radius 0 the curvature has no value, and the query answers E_FAIL.
  EXPECT_EQ(degenerate->EvalNormalsAndCurvatures(1, &t, normal, &curvature), E_FAIL);
}
