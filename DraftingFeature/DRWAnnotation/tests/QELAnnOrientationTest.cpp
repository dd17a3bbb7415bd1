// The reading-direction rules of dimension lines, extension lines and normals, the
// section-plane test of cylinders cut by a sketch profile, and the measure planes of
// true-length dimensions on bodies made in code.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "QELAnnExpertServices.h"
#include "QELAnnOrientation.h"
#include "QELApplication.h"
#include "QELCurve.h"
#include "QELDocument.h"
#include "QELDrwInstanciate.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELI2DCurve.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIProduct.h"
#include "QELISketch.h"
#include "QELISpecObject.h"
#include "QELMathPlane.h"
#include "QELMathTransformation.h"
#include "QELPCurve.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"
#include "QELSurface.h"

namespace {

constexpr double kPi = std::numbers::pi;
const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
// kTop is spanned by x and y, and kFront by x and z. The cases below read their normals as z and
// y.
const QELMathPlane kTop(QELMathPoint(), X, Y), kFront(QELMathPoint(), X, Z);

}  // namespace

TEST(AnnOrientation, VectorsAreTurnedToReadFromLeftToRight) {
  // Each case holds an input vector (x, y), the value AnnOrientVector should return, and the
  // vector it should leave in place.
  struct Case {
    double x, y;
    int turned;
    double rx, ry;
  } const cases[] = {
      {-1, 0, 1, 1, 0}, {-1, -1, 1, 1, 1}, {0, -1, 1, 0, 1},
      {0, 1, 0, 0, 1},  {1, -1, 0, 1, -1}, {1, 0, 0, 1, 0},
  };
  // The cases show the rule. A vector with negative x is negated, and so is a vertical one
  // pointing down, with the call returning 1. Anything already pointing right, or straight up, is
  // left alone and returns 0.
  for (const Case& c : cases) {
    double v[2] = {c.x, c.y};
    EXPECT_EQ(AnnOrientVector(v), c.turned) << c.x << ", " << c.y;
    EXPECT_EQ(v[0], c.rx);
    EXPECT_EQ(v[1], c.ry);
  }
}

TEST(AnnOrientation, DimensionLinesOfLinearKindsReadForwards) {
  // near and far put the second end 0.0005 and 100000 from the origin, to the left. Both are
  // expected to be left untouched.
  const double origin[2] = {0, 0}, left[2] = {-10, 3}, near[2] = {0.0005, 0};
  const double far[2] = {-100000, 0};
  struct Case {
    const char* what;
    int kind;
    const double* p2;
    int result, order1, order2, side;
  } const cases[] = {
      {"backwards distance", 1, left, 1, 2, 1, 2},
      {"backwards kind 4", 4, left, 1, 2, 1, 2},
      {"kind 2", 2, left, 0, 7, 8, 1},
      {"ends 0.0005 apart", 1, near, 0, 7, 8, 1},
      {"ends 100000 apart", 1, far, 0, 7, 8, 1},
  };
  for (const Case& c : cases) {
    // The outputs are seeded with 7, 8 and 1 so a case can tell whether the call wrote them.
    int order1 = 7, order2 = 8, side = 1;
    // The cases show the rule. For kinds 1 and 4 with p2 left of the origin, the orders become 1
    // and 2, side becomes 2, and the call returns 1. Kind 2 and the two extreme lengths return 0
    // with every output unchanged.
    EXPECT_EQ(AnnOrientDimLine(c.kind, origin, c.p2, nullptr, order1, order2, side), c.result)
        << c.what;
    EXPECT_EQ(order1, c.order1) << c.what;
    EXPECT_EQ(order2, c.order2) << c.what;
    EXPECT_EQ(side, c.side) << c.what;
  }
  // A line already running to the right still gets orders 1 and 2 and returns 1, but its side
  // stays 1.
  const double right[2] = {10, -3};
  int order1 = 7, order2 = 8, side = 1;
  EXPECT_EQ(AnnOrientDimLine(1, origin, right, nullptr, order1, order2, side), 1);
  EXPECT_EQ(order1, 1);
  EXPECT_EQ(order2, 2);
  EXPECT_EQ(side, 1);
}

