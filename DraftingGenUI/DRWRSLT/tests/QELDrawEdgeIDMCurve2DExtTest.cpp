// Generated edges answering the sketcher's 2D curve queries in the view's (u, v).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMEllipse2D.h"
#include "IDMLine2D.h"
#include "QELEarlyGenItemTestSupport.h"
#include "QELPCurve.h"

namespace {

constexpr double Pi = std::numbers::pi;

// Each test gets a fresh view and its drawing geometry factory; TearDown releases the factory only
// when SetUp obtained one, so a failed SetUp leaves nothing to release.
class DrawEdgeCurve2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    factory = DrawingGeoFactory(view);
    ASSERT_TRUE(factory);
  }
  void TearDown() override {
    if (factory) factory->Release();
  }
  // A generated item of the view carrying the curve (none when null).
  QELIDrawEdge_var Edge(QELPCurve* curve) {
    // Without a curve the item keeps no geometry, which is how the last test builds an edge that
    // answers no geometric query.
    QELIDrawEdge_var item = NewGenItem(view);
    if (curve) item->SetGeom(QELPCurve_var(curve));
    return item;
  }
  // Reads the kind through its out-parameter; a failing call is recorded, but the IID, possibly
  // unset, is still returned.
  static IID Kind(const IDMCurve2D_var& curve) {
    IID kind;
    EXPECT_EQ(curve->GetCurveKind(&kind), S_OK);
    return kind;
  }

  QELGenDrwTestView view;
  QELGeoFactory* factory = nullptr;
};

// Checks only the first two values at p, so a pointer into a longer buffer, such as tangents + 2,
// checks the second sample's (u, v).
void ExpectPoint(const double* p, double x, double y, double tolerance = 1e-9) {
  EXPECT_NEAR(p[0], x, tolerance);
  EXPECT_NEAR(p[1], y, tolerance);
}

}  // namespace

TEST_F(DrawEdgeCurve2DTest, StraightEdgeIsALineWithUnitTangentsAndNoCurvature) {
  // The segment from (1, 1) to (4, 5) runs along (3, 4) and is 5 long, so its unit direction is
  // (0.6, 0.8).
  QELIDrawEdge_var item = Edge(factory->CreatePLine(QELMathPoint2D(1., 1.), QELMathPoint2D(4., 5.), nullptr));
  IDMCurve2D_var curve(item);
  ASSERT_TRUE(curve);
  EXPECT_EQ(Kind(curve), IID_IDMLine2D);

  double origin[2], direction[2];
  ASSERT_EQ(IDMLine2D_var(item)->GetLineData(origin, direction), S_OK);
  ExpectPoint(origin, 1., 1.);
  ExpectPoint(direction, .6, .8);
  double centre[2], radius = 0., axes[4];
  EXPECT_EQ(IDMCircle2D_var(item)->GetCircleData(centre, &radius), E_FAIL);
  EXPECT_EQ(IDMEllipse2D_var(item)->GetEllipseData(centre, axes, axes + 2), E_FAIL);

  const double params[2] = {0., 2.};
  // Normals and curvatures start at 9, so the checks prove that the line writes zeros and does not
  // leave them untouched.
  double tangents[4], normals[4] = {9, 9, 9, 9}, curvatures[2] = {9, 9}, second[4], third[4];
  ASSERT_EQ(curve->EvalTangents(2, params, tangents), S_OK);
  ExpectPoint(tangents + 2, .6, .8);
  ASSERT_EQ(curve->EvalNormalsAndCurvatures(2, params, normals, curvatures), S_OK);
  ExpectPoint(normals + 2, 0., 0.);
  EXPECT_EQ(curvatures[1], 0.);
  ASSERT_EQ(curve->Eval(2, params, tangents, second, third), S_OK);
  ExpectPoint(tangents, .6, .8);
  ExpectPoint(second + 2, 0., 0.);
  ExpectPoint(third + 2, 0., 0.);

  double start[2], end[2], low[2], high[2];
  ASSERT_EQ(curve->GetEndPoints(start, end), S_OK);
  ExpectPoint(end, 4., 5.);
  // The parameter box comes back as the two end points in (u, v).
  ASSERT_EQ(curve->GetParamBox(low, high), S_OK);
  ExpectPoint(low, 1., 1.);
  ExpectPoint(high, 4., 5.);

  // (4, 1) lies 1.8 along the line from its start, 2.4 away from it.
  const double point[2] = {4., 1.};
  double param = 0., distance = 0.;
  int flag = 1;
  // Projecting (4, 1): the offset (3, 0) dotted with (0.6, 0.8) gives 1.8, and its cross product
  // with the direction gives the distance 2.4; flag starts at 1 to show that the call sets it to
  // 0.
  ASSERT_EQ(curve->GetParamsOfPoints(1, point, nullptr, &distance, &param, &flag), S_OK);
  double at[2];
  curve->EvalPoints(1, &param, at);
  ExpectPoint(at, 1. + 1.8 * .6, 1. + 1.8 * .8);
  EXPECT_NEAR(distance, 2.4, 1e-9);
  EXPECT_EQ(flag, 0);

  double s = 0., e = 0., length = 0., reached = 0.;
  ASSERT_EQ(curve->GetParamRange(&s, &e), S_OK);
  ASSERT_EQ(curve->GetLength(s, e, &length), S_OK);
  EXPECT_NEAR(length, 5., 1e-9);
  // Half of the length 5 from the start reaches the midpoint (2.5, 3).
  ASSERT_EQ(curve->GetParamAtLength(s, 2.5, &reached), S_OK);
  curve->EvalPoints(1, &reached, at);
  ExpectPoint(at, 2.5, 3.);

  double periods[2] = {9, 9};
  unsigned char periodic = 9;
  int space = 0, dimension = 0;
  // Periods start at 9, so the zeros prove they were written; a line is not periodic, lives in 2D
  // space and is one-dimensional.
  ASSERT_EQ(curve->GetPeriodicity(periods, &periodic), S_OK);
  ExpectPoint(periods, 0., 0.);
  EXPECT_EQ(periodic, 0);
  ASSERT_EQ(curve->GetSpaceDimension(&space), S_OK);
  ASSERT_EQ(curve->GetCurveDimension(&dimension), S_OK);
  EXPECT_EQ(space, 2);
  EXPECT_EQ(dimension, 1);
}

