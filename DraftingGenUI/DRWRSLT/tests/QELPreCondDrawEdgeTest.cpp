/*
 * Checks the four draw-edge preconditions against a table: each is called on generated items
 * holding a line, circle, ellipse or spline, on an item without geometry, on the view itself and
 * on null. The line, circle and ellipse preconditions must return 1 only for their own kind, the
 * curve one for all four kinds, and every precondition returns 0 for the last three candidates.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "QELEarlyGenItemTestSupport.h"
#include "QELPCurve.h"
#include "QELPreCondDrawEdge.h"

namespace {

using PreCondition = int (*)(QELBaseUnknown*);

class PreCondDrawEdgeTest : public ::testing::Test {
 protected:
  ~PreCondDrawEdgeTest() override { factory->Release(); }
  // A generated item of the test view drawing the curve (none when null).
  QELIDrawEdge_var ItemOf(QELPCurve* curve) {
    QELIDrawEdge_var item = NewGenItem(view);
    // A null curve leaves the item without geometry, which every precondition rejects.
    if (curve) item->SetGeom(QELPCurve_var(curve));
    return item;
  }

  QELGenDrwTestView view;
  // Must stay declared after view, since members are built in declaration order and the factory is
  // taken from the already-built view.
  QELGeoFactory* factory = DrawingGeoFactory(view);
};

TEST_F(PreCondDrawEdgeTest, EachPreconditionAcceptsItsCurveKinds) {
  constexpr double Pi = std::numbers::pi;
  QELIDrawEdge_var line =
      ItemOf(factory->CreatePLine(QELMathPoint2D(0., 0.), QELMathPoint2D(2., 1.), nullptr));
  QELIDrawEdge_var circle =
      ItemOf(factory->CreatePCircle(QELMathPoint2D(0., 0.), 1., 0., Pi, nullptr));
  QELIDrawEdge_var ellipse =
      ItemOf(factory->CreatePEllipse(QELMathPoint2D(0., 0.), 3., 1., 0., 0., 2. * Pi, nullptr));
  QELIDrawEdge_var spline = ItemOf(factory->CreatePSpline(
      {QELMathPoint2D(0., 0.), QELMathPoint2D(1., 2.), QELMathPoint2D(3., 1.)}, nullptr));
  QELIDrawEdge_var bare = ItemOf(nullptr);
  // Columns: line, circle, ellipse, curve.
  struct Case {
    const char* name;
    QELBaseUnknown* candidate;
    // Indexed in the order of conditions below; reordering either breaks the match.
    int expected[4];
  } cases[] = {
      {"line", line, {1, 0, 0, 1}},
      {"circle", circle, {0, 1, 0, 1}},
      {"ellipse", ellipse, {0, 0, 1, 1}},
      {"spline", spline, {0, 0, 0, 1}},
      {"item without geometry", bare, {0, 0, 0, 0}},
      {"not a generated item", view.View(), {0, 0, 0, 0}},
      {"nothing", nullptr, {0, 0, 0, 0}},
  };
  const PreCondition conditions[4] = {QELPreCondDrawEdgeLine2D, QELPreCondDrawEdgeCircle2D,
                                      QELPreCondDrawEdgeEllipse2D, QELPreCondDrawEdgeCurve2D};
  for (const Case& c : cases)
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(conditions[k](c.candidate), c.expected[k]) << c.name << ", precondition " << k;
}

}  // namespace