TEST(AnnOrientation, ExtensionLineOnItsCentreStopsTheOrdering) {
  const double centre[2] = {0, 0}, up[2] = {0, 10}, right[2] = {10, 0};
  // Every output point starts at (9, 9), so an unwritten point still reads 9.
  double a1[2] = {9, 9}, b1[2] = {9, 9}, a2[2] = {9, 9}, b2[2] = {9, 9};
  int order1 = 5, order2 = 5;
  // Line 1 is exchanged; line 2 has its reference point on the centre.
  EXPECT_EQ(
      AnnOrientExtLine(2, up, right, centre, centre, up, centre, order1, order2, a1, b1, a2, b2),
      0);
  EXPECT_EQ(order1, 2);
  EXPECT_EQ(a1[0], 10);
  EXPECT_EQ(b1[1], 10);
  EXPECT_EQ(order2, 5);
  EXPECT_EQ(a2[0], 9);
  EXPECT_EQ(
      AnnOrientExtLine(3, up, right, centre, up, right, centre, order1, order2, a1, b1, a2, b2), 1);
}

TEST(AnnOrientation, NormalsPointIntoTheUpperHalfPlane) {
  struct Case {
    // Each case is an input direction and the unit normal expected back.
    double x, y, rx, ry;
  } const cases[] = {
      {0.5, -0.5, -std::sqrt(0.5), std::sqrt(0.5)},
      {0.0005, -1, 0, 1},
      {-3, 0.0002, 1, 0},
      {3, 4, 0.6, 0.8},
      {0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    // d starts uninitialised, so each case proves both components are written.
    double d[2];
    AnnOrientNormal(c.x, c.y, d);
    EXPECT_NEAR(d[0], c.rx, 1e-12) << c.x << ", " << c.y;
    EXPECT_NEAR(d[1], c.ry, 1e-12) << c.x << ", " << c.y;
  }
}

TEST(AnnOrientation, LeaderAngleTurnsOnlyBetweenHalfAndThreeQuartersPi) {
  // The cases expect angles measured from +y, the normal of e.
  const double e[2] = {2, 0};  // its normal is +y
  struct Case {
    double theta, expected;
  } const cases[] = {
      {kPi, kPi}, {2 * kPi / 3, 2 * kPi / 3 + kPi}, {kPi / 4, kPi / 4}, {3 * kPi / 2, 3 * kPi / 2}};
  for (const Case& c : cases) {
    // f points a quarter turn past theta from x, so its angle from e's normal +y is theta.
    const double f[2] = {std::cos(c.theta + kPi / 2), std::sin(c.theta + kPi / 2)};
    EXPECT_NEAR(AnnAngleRefLdr(e, f), c.expected, 1e-9) << c.theta;
  }
  // A reference 0.0005 long gives 0 rather than an angle.
  const double tiny[2] = {0.0005, 0};
  EXPECT_EQ(AnnAngleRefLdr(tiny, e), 0);
}

TEST(AnnOrientation, ForeshorteningAngleIsMeasuredFromTheViewNormal) {
  const QELMathPlane measure(QELMathPoint(), X, Z);
  // These are coordinates in measure's own x and z directions. alongZ is therefore the 3D
  // direction z, which is kTop's normal, giving angle 0. alongX lies across that normal, giving
  // π/2.
  const double alongZ[2] = {0, 1}, alongX[2] = {1, 0}, diagonal[2] = {1, 1}, none[2] = {0, 0};
  EXPECT_NEAR(GetForeshorteningAngle(kTop, measure, alongZ), 0, 1e-12);
  EXPECT_NEAR(GetForeshorteningAngle(kTop, measure, alongX), kPi / 2, 1e-12);
  EXPECT_NEAR(GetForeshorteningAngle(kTop, measure, diagonal), kPi / 4, 1e-12);
  // A zero direction has no angle and gives 0.
  EXPECT_EQ(GetForeshorteningAngle(kTop, measure, none), 0);
}

TEST(AnnOrientation, CurveExtremitiesAreParametersOnTheSurface) {
  // The root container builds the geometry and is released at the end of the test.
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELPlane* support = factory->CreatePlane(kFront);
  // The line's ends are given in the (u, v) parameters of the support plane, and those are what
  // GetCurveExtremities returns.
  QELPLine* line = factory->CreatePLine(QELMathPoint2D(1, 2), QELMathPoint2D(4, 6), support);
  double start[2] = {0, 0}, end[2] = {0, 0};
  ASSERT_EQ(GetCurveExtremities(line, start, end), S_OK);
  EXPECT_DOUBLE_EQ(start[0], 1);
  EXPECT_DOUBLE_EQ(start[1], 2);
  EXPECT_DOUBLE_EQ(end[0], 4);
  EXPECT_DOUBLE_EQ(end[1], 6);
  // A 3D curve has no surface parameters.
  QELLine* spatial = factory->CreateLine(QELMathPoint(), QELMathPoint(1, 1, 1));
  // On E_FAIL the output arrays keep what the previous call wrote.
  EXPECT_EQ(GetCurveExtremities(spatial, start, end), E_FAIL);
  EXPECT_DOUBLE_EQ(start[0], 1);
  EXPECT_EQ(GetCurveExtremities(nullptr, start, end), E_FAIL);
  factory->Release();
}

namespace {

// A drawing with a detail sketch in the top plane to draw section profiles in.
class AxisInSection : public ::testing::Test {
 protected:
  // SetUp opens a drawing, finds its drawing container, and instantiates a detail in it. The same
  // object is then queried as a sketch for Profile to draw in.
  void SetUp() override {
    _document = QELDocument::Create("QELDrawing");
    QELICompoundContainer_var compound(_document->GetCompoundContainer());
    QELBaseUnknown* found = compound->FindContainer(QELUnicodeString("QELDrwCont"));
    QELIContainer_var container(found);
    // FindContainer's result is released here, after container has taken its own handle.
    if (found) found->Release();
    ASSERT_TRUE(container);
    _detail = QELDrwInstanciate::Instanciate(QELUnicodeString("DrwDetail"), nullptr,
                                             QELUnicodeString(), container);
    _sketch = _detail;
    ASSERT_TRUE(_sketch);
  }
  // The sketch and detail handles are dropped and delayed destructions flushed before the document
  // is closed and released.
  void TearDown() override {
    _sketch = QELISketch_var();
    _detail = QELISpecObject_var();
    QELApplication::MainApplication()->FlushDelayedDestructions();
    _document->Close();
    _document->Release();
    factory->Release();
  }
  // Profile draws a sketch line from (x0, y0) to (x1, y1). It returns the line as a 2D curve,
  // which is empty if the line cannot be read as one.
  QELI2DCurve_var Profile(double x0, double y0, double x1, double y1) {
    QELISpecObject_var line;
    _sketch->CreateLine(x0, y0, x1, y1, line);
    return QELI2DCurve_var(line);
  }
  // The side face of a cylinder of radius 5 and height 40 standing on base.
  QELCell_var CylinderFace(const QELMathPlane& base) {
    // The first dimension-2 cell with cylinder geometry is the side face. The result is empty if
    // there is none.
    std::vector<QELCell*> faces;
    factory->CreateCylinderBody(base, 5, 40)->GetAllCells(faces, 2);
    for (QELCell* face : faces)
      if (face->GetGeometry()->IsAKindOf("QELCylinder")) return QELCell_var(face);
    return {};
  }

  // Every geometry body made by the fixture comes from this factory, released in TearDown.
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELDocument* _document = nullptr;
  QELISpecObject_var _detail;
  QELISketch_var _sketch;
};

}  // namespace

TEST_F(AxisInSection, OnlyAnAxisLyingInTheProfilesPlaneIsInTheSection) {
  // The profile along x draws the section plane y = 0.
  const QELI2DCurve_var profile = Profile(0, 0, 10, 0);
  ASSERT_TRUE(profile);
  // A 5-unit move along y, applied to the whole part. It brings a base at y = -5 onto the section
  // plane and moves one at y = 0 off it.
  const QELMathTransformation up(QELMathVector(0, 5, 0));
  struct Case {
    const char* what;
    QELMathPlane base;
    const QELMathTransformation* transfo;
    int expected;
  } const cases[] = {
      {"axis along x in the plane", QELMathPlane(QELMathPoint(3, 0, 7), Y, Z), nullptr, 1},
      {"axis along y starting on the plane", QELMathPlane(QELMathPoint(), Z, X), nullptr, 0},
      {"axis along x beside the plane", QELMathPlane(QELMathPoint(0, 5, 0), Y, Z), nullptr, 0},
      {"placed part brings its axis in", QELMathPlane(QELMathPoint(0, -5, 0), Y, Z), &up, 1},
      {"placed part takes its axis out", QELMathPlane(QELMathPoint(), Y, Z), &up, 0},
  };
  for (const Case& c : cases) {
    QELCell_var face = CylinderFace(c.base);
    ASSERT_TRUE(face) << c.what;
    EXPECT_EQ(IsAxisInSectionPlane(face, profile, c.transfo), c.expected) << c.what;
  }
}

TEST_F(AxisInSection, NoCylinderOrNoProfileIsNeverInTheSection) {
  const QELI2DCurve_var profile = Profile(0, 0, 10, 0);
  std::vector<QELCell*> faces;
  // The box spans y from -1 to 1, across the section plane, so a zero here comes from its faces
  // not being cylinders.
  factory->CreateBox(QELMathPoint(0, -1, 0), 10, 2, 10)->GetAllCells(faces, 2);
  EXPECT_EQ(IsAxisInSectionPlane(QELCell_var(faces.front()), profile, nullptr), 0);
  const QELCell_var cylinder = CylinderFace(QELMathPlane(QELMathPoint(), Y, Z));
  EXPECT_EQ(IsAxisInSectionPlane(cylinder, QELI2DCurve_var(), nullptr), 0);
  EXPECT_EQ(IsAxisInSectionPlane(QELCell_var(), profile, nullptr), 0);
  // A profile that closes on itself draws no plane.
  EXPECT_EQ(IsAxisInSectionPlane(cylinder, Profile(2, 2, 2, 2), nullptr), 0);
}

namespace {

// A box 100 x 60 x 40 at the origin with a through hole of radius 10 along z at (30, 30).
class RefPlane : public ::testing::Test {
 protected:
  // The pin runs from z = -1 to 41, past both 0 and 40, so the subtraction cuts a hole clean
  // through the box.
  RefPlane() {
    QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 100, 60, 40);
    QELBody* pin =
        factory->CreateCylinderBody(QELMathPlane(QELMathPoint(30, 30, -1), X, Y), 10, 42);
    QELDynCreateBoolean cut(factory, QELBoolSubtraction, box, pin, nullptr);
    cut.Run();
    body = cut.GetResult();
  }
  ~RefPlane() override { factory->Release(); }

  template <class Predicate>
  static QELBaseUnknown_var Cell(QELBody* of, int dimension, Predicate accept) {
    std::vector<QELCell*> cells;
    if (of) of->GetAllCells(cells, dimension);
    for (QELCell* cell : cells)
      if (accept(cell)) return QELBaseUnknown_var(cell);
    return {};
  }
  // The straight edge of the box from a to b (either way).
  QELBaseUnknown_var Edge(const QELMathPoint& a, const QELMathPoint& b) {
    // Ends are compared within 1e-6 in both orders, and cells that are not edges are rejected.
    return Cell(body, 1, [&](QELCell* c) {
      QELMathPoint s, e;
      auto* edge = dynamic_cast<QELEdge*>(c);
      if (!edge || FAILED(edge->GetExtremities(s, e))) return false;
      return ((s - a).Norm() < 1e-6 && (e - b).Norm() < 1e-6) ||
             ((s - b).Norm() < 1e-6 && (e - a).Norm() < 1e-6);
    });
  }
  QELBaseUnknown_var HoleFace() {
    return Cell(body, 2, [](QELCell* c) { return c->GetGeometry()->IsAKindOf("QELCylinder"); });
  }
  QELBaseUnknown_var HoleCircleOnTop() {
    // The hole has a circle at z = 0 and one at z = 40. A start point above 39 picks the top one.
    return Cell(body, 1, [](QELCell* c) {
      QELMathPoint s, e;
      return c->GetGeometry()->IsAKindOf("QELCircle") &&
             SUCCEEDED(static_cast<QELEdge*>(c)->GetExtremities(s, e)) && s.GetZ() > 39;
    });
  }
  // True when the plane is the one of normal n (either way) through p.
  static bool IsPlane(const QELMathPlane& plane, const QELMathDirection& n, const QELMathPoint& p) {
    // The normals are parallel when their cross product vanishes, whichever way either points. The
    // distance test puts p on the plane.
    return plane.GetNormal().Cross(n).Norm() < 1e-9 && std::abs(plane.DistanceTo(p)) < 1e-9;
  }

  QELGeoFactory* factory = VexoCreateRootContainer();
  QELBody* body = nullptr;
  // No test expects this plane as a result, so finding it afterwards shows the output was not
  // written.
  const QELMathPlane untouched{QELMathPoint(7, 7, 7), Y, Z};
};

}  // namespace

