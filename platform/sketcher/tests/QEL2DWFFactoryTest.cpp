/*
 * Tests the wireframe factory of a sketch. Each test gets a fresh document, a "Sketch"
 * instantiated from a test catalog, the factory view of that sketch and a geometry factory for
 * making parametric curves. Lines and full circles must become sketch elements with matching data
 * and end points. Null curves, arcs, ellipses and splines must return an error, leave the output
 * empty and add nothing to the sketch. Point elements and the sketch itself must not answer
 * QELI2DCurve.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <vector>

#include "IDMCircle2D.h"
#include "IDMLine2D.h"
#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELGeoFactory.h"
#include "QELI2DCurve.h"
#include "QELI2DWFFactory.h"
#include "QELICatalogManager.h"
#include "QELISketch.h"
#include "QELPCurve.h"

namespace {

constexpr double Pi = std::numbers::pi;

struct Registration {
  Registration() {
    // The test catalog holds just a "Sketch" start-up and is registered during static
    // initialisation, before any test runs.
    QELCatalogRegistry::Register("WireframeTests.feat",
                                 [](QELCatalogDefinition& c) { c.AddStartUp("Sketch"); });
  }
} registration;

class WireframeFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _document = QELDocument::Create("WireframeTestDocument");
    QELICatalogManager_var manager(_document->GetRoot());
    void* catalog = nullptr;
    // The catalog has to be loaded into the root container before QELFindStartUp can find the
    // "Sketch" start-up.
    ASSERT_EQ(manager->LoadCatalog("WireframeTests.feat", "QELIContainer", &catalog), S_OK);
    static_cast<QELBaseUnknown*>(catalog)->Release();
    void* found = nullptr;
    ASSERT_EQ(QELFindStartUp("QELISpecObject", QELUnicodeString("Sketch"), QELUnicodeString(),
                             _document->GetRoot(), &found),
              S_OK);
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    _sketch = QELISketch_var(QELISpecObject_var(
        startUp->Instanciate(QELUnicodeString(), _document->GetRoot(), 0), QELAdopt));
    // The factory is another interface of the same sketch object, so the elements it makes show up
    // in that sketch's geometry.
    _factory = QELI2DWFFactory_var(_sketch);
    _geo = VexoCreateRootContainer();
  }
  void TearDown() override {
    // The handles are dropped before the document they live in is closed and released.
    _factory = QELI2DWFFactory_var();
    _sketch = QELISketch_var();
    _geo->Release();
    _document->Close();
    _document->Release();
  }
  // Counts the entries of the sketch's geometry list, which is how the tests check that a call
  // added an element or added none.
  int ElementCount() {
    QELListValQELBaseUnknown_var elements;
    _sketch->GetGeometry(elements);
    return elements.Size();
  }

  QELDocument* _document = nullptr;
  QELISketch_var _sketch;
  QELI2DWFFactory_var _factory;
  QELGeoFactory* _geo = nullptr;
};

// A failed ASSERT here returns only from this helper, and the calling test then goes on.
void ExpectEnds(const QELISpecObject_var& element, const double* start, const double* end) {
  QELI2DCurve_var curve(element);
  ASSERT_TRUE(curve);
  double point[2];
  ASSERT_EQ(curve->GetStartPoint(point), S_OK);
  EXPECT_NEAR(point[0], start[0], 1e-9);
  EXPECT_NEAR(point[1], start[1], 1e-9);
  ASSERT_EQ(curve->GetEndPoint(point), S_OK);
  EXPECT_NEAR(point[0], end[0], 1e-9);
  EXPECT_NEAR(point[1], end[1], 1e-9);
}

}  // namespace

TEST_F(WireframeFactoryTest, ALineBecomesASketchLineWithTheCurvesEnds) {
  ASSERT_TRUE(_factory);
  // From (1, 2) to (4, 6), so the line data is expected to start at (1, 2) with direction (3, 4).
  QELPCurve* line = _geo->CreatePLine(QELMathPoint2D(1, 2), QELMathPoint2D(4, 6), nullptr);
  QELISpecObject_var element;
  ASSERT_EQ(_factory->CreateFromCurve(line, element), S_OK);
  ASSERT_EQ(ElementCount(), 1);
  IDMLine2D_var asLine(element);
  ASSERT_TRUE(asLine);
  double point[2], direction[2];
  ASSERT_EQ(asLine->GetLineData(point, direction), S_OK);
  EXPECT_DOUBLE_EQ(point[0], 1);
  EXPECT_DOUBLE_EQ(point[1], 2);
  EXPECT_NEAR(direction[0], 3, 1e-9);
  EXPECT_NEAR(direction[1], 4, 1e-9);
  const double start[2] = {1, 2}, end[2] = {4, 6};
  ExpectEnds(element, start, end);
}

// All three curves are expected to give centre (5, -1) and radius 2.5.
TEST_F(WireframeFactoryTest, AFullCircleBecomesASketchCircleEndingWhereItStarts) {
  // Whichever way the curve was made and wherever its limits start.
  const std::vector<QELPCurve*> circles = {
      _geo->CreatePCircle(QELMathPoint2D(5, -1), 2.5, 0, 2 * Pi, nullptr),
      _geo->CreatePCircle(QELMathPoint2D(5, -1), 2.5, 1, 1 + 2 * Pi, nullptr),
      _geo->CreatePCircle(QELMathPoint2D(7.5, -1), QELMathPoint2D(2.5, -1), QELMathPoint2D(7.5, -1),
                          nullptr)};
  for (QELPCurve* circle : circles) {
    ASSERT_TRUE(circle);
    QELISpecObject_var element;
    ASSERT_EQ(_factory->CreateFromCurve(circle, element), S_OK);
    IDMCircle2D_var asCircle(element);
    ASSERT_TRUE(asCircle);
    double centre[2], radius = 0;
    ASSERT_EQ(asCircle->GetCircleData(centre, &radius), S_OK);
    EXPECT_NEAR(centre[0], 5, 1e-9);
    EXPECT_NEAR(centre[1], -1, 1e-9);
    EXPECT_NEAR(radius, 2.5, 1e-9);
    // Every circle is expected to start and end at the centre plus the radius along x: 5 + 2.5 =
    // 7.5, which also holds for the circle whose limits start at 1.
    const double ends[2] = {7.5, -1};
    ExpectEnds(element, ends, ends);
  }
  // Each of the three successful conversions adds exactly one element.
  EXPECT_EQ(ElementCount(), 3);
}

TEST_F(WireframeFactoryTest, CurvesTheSketchCannotHoldMakeNothing) {
  struct Case {
    const char* name;
    std::function<QELPCurve*()> make;
    HRESULT expected;
  };
  // The arc sweeps only π/2, so the full-circle check refuses it. The ellipse and the spline match
  // neither cast.
  const Case cases[] = {
      {"null", [] { return nullptr; }, E_INVALIDARG},
      {"arc", [this] { return _geo->CreatePCircle(QELMathPoint2D(0, 0), 2, 0, Pi / 2, nullptr); },
       E_NOTIMPL},
      {"ellipse",
       [this] { return _geo->CreatePEllipse(QELMathPoint2D(0, 0), 3, 1, 0, 0, 2 * Pi, nullptr); },
       E_NOTIMPL},
      {"spline",
       [this] {
         return _geo->CreatePSpline(
             {QELMathPoint2D(0, 0), QELMathPoint2D(1, 2), QELMathPoint2D(3, 1)}, nullptr);
       },
       E_NOTIMPL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QELISpecObject_var element(_sketch);  // emptied on failure
    // The curve is made inside the loop, so each case builds its own curve from the fixture's
    // geometry factory.
    EXPECT_EQ(_factory->CreateFromCurve(c.make(), element), c.expected);
    EXPECT_FALSE(element);
  }
  // None of the failed conversions left an element in the sketch.
  EXPECT_EQ(ElementCount(), 0);
}

TEST_F(WireframeFactoryTest, OnlyCurveElementsHaveEnds) {
  QELISpecObject_var point, line;
  ASSERT_EQ(_sketch->CreatePoint(1, 1, point), S_OK);
  ASSERT_EQ(_sketch->CreateLine(0, 0, 1, 0, line), S_OK);
  // Point elements are not in the curve extension's registration, and neither is the sketch.
  EXPECT_FALSE(QELI2DCurve_var(point));
  EXPECT_FALSE(QELI2DCurve_var(_sketch));
  QELI2DCurve_var curve(line);
  ASSERT_TRUE(curve);
  // A null pointer is refused before the element's end points are queried.
  EXPECT_EQ(curve->GetStartPoint(nullptr), E_INVALIDARG);
  EXPECT_EQ(curve->GetEndPoint(nullptr), E_INVALIDARG);
}