TEST_F(DrawEdgeCurve2DTest, LineShorterThanTheLimitKeepsItsDirectionUnnormalised) {
  struct Case {
    double dx, dy, x, y;
  } cases[] = {{.0003, .0004, .0003, .0004}, {.0012, .0016, .6, .8}};  // lengths 0.0005 and 0.002
  for (const Case& c : cases) {
    QELIDrawEdge_var item =
        Edge(factory->CreatePLine(QELMathPoint2D(2., 2.), QELMathPoint2D(2. + c.dx, 2. + c.dy), nullptr));
    double origin[2], direction[2];
    ASSERT_EQ(IDMLine2D_var(item)->GetLineData(origin, direction), S_OK);
    ExpectPoint(direction, c.x, c.y, 1e-9);
  }
}

TEST_F(DrawEdgeCurve2DTest, FullCircleStartingBelowZeroHasItsRangeInThePositiveTurn) {
  // A full turn of radius 2 about (1, 2), from -pi/2 to 3pi/2.
  QELIDrawEdge_var item = Edge(factory->CreatePCircle(QELMathPoint2D(1., 2.), 2., -Pi / 2., 3. * Pi / 2., nullptr));
  IDMCurve2D_var curve(item);
  ASSERT_TRUE(curve);
  EXPECT_EQ(Kind(curve), IID_IDMCircle2D);
  double centre[2], radius = 0., origin[2], direction[2];
  ASSERT_EQ(IDMCircle2D_var(item)->GetCircleData(centre, &radius), S_OK);
  ExpectPoint(centre, 1., 2.);
  EXPECT_DOUBLE_EQ(radius, 2.);
  EXPECT_EQ(IDMLine2D_var(item)->GetLineData(origin, direction), E_FAIL);

  double range[2];
  // The range is shifted by one turn, 2pi, to [3pi/2, 7pi/2]; both ends give the centre plus 2
  // times (0, -1), which is (1, 0).
  ASSERT_EQ(curve->GetParamRange(range, range + 1), S_OK);
  EXPECT_NEAR(range[0], 3. * Pi / 2., 1e-12);
  EXPECT_NEAR(range[1], 7. * Pi / 2., 1e-12);
  double points[4], start[2], end[2];
  ASSERT_EQ(curve->EvalPoints(2, range, points), S_OK);
  ExpectPoint(points, 1., 0.);
  ExpectPoint(points + 2, 1., 0.);
  ASSERT_EQ(curve->GetEndPoints(start, end), S_OK);
  ExpectPoint(start, 1., 0.);

  // At angle 0: the unit tangent, the outward normal, curvature 1/r, and the
  // derivatives of r (cos t, sin t).
  const double t = 0.;
  double tangent[2], normal[2], curvature = 0., d1[2], d2[2], d3[2];
  ASSERT_EQ(curve->EvalTangents(1, &t, tangent), S_OK);
  ExpectPoint(tangent, 0., 1.);
  ASSERT_EQ(curve->EvalNormalsAndCurvatures(1, &t, normal, &curvature), S_OK);
  ExpectPoint(normal, 1., 0.);
  EXPECT_DOUBLE_EQ(curvature, .5);
  ASSERT_EQ(curve->Eval(1, &t, d1, d2, d3), S_OK);
  // Each derivative of 2(cos t, sin t) at t = 0 is the previous one turned a quarter turn: (0, 2),
  // then (-2, 0), then (0, -2).
  ExpectPoint(d1, 0., 2.);
  ExpectPoint(d2, -2., 0.);
  ExpectPoint(d3, 0., -2.);

  double periods[2];
  unsigned char periodic = 9;
  // A full circle reports the period 2pi, yet its periodic flag stays 0.
  ASSERT_EQ(curve->GetPeriodicity(periods, &periodic), S_OK);
  ExpectPoint(periods, 2. * Pi, 0.);
  EXPECT_EQ(periodic, 0);
}