TEST_F(RefPlane, OneCellGivesItsOwnMeasurePlane) {
  ASSERT_TRUE(HoleFace() && HoleCircleOnTop());
  QELMathPlane plane;
  // The hole seen from the front: the plane through its axis across the view.
  ASSERT_EQ(GetRefPlane(kFront, HoleFace(), plane), S_OK);
  // kFront's normal is y, so the plane through the hole's axis parallel to the view is y = 30.
  EXPECT_TRUE(IsPlane(plane, Y, QELMathPoint(30, 30, 0)));
  // Its top circle: the circle's own plane.
  ASSERT_EQ(GetRefPlane(kFront, HoleCircleOnTop(), plane), S_OK);
  EXPECT_TRUE(IsPlane(plane, Z, QELMathPoint(0, 0, 40)));
  // A horizontal edge: the horizontal plane through it.
  ASSERT_EQ(GetRefPlane(kFront, Edge(QELMathPoint(0, 60, 40), QELMathPoint(100, 60, 40)), plane),
            S_OK);
  EXPECT_TRUE(IsPlane(plane, Z, QELMathPoint(0, 0, 40)));
  // A planar face: its plane.
  QELBaseUnknown_var side = Cell(body, 2, [](QELCell* c) {
    auto* p = dynamic_cast<QELPlane*>(c->GetGeometry());
    return p && std::abs(p->GetMathPlane().GetNormal().GetX()) > 0.999 &&
           p->GetMathPlane().GetOrigin().GetX() > 99;
  });
  // An empty second cell makes the two-cell call behave like the one-cell call.
  ASSERT_EQ(GetRefPlane(kFront, side, QELBaseUnknown_var(), plane), S_OK);
  EXPECT_TRUE(IsPlane(plane, X, QELMathPoint(100, 0, 0)));
}

