#include <gtest/gtest.h>

#include "LifeCycleObject.h"
#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELI2DPointOnCurve.h"
#include "QELICatalogManager.h"
#include "QELISketchElement.h"
#include "QELSpecObject.h"

namespace {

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
  QELISketch_var found = sketch;
  EXPECT_EQ(QELISketchElement_var(loose)->GetSketch(found), E_FAIL);
  EXPECT_FALSE(found);
  // A removed element.
  QELISketchElement_var element(point);
  LifeCycleObject_var(point)->remove(0);
  found = sketch;
  EXPECT_EQ(element->GetSketch(found), E_FAIL);
  EXPECT_FALSE(found);
}

TEST(QELI2DPointOnCurve, IsKnownToTheDictionary) {
  QELMetaClass* meta = QELDictionary::FindInterface("QELI2DPointOnCurve");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(QELDictionary::FindInterface(IID_QELI2DPointOnCurve), meta);
  EXPECT_EQ(QELDictionary::FindInterface(IID_QELISketchElement), QELISketchElement::MetaObject());
}