TEST_F(DrawEdgeCurve2DTest, ProjectionOnAnArcIsAnAngleOfTheWholeTurn) {
  IDMCurve2D_var curve(Edge(factory->CreatePCircle(QELMathPoint2D(0., 0.), 2., 0., Pi / 2., nullptr)));
  ASSERT_TRUE(curve);
  // Both nearest points lie off the quarter arc; the angles stay in [0, 2 pi).
  const double points[4] = {0., -3., -1., -1.};
  double params[2], distances[2];
  // (0, -3) lies 3 from the centre, so it is 1 from the circle of radius 2; no guesses are passed
  // and the flag output is null.
  ASSERT_EQ(curve->GetParamsOfPoints(2, points, nullptr, distances, params, nullptr), S_OK);
  EXPECT_NEAR(params[0], 3. * Pi / 2., 1e-12);
  EXPECT_NEAR(params[1], 5. * Pi / 4., 1e-12);
  EXPECT_NEAR(distances[0], 1., 1e-12);

  // Arc lengths through the modeler: a quarter of radius 2 is pi long.
  double length = 0., reached = 0.;
  ASSERT_EQ(curve->GetLength(0., Pi / 2., &length), S_OK);
  EXPECT_NEAR(length, Pi, 1e-6);
  // A length of pi/2 on radius 2 spans an angle of pi/4 from 0.
  ASSERT_EQ(curve->GetParamAtLength(0., Pi / 2., &reached), S_OK);
  EXPECT_NEAR(reached, Pi / 4., 1e-6);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN length or bound, or a null output, fails here with E_FAIL, not with the E_INVALIDARG
  // that the free-form curve gives for a NaN parameter.
  EXPECT_EQ(curve->GetParamAtLength(0., nan, &reached), E_FAIL);
  EXPECT_EQ(curve->GetLength(nan, 1., &length), E_FAIL);
  EXPECT_EQ(curve->GetLength(0., 1., nullptr), E_FAIL);
}

TEST_F(DrawEdgeCurve2DTest, EllipseAnswersItsTwoAxesAndIsSampledForProjection) {
  const double axis = Pi / 6.;
  // An ellipse about (1, -1) with semi-axes 3 and 1, its major axis turned pi/6, over one full
  // turn.
  QELIDrawEdge_var item =
      Edge(factory->CreatePEllipse(QELMathPoint2D(1., -1.), 3., 1., axis, 0., 2. * Pi, nullptr));
  IDMCurve2D_var curve(item);
  ASSERT_TRUE(curve);
  EXPECT_EQ(Kind(curve), IID_IDMEllipse2D);
  double centre[2], major[2], minor[2];
  // The major vector is the semi-axis 3 times the axis direction (cos, sin); the minor vector is
  // the semi-axis 1 times that direction turned a quarter turn.
  ASSERT_EQ(IDMEllipse2D_var(item)->GetEllipseData(centre, major, minor), S_OK);
  ExpectPoint(centre, 1., -1.);
  ExpectPoint(major, 3. * std::cos(axis), 3. * std::sin(axis));
  ExpectPoint(minor, -std::sin(axis), std::cos(axis));

  // At the end of the major axis the curvature is a / b^2 and the normal points in.
  const double t = 0.;
  double normal[2], curvature = 0.;
  ASSERT_EQ(curve->EvalNormalsAndCurvatures(1, &t, normal, &curvature), S_OK);
  EXPECT_NEAR(curvature, 3., 1e-9);
  ExpectPoint(normal, -std::cos(axis), -std::sin(axis));

  // Two sampling passes find a point of the curve to a fraction of the fine step.
  const double on = 1.;
  double point[2], param = 0., distance = 1.;
  curve->EvalPoints(1, &on, point);
  // The point at parameter 1 is projected back; the loose tolerances, 0.02 in parameter and 0.05
  // in distance, fit a sampled search rather than an exact one.
  ASSERT_EQ(curve->GetParamsOfPoints(1, point, nullptr, &distance, &param, nullptr), S_OK);
  EXPECT_NEAR(param, on, 0.02);
  EXPECT_LT(distance, 0.05);

  double periods[2];
  unsigned char periodic = 9;
  ASSERT_EQ(curve->GetPeriodicity(periods, &periodic), S_OK);
  EXPECT_DOUBLE_EQ(periods[0], 2. * Pi);
}