TEST_F(RefPlane, SphereIsMeasuredInTheViewPlane) {
  QELBody* ball = factory->CreateSphereBody(QELMathPoint(5, 5, 5), 3);
  QELMathPlane plane;
  ASSERT_EQ(GetRefPlane(kFront, Cell(ball, 2, [](QELCell*) { return true; }), plane), S_OK);
  // A sphere offers no plane of its own, so the view plane itself comes back.
  EXPECT_EQ(plane, kFront);
}

TEST_F(RefPlane, CellsWithoutAPlaneFailAndKeepThePlane) {
  QELMathPlane plane = untouched;
  // The hole seen end-on from the top.
  EXPECT_EQ(GetRefPlane(kTop, HoleFace(), plane), E_FAIL);
  // A vertex, and nothing at all.
  EXPECT_EQ(GetRefPlane(kFront, Cell(body, 0, [](QELCell*) { return true; }), plane), E_FAIL);
  EXPECT_EQ(GetRefPlane(kFront, QELBaseUnknown_var(), plane), E_FAIL);
  EXPECT_EQ(plane, untouched);
}

TEST_F(RefPlane, TwoLinesGiveThePlaneHoldingBoth) {
  const QELMathPoint o(0, 0, 0), x(100, 0, 0), y(0, 60, 0), xy(100, 60, 0), top(0, 60, 40);
  QELMathPlane plane = untouched;
  // Skew edges hold no common plane.
  EXPECT_EQ(GetRefPlane(kFront, Edge(o, x), Edge(y, top), plane), E_FAIL);
  EXPECT_EQ(plane, untouched);
  // Parallel edges: the bottom face's plane.
  ASSERT_EQ(GetRefPlane(kFront, Edge(o, x), Edge(y, xy), plane), S_OK);
  EXPECT_TRUE(IsPlane(plane, Z, o));
  // Edges meeting at a corner, whichever ends their lines start from.
  ASSERT_EQ(GetRefPlane(kFront, Edge(y, xy), Edge(y, top), plane), S_OK);
  EXPECT_TRUE(IsPlane(plane, Y, y));
  // These two edges meet at xy, from (100, 0, 0) and towards (100, 60, 40), so their plane is x =
  // 100.
  ASSERT_EQ(GetRefPlane(kFront, Edge(x, xy), Edge(xy, QELMathPoint(100, 60, 40)), plane), S_OK);
  EXPECT_TRUE(IsPlane(plane, X, x));
  // Both edges end at xy and lie at z = 0.
  ASSERT_EQ(GetRefPlane(kFront, Edge(y, xy), Edge(x, xy), plane), S_OK);
  EXPECT_TRUE(IsPlane(plane, Z, o));
}

