// A view's 2D wireframe factory: curves computed on the view plane become sketch
// elements of the view, as generated items make their 2D elements.
#include <gtest/gtest.h>

#include <numbers>

#include "IDMCircle2D.h"
#include "IDMLine2D.h"
#include "QELDrwSampleDrawing.h"
#include "QELGeoFactory.h"
#include "QELI2DCurve.h"
#include "QELI2DWFFactory.h"
#include "QELISketch.h"
#include "QELISketchElement.h"
#include "QELPCurve.h"

namespace {

// Each test gets a new sample drawing with one view of type 1 and a geometry root container for
// building curves; TearDown releases that container after each test.
class View2DWFFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _view = _sample.AddView(1, 200., 150.);
    ASSERT_TRUE(_view);
    // The factory is the view itself, queried through the 2D wireframe factory interface; if the
    // view did not answer it, _factory would be null, which the first test asserts.
    _factory = QELI2DWFFactory_var(_view);
    _geo = VexoCreateRootContainer();
  }
  void TearDown() override { _geo->Release(); }

  // The elements of the view's sketch.
  QELListValQELBaseUnknown_var Elements() {
    QELListValQELBaseUnknown_var elements;
    _view->GetSketch()->GetGeometry(elements);
    return elements;
  }
  // Compares only the first two coordinates, with a tolerance of 1e-9.
  static void ExpectPoint(const double* point, double x, double y) {
    EXPECT_NEAR(point[0], x, 1e-9);
    EXPECT_NEAR(point[1], y, 1e-9);
  }

  QELDrwSampleDrawing _sample;
  QELIView_var _view;
  QELI2DWFFactory_var _factory;
  QELGeoFactory* _geo = nullptr;
};

}  // namespace

TEST_F(View2DWFFactoryTest, LinesAndFullCirclesBecomeElementsOfTheViewsSketch) {
  ASSERT_TRUE(_factory);
  QELISpecObject_var line, circle;
  ASSERT_EQ(_factory->CreateFromCurve(
                _geo->CreatePLine(QELMathPoint2D(-10, 5), QELMathPoint2D(30, 5), nullptr), line),
            S_OK);
  ASSERT_EQ(
      _factory->CreateFromCurve(
          _geo->CreatePCircle(QELMathPoint2D(12, -4), 8, 0, 2 * std::numbers::pi, nullptr), circle),
      S_OK);
  const QELListValQELBaseUnknown_var elements = Elements();
  ASSERT_EQ(elements.Size(), 2);
  // The sketch's list is indexed from 1, in creation order: the line made first is element 1 and
  // the circle is element 2.
  EXPECT_TRUE(elements[1]->IsEqual(line));
  EXPECT_TRUE(elements[2]->IsEqual(circle));
  QELISketch_var owner;
  ASSERT_EQ(QELISketchElement_var(line)->GetSketch(owner), S_OK);
  EXPECT_TRUE(owner->IsEqual(_view));

  double point[2], direction[2], radius = 0;
  ASSERT_EQ(IDMLine2D_var(line)->GetLineData(point, direction), S_OK);
  // The direction is end minus start, not a unit vector: (30 - (-10), 5 - 5) = (40, 0).
  ExpectPoint(direction, 40, 0);
  ASSERT_EQ(IDMCircle2D_var(circle)->GetCircleData(point, &radius), S_OK);
  ExpectPoint(point, 12, -4);
  EXPECT_NEAR(radius, 8, 1e-9);
  // The two point queries a generated item asks of its new 2D element.
  QELI2DCurve_var lineEnds(line), circleEnds(circle);
  ASSERT_TRUE(lineEnds && circleEnds);
  ASSERT_EQ(lineEnds->GetStartPoint(point), S_OK);
  ExpectPoint(point, -10, 5);
  ASSERT_EQ(lineEnds->GetEndPoint(point), S_OK);
  ExpectPoint(point, 30, 5);
  ASSERT_EQ(circleEnds->GetStartPoint(point), S_OK);
  // The circle starts at parameter 0, which is centre plus radius along x: (12 + 8, -4) = (20,
  // -4). The full turn to 2π ends at the same point.
  ExpectPoint(point, 20, -4);
  ASSERT_EQ(circleEnds->GetEndPoint(point), S_OK);
  ExpectPoint(point, 20, -4);
}

TEST_F(View2DWFFactoryTest, CurvesAViewCannotHoldLeaveItUnchanged) {
  QELISpecObject_var element;
  // A null curve is refused before anything is made.
  EXPECT_EQ(_factory->CreateFromCurve(nullptr, element), E_INVALIDARG);
  // The circle from parameter 0 to 1 is an arc, not a full turn, so it is refused with E_NOTIMPL.
  // The output stays null and the sketch stays empty.
  EXPECT_EQ(_factory->CreateFromCurve(_geo->CreatePCircle(QELMathPoint2D(0, 0), 5, 0, 1, nullptr),
                                      element),
            E_NOTIMPL);
  EXPECT_FALSE(element);
  EXPECT_EQ(Elements().Size(), 0);
}