TEST_F(DrawEdgeCurve2DTest, FreeFormProjectionWithAGuessStaysInsideTheRange) {
  IDMCurve2D_var curve(Edge(factory->CreatePSpline(
      {QELMathPoint2D(0., 0.), QELMathPoint2D(1., 2.), QELMathPoint2D(3., 1.)}, nullptr)));
  ASSERT_TRUE(curve);
  // A spline is no line, circle or ellipse, so it reports the generic 2D curve kind.
  EXPECT_EQ(Kind(curve), IID_IDMCurve2D);
  double s = 0., e = 0.;
  ASSERT_EQ(curve->GetParamRange(&s, &e), S_OK);

  // Beyond the end of the curve, with a guess at its end: the end, never past it.
  const double points[4] = {10., 0., 0., 0.}, guesses[2] = {e, s};
  double params[2], distances[2];
  // The second point, (0, 0), is where the spline starts; with the guess s it projects to s at
  // distance 0.
  ASSERT_EQ(curve->GetParamsOfPoints(2, points, guesses, distances, params, nullptr), S_OK);
  EXPECT_LE(params[0], e);
  EXPECT_NEAR(params[0], e, 1e-12);
  EXPECT_NEAR(params[1], s, 1e-12);
  EXPECT_NEAR(distances[1], 0., 1e-9);

  double length = 0., d1[2], d2[2], d3[2], curvature = -1.;
  ASSERT_EQ(curve->GetLength(s, e, &length), S_OK);
  // The curve bends through (1, 2), so it is longer than its chord from (0, 0) to (3, 1), which is
  // sqrt 10 long.
  EXPECT_GT(length, std::hypot(3., 1.));
  ASSERT_EQ(curve->Eval(1, &s, d1, d2, d3), S_OK);
  EXPECT_GT(std::hypot(d1[0], d1[1]), 0.);
  // Normals may be null when only the curvature is wanted.
  ASSERT_EQ(curve->EvalNormalsAndCurvatures(1, &s, nullptr, &curvature), S_OK);
  EXPECT_GT(curvature, 0.);
  // A parameter that is no number is refused before the modeler sees it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(curve->EvalPoints(1, &nan, d1), E_INVALIDARG);
  EXPECT_EQ(curve->Eval(1, &nan, d1, d2, d3), E_INVALIDARG);
  double periods[2] = {9, 9};
  unsigned char periodic = 9;
  ASSERT_EQ(curve->GetPeriodicity(periods, &periodic), S_OK);
  // A spline reports zero periods, as the line does.
  ExpectPoint(periods, 0., 0.);
}

TEST_F(DrawEdgeCurve2DTest, EdgeWithoutCurveHasNoKindAndAnswersNothing) {
  // An edge with no curve still answers the interface queries and reports IID_QELBaseUnknown as
  // its kind, but every geometric call fails with E_FAIL.
  QELIDrawEdge_var item = Edge(nullptr);
  IDMCurve2D_var curve(item);
  ASSERT_TRUE(curve);
  EXPECT_EQ(Kind(curve), IID_QELBaseUnknown);
  double a[2], b[2], length = 0.;
  int dimension = 0;
  const double t = 0.;
  EXPECT_EQ(curve->GetEndPoints(a, b), E_FAIL);
  EXPECT_EQ(curve->GetParamRange(a, b), E_FAIL);
  EXPECT_EQ(curve->GetParamBox(a, b), E_FAIL);
  EXPECT_EQ(curve->EvalPoints(1, &t, a), E_FAIL);
  EXPECT_EQ(curve->GetLength(0., 1., &length), E_FAIL);
  EXPECT_EQ(curve->GetSpaceDimension(&dimension), E_FAIL);
  EXPECT_EQ(IDMLine2D_var(item)->GetLineData(a, b), E_FAIL);
  EXPECT_EQ(IDMCircle2D_var(item)->GetCircleData(a, &length), E_FAIL);
}