TEST_F(RefPlane, CurvedEdgeOrLineAndAxisDecideAPairsPlane) {
  QELMathPlane plane;
  const QELBaseUnknown_var bottom = Edge(QELMathPoint(0, 0, 0), QELMathPoint(100, 0, 0));
  // A line and a circle, in either order: the circle's plane.
  ASSERT_EQ(GetRefPlane(kFront, bottom, HoleCircleOnTop(), plane), S_OK);
  EXPECT_TRUE(IsPlane(plane, Z, QELMathPoint(0, 0, 40)));
  ASSERT_EQ(GetRefPlane(kFront, HoleCircleOnTop(), bottom, plane), S_OK);
  EXPECT_TRUE(IsPlane(plane, Z, QELMathPoint(0, 0, 40)));
  // The vertical corner edge and the hole's axis: the diagonal plane x = y.
  const QELBaseUnknown_var corner = Edge(QELMathPoint(0, 0, 0), QELMathPoint(0, 0, 40));
  ASSERT_EQ(GetRefPlane(kFront, HoleFace(), corner, plane), S_OK);
  // The corner edge and the hole's axis are parallel verticals through (0, 0) and (30, 30). The
  // plane holding both is x = y, with normal (1, -1, 0).
  EXPECT_TRUE(IsPlane(plane, QELMathDirection(1, -1, 0), QELMathPoint(0, 0, 0)));
  ASSERT_EQ(GetRefPlane(kFront, corner, HoleFace(), plane), S_OK);
  EXPECT_TRUE(IsPlane(plane, QELMathDirection(1, -1, 0), QELMathPoint(0, 0, 0)));
  // A circle with the hole: no plane.
  QELMathPlane kept = untouched;
  EXPECT_EQ(GetRefPlane(kFront, HoleCircleOnTop(), HoleFace(), kept), E_FAIL);
  EXPECT_EQ(kept, untouched);
}

