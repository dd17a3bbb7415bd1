// Sketch elements as 2D wireframe geometry, and sketch circles seen as circles.
#include <gtest/gtest.h>

#include <numbers>

#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELI2DCircle.h"
#include "QELI2DWFGeometry.h"
#include "QELICatalogManager.h"
#include "QELISketch.h"
#include "QELISketchElement.h"
#include "QELSpecObject.h"

namespace {

// The constructor of this namespace-scope object runs before any test. It registers a catalog
// whose only start-up is "Sketch", so SetUp can load that catalog by name.
struct Registration {
  Registration() {
    QELCatalogRegistry::Register("SketchCircleTests.feat",
                                 [](QELCatalogDefinition& c) { c.AddStartUp("Sketch"); });
  }
} registration;

class SketchCircle : public ::testing::Test {
 protected:
  void SetUp() override {
    _document = QELDocument::Create("SketchCircleDocument");
    QELICatalogManager_var manager(_document->GetRoot());
    void* catalog = nullptr;
    ASSERT_EQ(manager->LoadCatalog("SketchCircleTests.feat", "QELIContainer", &catalog), S_OK);
    // LoadCatalog hands back an interface carrying a reference. Only the loading itself is needed
    // here, so that reference is released at once.
    static_cast<QELBaseUnknown*>(catalog)->Release();
    void* found = nullptr;
    ASSERT_EQ(QELFindStartUp("QELISpecObject", QELUnicodeString("Sketch"), QELUnicodeString(),
                             _document->GetRoot(), &found),
              S_OK);
    // QELAdopt takes over the reference that QELFindStartUp stored in found, so it is released
    // exactly once when startUp goes out of scope.
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    QELISpecObject_var made(startUp->Instanciate(QELUnicodeString(), _document->GetRoot(), 0),
                            QELAdopt);
    // Converting to QELISketch_var gives null when the instantiated object does not answer the
    // sketch interface; the ASSERT then stops the test before any body runs.
    _sketch = QELISketch_var(made);
    ASSERT_TRUE(_sketch);
  }
  void TearDown() override {
    // The sketch reference is dropped before Close, so no reference into the document outlives the
    // document.
    _sketch = QELISketch_var();
    _document->Close();
    _document->Release();
  }

  QELDocument* _document = nullptr;
  QELISketch_var _sketch;
};

}  // namespace

TEST_F(SketchCircle, EverySketchElementIsWireframeGeometryAndTheSketchIsNot) {
  QELISpecObject_var point, line, circle;
  ASSERT_EQ(_sketch->CreatePoint(1, 2, point), S_OK);
  ASSERT_EQ(_sketch->CreateLine(0, 0, 1, 1, line), S_OK);
  ASSERT_EQ(_sketch->CreateCircle(3, 4, 2, circle), S_OK);
  for (const QELISpecObject_var& element : {point, line, circle})
    EXPECT_TRUE(QELI2DWFGeometry_var(element));
  // A conversion to an interface the object does not answer yields a null var, so each
  // EXPECT_FALSE checks that the sketch itself answers none of the three element interfaces.
  EXPECT_FALSE(QELI2DWFGeometry_var(_sketch));
  EXPECT_FALSE(QELISketchElement_var(_sketch));
  EXPECT_FALSE(QELI2DCircle_var(_sketch));
}

TEST_F(SketchCircle, CircleAnswersCentreRadiusAndItsFullAngleRange) {
  QELISpecObject_var circle, line;
  ASSERT_EQ(_sketch->CreateCircle(3, -4, 2.5, circle), S_OK);
  ASSERT_EQ(_sketch->CreateLine(0, 0, 1, 1, line), S_OK);
  QELI2DCircle_var asCircle(circle);
  ASSERT_TRUE(asCircle);
  // start and end begin at -1, so a getter that answered S_OK without writing would fail the 0 and
  // 2π checks below.
  double centre[2] = {0, 0}, radius = 0, start = -1, end = -1;
  ASSERT_EQ(asCircle->GetCenter(centre), S_OK);
  EXPECT_DOUBLE_EQ(centre[0], 3);
  EXPECT_DOUBLE_EQ(centre[1], -4);
  ASSERT_EQ(asCircle->GetRadius(&radius), S_OK);
  EXPECT_DOUBLE_EQ(radius, 2.5);
  ASSERT_EQ(asCircle->GetStartParam(&start), S_OK);
  ASSERT_EQ(asCircle->GetEndParam(&end), S_OK);
  EXPECT_DOUBLE_EQ(start, 0);
  EXPECT_DOUBLE_EQ(end, 2 * std::numbers::pi);

  // Each getter rejects a null output pointer with E_INVALIDARG rather than writing through it.
  EXPECT_EQ(asCircle->GetCenter(nullptr), E_INVALIDARG);
  EXPECT_EQ(asCircle->GetRadius(nullptr), E_INVALIDARG);
  EXPECT_EQ(asCircle->GetStartParam(nullptr), E_INVALIDARG);
  EXPECT_EQ(asCircle->GetEndParam(nullptr), E_INVALIDARG);
  // Lines are no circles.
  EXPECT_FALSE(QELI2DCircle_var(line));
}