// Two cylinders define no measure plane: the computation must fail rather than let the
// caller measure in whatever plane it passed in.
TEST_F(RefPlane, TwoCylindersFailAndKeepThePlane) {
  // A second cylinder, of radius 4 and along z at x = 200, outside the box.
  QELBody* rod = factory->CreateCylinderBody(QELMathPlane(QELMathPoint(200, 0, 0), X, Y), 4, 10);
  const QELBaseUnknown_var rodFace =
      Cell(rod, 2, [](QELCell* c) { return c->GetGeometry()->IsAKindOf("QELCylinder"); });
  ASSERT_TRUE(rodFace);
  QELMathPlane plane = untouched;
  EXPECT_EQ(GetRefPlane(kFront, HoleFace(), rodFace, plane), E_FAIL);
  EXPECT_EQ(plane, untouched);
}

TEST(PartContainer, IsTheRootContainerOfTheReferencedPart) {
  QELDocument* part = QELPartFeatureDocument::Create();
  QELDocument* assembly = QELProductDocument::Create();
  // Wheel references the part's root object, so its representation lies in a part document.
  const QELISpecObject_var wheel = QELProductDocument::AddProduct(
      assembly, "Wheel", QELILinkableObject_var(QELPartFeatureDocument::GetPart(part)));
  // Spare has no representation, and Nested references Spare, a product in the product document.
  const QELISpecObject_var spare =
      QELProductDocument::AddProduct(assembly, "Spare", QELILinkableObject_var());
  const QELISpecObject_var nested =
      QELProductDocument::AddProduct(assembly, "Nested", QELILinkableObject_var(spare));
  ASSERT_TRUE(wheel && spare && nested);

  const QELIContainer_var container = GetPartContainer(QELIProduct_var(wheel));
  ASSERT_TRUE(container);
  // QELAdopt gives root the reference that GetRootContainer returns, with no extra one taken.
  QELBaseUnknown_var root(part->GetRootContainer("QELIPrtContainer"), QELAdopt);
  EXPECT_TRUE(container->IsEqual(root));
  // No representation, one in a product document, or no product: no part container.
  EXPECT_FALSE(GetPartContainer(QELIProduct_var(spare)));
  EXPECT_FALSE(GetPartContainer(QELIProduct_var(nested)));
  EXPECT_FALSE(GetPartContainer(QELIProduct_var()));
  // Both documents are closed and released at the end. The assembly goes first, since its products
  // reference the part.
  assembly->Close();
  assembly->Release();
  part->Close();
  part->Release();
}
