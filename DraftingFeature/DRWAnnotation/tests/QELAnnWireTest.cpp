// Characteristic wires on bodies made in code: which silhouette, axis or circle a pick
// or a stored record chooses, what a wire lists for a view, and how edges and planes
// read as analysed 3D geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "QELAnn3DGeometry.h"
#include "QELAnnCircle.h"
#include "QELAnnCurve.h"
#include "QELAnnEllipse.h"
#include "QELAnnLine.h"
#include "QELAnnParent.h"
#include "QELAnnPoint.h"
#include "QELAnnSelection.h"
#include "QELAnnSurfEval.h"
#include "QELAnnWCone.h"
#include "QELAnnWCyl.h"
#include "QELAnnWEdge.h"
#include "QELAnnWPlane.h"
#include "QELAnnWSphere.h"
#include "QELAnnWTorus.h"
#include "QELAnnWireOrienter.h"
#include "QELDrwError.h"
#include "QELException.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELMathPoint2D.h"

namespace {

constexpr double kPi = std::numbers::pi;
const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

// Seen from the side: the view looks along +y, x to the right and z up, so an axis
// along z lies in the view plane.
QELMathPlane Side() { return QELMathPlane(QELMathPoint(), X, Z); }
// Seen from above, along -z.
QELMathPlane Top() { return QELMathPlane(QELMathPoint(), X, Y); }
// Seen from above and tilted by 45 degrees about x.
QELMathPlane Tilted() { return QELMathPlane(QELMathPoint(), X, QELMathDirection(0, 1, 1)); }

void ExpectPoint(const QELAnnPoint& point, double x, double y, double z) {
  QELMathPoint p = point.AsPoint();
  EXPECT_NEAR(p.GetX(), x, 1e-6);
  EXPECT_NEAR(p.GetY(), y, 1e-6);
  EXPECT_NEAR(p.GetZ(), z, 1e-6);
}

QELAnn3DType TypeOf(const QELAnn3DGeometry& geometry) {
  QELAnn3DType type = QELAnn3DNone;
  geometry.GetGeometryType(type);
  return type;
}

std::unique_ptr<QELAnnLine> LineOf(const QELAnn3DGeometry& geometry) {
  EXPECT_EQ(TypeOf(geometry), QELAnn3DLine);
  return std::unique_ptr<QELAnnLine>(geometry.AsLine());
}

std::unique_ptr<QELAnnCircle> CircleOf(const QELAnn3DGeometry& geometry) {
  EXPECT_EQ(TypeOf(geometry), QELAnn3DCircle);
  return std::unique_ptr<QELAnnCircle>(geometry.AsCircle());
}

// The x coordinate of a segment parallel to z (a silhouette or the axis in Side()).
double XOf(const QELAnn3DGeometry& geometry) {
  auto line = LineOf(geometry);
  return line ? line->GetStartPoint().AsPoint().GetX() : NAN;
}

// Whether running the call raises a drafting error from that source.
template <class Call>
bool RaisesDrwError(Call call, const std::string& source) {
  try {
    call();
  } catch (const QELException& e) {
    return e.Error() && e.Error()->IsAKindOf("QELDrwError") && e.Error()->GetSourceFile() == source;
  }
  return false;
}

class AnnWire : public ::testing::Test {
 protected:
  ~AnnWire() override { factory->Release(); }

  // The first cell of a dimension whose geometry is of that class.
  QELCell* CellOf(QELBody* body, int dimension, const char* kind) {
    std::vector<QELCell*> cells;
    if (body) body->GetAllCells(cells, dimension);
    for (QELCell* cell : cells)
      if (cell->GetGeometry() && cell->GetGeometry()->IsAKindOf(kind)) return cell;
    return nullptr;
  }
  // A user pick on the cell at (x, y) of the view.
  QELAnnSelection Pick(QELCell* cell, const QELMathPlane& view, double x, double y,
                       QELAnnInfo info = QELAnnInfoAuto) {
    QELMathPoint2D pick(x, y);
    return QELAnnSelection(view, QELBaseUnknown_var(cell), &pick, info);
  }
  // The parent of an annotation holding on to the element its selectors name.
  QELAnnParent Parent(QELCell* cell, const QELMathPlane& view, int element, int circle = 0) {
    QELAnnAssociativity record;
    record.ElementSelector = element;
    record.CircleSelector = circle;
    return QELAnnParent(view, QELBaseUnknown_var(cell), record);
  }

  // Radius 5 about the z axis, from z = 0 to 20.
  QELCell* Cylinder() {
    return CellOf(factory->CreateCylinderBody(Top(), 5, 20), 2, "QELCylinder");
  }
  // Radius 5 at z = 0 narrowing to 2 at z = 10, about the z axis.
  QELCell* Cone() { return CellOf(factory->CreateConeBody(Top(), 5, 2, 10), 2, "QELCone"); }
  // R = 10, r = 2 about the z axis.
  QELCell* Torus() { return CellOf(factory->CreateTorusBody(Top(), 10, 2), 2, "QELTorus"); }

  QELGeoFactory* factory = VexoCreateRootContainer();
  QELAnn3DGeometry geometry;
  QELAnnAssociativity record;
};

}  // namespace

// ---- cylinder ----

TEST_F(AnnWire, CylinderSideOnPickNearLeftSilhouetteChoosesLeftEdge) {
  QELAnnSelection pick = Pick(Cylinder(), Side(), -4, 10);
  QELAnnWCyl wire(Side(), &pick);
  EXPECT_EQ(wire.GetOrientation(), QELAnnViewing1);
  wire.Extract(geometry, record);
  EXPECT_EQ(record.ElementSelector, 0);
  auto left = LineOf(geometry);
  ASSERT_TRUE(left);
  ExpectPoint(left->GetStartPoint(), -5, 0, 0);
  ExpectPoint(left->GetEndPoint(), -5, 0, 20);

  QELAnn3DGeometry listed[3];
  QELAnnAssociativity records[3];
  int count = 0, index = 0;
  double distance = 0;
  wire.ListGeometry(count, listed, records, index, distance);
  ASSERT_EQ(count, 3);
  EXPECT_NEAR(XOf(listed[0]), -5, 1e-6);
  EXPECT_NEAR(XOf(listed[1]), 0, 1e-6);
  EXPECT_NEAR(XOf(listed[2]), 5, 1e-6);
  EXPECT_EQ(records[0].ElementSelector, 0);
  EXPECT_EQ(records[1].ElementSelector, 2);
  EXPECT_EQ(records[2].ElementSelector, 1);
  EXPECT_EQ(index, 1);
  EXPECT_NEAR(distance, 1, 1e-6);
}

TEST_F(AnnWire, CylinderSideOnPickChoosesByInfoAndDistance) {
  struct Case {
    QELAnnInfo info;
    double x;
    int selector;  // 3: nothing chosen
    double edgeX, value;
  } cases[] = {
      {QELAnnInfoContour, 0, 1, 5, 5},    // midway: a tie goes to the right edge
      {QELAnnInfoAuto, 0, 2, 0, 0},       // midway: the axis is nearest
      {QELAnnInfoAuto, -2.5, 2, 0, 2.5},  // as near the axis as the left edge: the axis
      {QELAnnInfoAuto, 4, 1, 5, 1},       // near the right silhouette
      {QELAnnInfoContour, -1, 0, -5, 4},  // contour only, even near the axis
      {QELAnnInfoAxis, 4, 2, 0, 0},       // the axis asked for: no distance measured
      {static_cast<QELAnnInfo>(7), 4, 3, NAN, 0},
  };
  QELCell* cylinder = Cylinder();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "info " << c.info << " at x " << c.x);
    QELAnnSelection pick = Pick(cylinder, Side(), c.x, 3, c.info);
    QELAnnWCyl wire(Side(), &pick);
    QELAnn3DGeometry chosen;
    QELAnnAssociativity chosenRecord;
    wire.Extract(chosen, chosenRecord);
    EXPECT_EQ(chosenRecord.ElementSelector, c.selector);
    if (c.selector == 3) {
      EXPECT_EQ(TypeOf(chosen), QELAnn3DNone);
      continue;
    }
    EXPECT_NEAR(XOf(chosen), c.edgeX, 1e-6);
    QELAnn3DGeometry listed[3];
    QELAnnAssociativity records[3];
    int count = 0, index = 0;
    double distance = -1;
    wire.ListGeometry(count, listed, records, index, distance);
    EXPECT_NEAR(distance, c.value, 1e-6);
  }
}

TEST_F(AnnWire, CylinderEndOnGivesItsFullCircle) {
  QELAnnSelection pick = Pick(Cylinder(), Top(), 1, 1);
  QELAnnWCyl wire(Top(), &pick);
  EXPECT_EQ(wire.GetOrientation(), QELAnnViewing0);
  wire.Extract(geometry, record);
  EXPECT_EQ(record.ElementSelector, 3);
  auto circle = CircleOf(geometry);
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->GetRadius(), 5, 1e-6);
  EXPECT_NEAR(circle->GetAngle(), 2 * kPi, 1e-9);
  ExpectPoint(circle->GetCenter(), 0, 0, 0);

  QELAnn3DGeometry listed[3];
  QELAnnAssociativity records[3];
  int count = 0, index = 0;
  double distance = 0;
  wire.ListGeometry(count, listed, records, index, distance);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(TypeOf(listed[0]), QELAnn3DCircle);
}

TEST_F(AnnWire, CylinderParentRecordNamesTheElement) {
  struct Case {
    int selector;
    double edgeX;  // NAN: nothing
  } cases[] = {{0, -5}, {1, 5}, {2, 0}, {3, 0}, {4, NAN}};
  QELCell* cylinder = Cylinder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    QELAnnParent parent = Parent(cylinder, Side(), c.selector);
    QELAnnWCyl wire(Side(), &parent);
    QELAnn3DGeometry chosen;
    QELAnnAssociativity chosenRecord;
    wire.Extract(chosen, chosenRecord);
    EXPECT_EQ(chosenRecord.ElementSelector, c.selector);
    if (std::isnan(c.edgeX))
      EXPECT_EQ(TypeOf(chosen), QELAnn3DNone);
    else
      EXPECT_NEAR(XOf(chosen), c.edgeX, 1e-6);
  }
  // Seen end-on a parent always gets the circle.
  QELAnnParent parent = Parent(cylinder, Top(), 0);
  QELAnnWCyl wire(Top(), &parent);
  wire.Extract(geometry, record);
  EXPECT_EQ(TypeOf(geometry), QELAnn3DCircle);
}

TEST_F(AnnWire, CylinderSilhouettesComeNearerTheAxisInAnObliqueView) {
  QELAnnSelection pick = Pick(Cylinder(), Tilted(), 0, 0);
  QELAnnWCyl wire(Tilted(), &pick);
  EXPECT_EQ(wire.GetOrientation(), QELAnnViewing2);
  QELAnnLine left;
  wire.GetLeftEdge(left);
  // |n x a| is sin 45 degrees: the edges lie r sin 45 from the axis.
  EXPECT_NEAR(left.GetStartPoint().AsPoint().DistanceTo(QELMathPoint(0, 0, 0)), 5 * std::sqrt(0.5),
              1e-6);
}

TEST_F(AnnWire, CopiedCylinderWireKeepsItsSurface) {
  QELAnnSelection pick = Pick(Cylinder(), Side(), 4.5, 10);
  auto original = std::make_unique<QELAnnWCyl>(Side(), &pick);
  QELAnnWCyl copy(*original);
  original.reset();
  factory->Release();  // the copy's handle alone keeps the cylinder alive
  factory = VexoCreateRootContainer();
  copy.Extract(geometry, record);
  EXPECT_EQ(record.ElementSelector, 1);
  EXPECT_NEAR(XOf(geometry), 5, 1e-6);
}

// ---- cone ----

TEST_F(AnnWire, ConeSideOnSilhouettesRunBetweenItsLimitRadii) {
  QELAnnSelection pick = Pick(Cone(), Side(), -3.5, 5);
  QELAnnWCone wire(Side(), &pick);
  EXPECT_EQ(wire.GetOrientation(), QELAnnViewing1);
  QELAnnLine left, right;
  wire.GetLeftEdge(left);
  wire.GetRightEdge(right);
  QELMathPoint a = left.GetStartPoint().AsPoint(), b = left.GetEndPoint().AsPoint();
  // The edge runs from radius 5 at z = 0 to radius 2 at z = 10, whichever way round.
  if (a.GetZ() > b.GetZ()) std::swap(a, b);
  EXPECT_NEAR(std::abs(a.GetX()), 5, 1e-6);
  EXPECT_NEAR(a.GetZ(), 0, 1e-6);
  EXPECT_NEAR(std::abs(b.GetX()), 2, 1e-6);
  EXPECT_NEAR(b.GetZ(), 10, 1e-6);
  EXPECT_NEAR(left.GetStartPoint().AsPoint().GetX(), -right.GetStartPoint().AsPoint().GetX(), 1e-6);

  wire.Extract(geometry, record);
  int expected = left.GetStartPoint().AsPoint().GetX() < 0 ? 0 : 1;  // the edge at x < 0
  EXPECT_EQ(record.ElementSelector, expected);
  QELAnn3DGeometry listed[3];
  QELAnnAssociativity records[3];
  int count = 0, index = 0;
  double distance = -1;
  wire.ListGeometry(count, listed, records, index, distance);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(index, expected == 0 ? 1 : 3);
  EXPECT_NEAR(distance, 0, 1e-6);  // (-3.5, 5) lies on the silhouette
}

TEST_F(AnnWire, ConeEndOnGivesCircleOfLargerRadiusAndNoSilhouette) {
  QELCell* cone = Cone();
  QELAnnSelection pick = Pick(cone, Top(), 1, 1);
  QELAnnWCone wire(Top(), &pick);
  EXPECT_EQ(wire.GetOrientation(), QELAnnViewing0);
  wire.Extract(geometry, record);
  EXPECT_EQ(record.ElementSelector, 3);
  auto circle = CircleOf(geometry);
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->GetRadius(), 5, 1e-6);
  EXPECT_NEAR(circle->GetAngle(), 2 * kPi, 1e-9);

  QELAnnLine edge;
  const char* source = "DraftingFeature/DRWAnnotation/QELAnnWCone";
  EXPECT_TRUE(RaisesDrwError([&] { wire.GetLeftEdge(edge); }, source));
  for (int selector : {0, 1}) {
    QELAnnParent parent = Parent(cone, Top(), selector);
    QELAnnWCone parentWire(Top(), &parent);
    EXPECT_TRUE(RaisesDrwError([&] { parentWire.Extract(geometry, record); }, source));
  }
  // Its axis is still there for a parent naming it; nothing is listed end-on.
  QELAnnParent parent = Parent(cone, Top(), 2);
  QELAnnWCone parentWire(Top(), &parent);
  parentWire.Extract(geometry, record);
  EXPECT_EQ(TypeOf(geometry), QELAnn3DLine);
  QELAnn3DGeometry listed[3];
  QELAnnAssociativity records[3];
  int count = -1, index = -1;
  double distance = 0;
  parentWire.ListGeometry(count, listed, records, index, distance);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(index, 0);
}

// ---- torus ----

TEST_F(AnnWire, TorusFromAboveChoosesTheStrictlyNearestCircle) {
  struct Case {
    double distance;
    int circle;  // 0: none chosen
    double radius, value;
  } cases[] = {
      {10.5, 3, 10, 0.5},  // 1.5 to the outer, 0.5 to the medium, 2.5 to the inner
      {11.5, 2, 12, 0.5},
      {8.6, 1, 8, 0.6},
      {11, 0, 0, 0},  // as near the medium as the outer circle
  };
  QELCell* torus = Torus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    QELAnnSelection pick = Pick(torus, Top(), 0, c.distance);
    QELAnnWTorus wire(Top(), &pick);
    EXPECT_EQ(wire.GetOrientation(), QELAnnViewing0);
    QELAnn3DGeometry chosen;
    QELAnnAssociativity chosenRecord;
    wire.Extract(chosen, chosenRecord);
    EXPECT_EQ(chosenRecord.ElementSelector, 4);
    EXPECT_EQ(chosenRecord.CircleSelector, c.circle);
    QELAnn3DGeometry listed[3];
    QELAnnAssociativity records[3];
    int count = 0, index = 0;
    double distance = -1;
    wire.ListGeometry(count, listed, records, index, distance);
    EXPECT_EQ(count, 3);
    EXPECT_NEAR(distance, c.value, 1e-6);
    if (c.circle == 0) {
      EXPECT_EQ(TypeOf(chosen), QELAnn3DNone);  // no circle made up
      EXPECT_EQ(index, 0);
      continue;
    }
    auto circle = CircleOf(chosen);
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->GetRadius(), c.radius, 1e-6);
    ASSERT_GT(index, 0);
    EXPECT_EQ(records[index - 1].CircleSelector, c.circle);
    auto listedCircle = CircleOf(listed[index - 1]);
    EXPECT_NEAR(listedCircle->GetRadius(), c.radius, 1e-6);
  }
}

TEST_F(AnnWire, TorusFromTheSideChoosesTheSectionOnThePickSide) {
  QELCell* torus = Torus();
  for (double x : {-9.0, 11.0}) {
    SCOPED_TRACE(x);
    QELAnnSelection pick = Pick(torus, Side(), x, 0.5);
    QELAnnWTorus wire(Side(), &pick);
    EXPECT_EQ(wire.GetOrientation(), QELAnnViewing1);
    wire.Extract(geometry, record);
    EXPECT_EQ(record.ElementSelector, 4);
    auto section = CircleOf(geometry);
    ASSERT_TRUE(section);
    EXPECT_NEAR(section->GetRadius(), 2, 1e-6);
    // The section's centre lies on the pick's side, 10 from the axis.
    EXPECT_NEAR(section->GetCenter().AsPoint().GetX(), x < 0 ? -10 : 10, 1e-6);

    QELAnn3DGeometry listed[3];
    QELAnnAssociativity records[3];
    int count = 0, index = 0;
    double distance = -1;
    wire.ListGeometry(count, listed, records, index, distance);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(records[2].ElementSelector, 2);
    EXPECT_EQ(TypeOf(listed[2]), QELAnn3DLine);
    ASSERT_GT(index, 0);
    EXPECT_EQ(records[index - 1].CircleSelector, record.CircleSelector);
    EXPECT_NEAR(distance, std::abs(std::hypot(1.0, 0.5) - 2), 1e-6);
  }
  // Info 1 from the side gives the axis, 2r long.
  QELAnnSelection axisPick = Pick(torus, Side(), 3, 3, QELAnnInfoAxis);
  QELAnnWTorus wire(Side(), &axisPick);
  QELAnnAssociativity axisRecord;
  wire.Extract(geometry, axisRecord);
  EXPECT_EQ(axisRecord.ElementSelector, 2);
  auto axis = LineOf(geometry);
  ASSERT_TRUE(axis);
  EXPECT_NEAR(axis->GetStartPoint().DistanceTo(axis->GetEndPoint()), 4, 1e-6);
}

TEST_F(AnnWire, TorusParentRecordNamesACircleOfItsViewing) {
  QELCell* torus = Torus();
  struct Case {
    QELMathPlane view;
    int circle;
    double radius;  // NAN: the drafting error
  } cases[] = {{Top(), 1, 8},  {Top(), 2, 12}, {Top(), 3, 10},   {Top(), 4, NAN},
               {Side(), 4, 2}, {Side(), 5, 2}, {Side(), 1, NAN}, {Tilted(), 3, NAN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.circle);
    QELAnnParent parent = Parent(torus, c.view, 4, c.circle);
    QELAnnWTorus wire(c.view, &parent);
    QELAnn3DGeometry chosen;
    QELAnnAssociativity chosenRecord;
    if (std::isnan(c.radius)) {
      EXPECT_TRUE(RaisesDrwError([&] { wire.Extract(chosen, chosenRecord); },
                                 "DraftingFeature/DRWAnnotation/QELAnnWTorus"));
      continue;
    }
    wire.Extract(chosen, chosenRecord);
    auto circle = CircleOf(chosen);
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->GetRadius(), c.radius, 1e-6);
    EXPECT_EQ(chosenRecord.ElementSelector, 3);  // the parent's record is not rewritten
  }
}

TEST_F(AnnWire, TorusSeenObliquelyListsNothing) {
  QELAnnSelection pick = Pick(Torus(), Tilted(), 0, 10);
  QELAnnWTorus wire(Tilted(), &pick);
  EXPECT_EQ(wire.GetOrientation(), QELAnnViewing2);
  QELAnn3DGeometry listed[3];
  QELAnnAssociativity records[3];
  int count = -1, index = -1;
  double distance = -1;
  wire.ListGeometry(count, listed, records, index, distance);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(distance, 0);
  wire.Extract(geometry, record);
  EXPECT_EQ(TypeOf(geometry), QELAnn3DNone);
  EXPECT_EQ(record.ElementSelector, 3);
}

// ---- sphere ----

TEST_F(AnnWire, SphereGivesItsCentreOrItsOutline) {
  QELCell* sphere = CellOf(factory->CreateSphereBody(QELMathPoint(1, 2, 3), 4), 2, "QELSphere");
  QELAnnSelection centrePick = Pick(sphere, Side(), 0, 0, QELAnnInfoAxis);
  QELAnnWSphere centreWire(Side(), &centrePick);
  centreWire.Extract(geometry, record);
  EXPECT_EQ(record.ElementSelector, 2);
  EXPECT_EQ(TypeOf(geometry), QELAnn3DPoint);
  std::unique_ptr<QELAnnPoint> centre(geometry.AsPoint());
  ExpectPoint(*centre, 1, 2, 3);

  // The outline lies in the view's directions; the pick (1, 8) is 5 from the centre's
  // projection (1, 3), so 1 from the outline.
  QELAnnSelection outlinePick = Pick(sphere, Side(), 1, 8);
  QELAnnWSphere wire(Side(), &outlinePick);
  EXPECT_EQ(wire.GetOrientation(), QELAnnViewing0);
  QELAnn3DGeometry listed[3];
  QELAnnAssociativity records[3];
  int count = 0, index = 0;
  double distance = -1;
  wire.ListGeometry(count, listed, records, index, distance);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(records[0].ElementSelector, 4);
  EXPECT_NEAR(distance, 1, 1e-6);
  auto outline = CircleOf(listed[0]);
  ASSERT_TRUE(outline);
  EXPECT_NEAR(outline->GetRadius(), 4, 1e-6);
  QELMathPlane support;
  ASSERT_EQ(listed[0].GetSupportPlane(support), S_OK);
  EXPECT_TRUE(support.IsParallel(Side()));
}

// ---- edges ----

TEST_F(AnnWire, HalfCircleEdgeSweepsPiFromItsStartAngle) {
  // A segment parallel to z revolved half a turn about z: its ends sweep half circles.
  QELCurve* segment = factory->CreateLine(QELMathPoint(5, 0, 0), QELMathPoint(5, 0, 10));
  QELCell* arc =
      CellOf(factory->CreateRevolutionBody(segment, QELMathPoint(), Z, kPi), 1, "QELCircle");
  // A spline through points of a half circle, as a profile revolved about a distant
  // axis: the edge only becomes an arc once recognised.
  std::vector<QELMathPoint> points;
  for (int i = 0; i <= 24; ++i)
    points.emplace_back(5 * std::cos(kPi * i / 24), 0, 5 * std::sin(kPi * i / 24));
  QELCurve* halfCircle = factory->CreateSpline(points);
  QELBody* swept = factory->CreateRevolutionBody(halfCircle, QELMathPoint(100, 0, 0), Z, 0.1);
  QELCell* spline = nullptr;
  std::vector<QELCell*> edges;
  swept->GetAllCells(edges, 1);
  for (QELCell* e : edges)
    if (!e->GetGeometry()->IsAKindOf("QELConic") && !e->GetGeometry()->IsAKindOf("QELLine"))
      spline = e;
  ASSERT_TRUE(arc && spline);

  for (QELCell* edge : {arc, spline}) {
    SCOPED_TRACE(edge->GetGeometry()->IsA());
    QELMathPoint start, end;
    ASSERT_EQ(static_cast<QELEdge*>(edge)->GetExtremities(start, end), S_OK);
    QELAnnSelection pick = Pick(edge, Top(), 0, 0);
    QELAnnWEdge wire(Top(), &pick);
    QELAnn3DGeometry extracted;
    QELAnnAssociativity extractedRecord;
    extractedRecord.ElementSelector = 1;
    wire.Extract(extracted, extractedRecord);
    EXPECT_EQ(extractedRecord.ElementSelector, 1);  // an edge wire never changes the record
    auto circle = CircleOf(extracted);
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->GetRadius(), 5, 1e-3);
    EXPECT_NEAR(circle->GetAngle(), kPi, 1e-3);
    // The arc covers the edge: its two ends are the edge's extremities.
    QELMathPoint from = circle->GetStartPoint().AsPoint(), to = circle->GetEndPoint().AsPoint();
    EXPECT_NEAR(std::min(from.DistanceTo(start), from.DistanceTo(end)), 0, 1e-3);
    EXPECT_NEAR(std::min(to.DistanceTo(start), to.DistanceTo(end)), 0, 1e-3);
    EXPECT_NEAR(from.DistanceTo(to), 10, 1e-3);
  }
}

TEST_F(AnnWire, EdgeWireReadsEachKindOfEdge) {
  QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 10, 20, 30);
  QELCell* straight = CellOf(box, 1, "QELLine");
  QELCell* round = CellOf(factory->CreateCylinderBody(Top(), 3, 4), 1, "QELCircle");
  QELCurve* spline = factory->CreateSpline({{2, 0, 0}, {3, 0, 1}, {2.5, 0, 2}, {4, 0, 3}});
  QELBody* revolved = factory->CreateRevolutionBody(spline, QELMathPoint(), Z, kPi / 2);
  QELCell* free = nullptr;
  std::vector<QELCell*> edges;
  revolved->GetAllCells(edges, 1);
  for (QELCell* e : edges)
    if (!e->GetGeometry()->IsAKindOf("QELConic") && !e->GetGeometry()->IsAKindOf("QELLine"))
      free = e;
  // A plane tilted across the cylinder cuts it along an ellipse.
  QELPlane* slant =
      factory->CreatePlane(QELMathPlane(QELMathPoint(0, 0, 2), X, QELMathDirection(0, 1, 1)));
  QELDynCreateIntersectionSurBody section(factory, slant, factory->CreateCylinderBody(Top(), 3, 4),
                                          nullptr);
  section.Run();
  QELCell* oval = CellOf(section.GetResult(), 1, "QELEllipse");
  ASSERT_TRUE(straight && round && free && oval);

  struct Case {
    QELCell* edge;
    QELAnn3DType type;
  } cases[] = {{straight, QELAnn3DLine},
               {round, QELAnn3DCircle},
               {oval, QELAnn3DEllipse},
               {free, QELAnn3DCurve}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    QELAnnSelection pick = Pick(c.edge, Top(), 0, 0);
    QELAnnWEdge wire(Top(), &pick);
    QELAnn3DGeometry listed[1];
    QELAnnAssociativity records[1];
    int count = 0, index = 0;
    double distance = -1;
    wire.ListGeometry(count, listed, records, index, distance);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(distance, 0);
    EXPECT_EQ(TypeOf(listed[0]), c.type);
  }
  // The segment runs between the edge's extremities; a full circle sweeps a whole turn.
  QELMathPoint start, end;
  static_cast<QELEdge*>(straight)->GetExtremities(start, end);
  QELAnnSelection linePick = Pick(straight, Top(), 0, 0);
  QELAnnWEdge(Top(), &linePick).Extract(geometry, record);
  auto line = LineOf(geometry);
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->GetStartPoint().AsPoint().DistanceTo(start), 0, 1e-9);
  EXPECT_NEAR(line->GetEndPoint().AsPoint().DistanceTo(end), 0, 1e-9);
  QELAnnSelection circlePick = Pick(round, Top(), 0, 0);
  QELAnnWEdge(Top(), &circlePick).Extract(geometry, record);
  EXPECT_NEAR(CircleOf(geometry)->GetAngle(), 2 * kPi, 1e-6);
  // The ellipse cut at 45 degrees: radii 3 / cos 45 and 3, the whole turn.
  QELAnnSelection ovalPick = Pick(oval, Top(), 0, 0);
  QELAnnWEdge(Top(), &ovalPick).Extract(geometry, record);
  std::unique_ptr<QELAnnEllipse> ellipse(geometry.AsEllipse());
  ASSERT_TRUE(ellipse);
  double major = 0, minor = 0;
  ellipse->GetMajorRadius(&major);
  ellipse->GetMinorRadius(&minor);
  EXPECT_NEAR(major, 3 * std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(minor, 3, 1e-6);
  EXPECT_TRUE(ellipse->IsClosed());
}

TEST_F(AnnWire, EdgeWireOnAFaceLeavesTheGeometryAlone) {
  QELAnnSelection pick = Pick(Cylinder(), Top(), 0, 0);
  QELAnnWEdge wire(Top(), &pick);
  geometry = QELAnn3DGeometry(QELAnnPoint(QELMathPoint(1, 2, 3)));
  wire.Extract(geometry, record);
  EXPECT_EQ(TypeOf(geometry), QELAnn3DPoint);
}

// ---- plane ----

TEST_F(AnnWire, PlaneEdgeOnGivesShortTraceCentredOnItsOriginsFoot) {
  QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 10, 10, 10);
  QELCell* face = nullptr;  // the face x = 10
  std::vector<QELCell*> faces;
  box->GetAllCells(faces, 2);
  for (QELCell* f : faces) {
    QELPlane_var plane = QELAnnSurfEval(QELCell_var(f)).AsPlane();
    if (plane && plane->GetMathPlane().GetNormal().IsParallel(X, 1e-9) &&
        std::abs(plane->GetMathPlane().GetOrigin().GetX() - 10) < 1e-9)
      face = f;
  }
  ASSERT_TRUE(face);
  QELMathPoint origin = QELAnnSurfEval(QELCell_var(face)).AsPlane()->GetMathPlane().GetOrigin();
  // Seen from above the face is edge-on: its trace is the line x = 10 of the view.
  QELAnnSelection pick = Pick(face, Top(), 13, 7);
  QELAnnWPlane wire(Top(), &pick);
  EXPECT_EQ(wire.GetOrientation(), QELAnnViewing0);
  record.ElementSelector = 1;
  wire.Extract(geometry, record);
  EXPECT_EQ(record.ElementSelector, 1);
  auto line = LineOf(geometry);
  ASSERT_TRUE(line);
  QELMathPoint a = line->GetStartPoint().AsPoint(), b = line->GetEndPoint().AsPoint();
  EXPECT_NEAR(a.DistanceTo(b), 4, 1e-6);
  EXPECT_NEAR(a.GetX(), 10, 1e-6);
  EXPECT_NEAR(b.GetX(), 10, 1e-6);
  EXPECT_NEAR(a.GetZ(), 0, 1e-6);
  EXPECT_NEAR((a.GetY() + b.GetY()) / 2, origin.GetY(), 1e-6);

  QELAnn3DGeometry listed[1];
  QELAnnAssociativity records[1];
  int count = 0, index = 0;
  double distance = -1;
  wire.ListGeometry(count, listed, records, index, distance);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(index, 1);
  EXPECT_NEAR(distance, 3, 1e-6);

  // Face-on the plane offers nothing and the caller's geometry stays.
  QELAnnSelection side = Pick(face, QELMathPlane(QELMathPoint(), Y, Z), 0, 0);
  QELAnnWPlane faceOn(QELMathPlane(QELMathPoint(), Y, Z), &side);
  EXPECT_EQ(faceOn.GetOrientation(), QELAnnViewing1);
  faceOn.Extract(geometry, record);
  EXPECT_EQ(TypeOf(geometry), QELAnn3DLine);
}

// ---- orienter ----

TEST_F(AnnWire, WireOrienterAsksTheWire) {
  std::unique_ptr<QELAnnOrienter> none(QELAnnOrienter::Create(static_cast<QELAnnWire*>(nullptr)));
  ASSERT_TRUE(none);
  EXPECT_EQ(none->GetOrientation(), QELAnnViewing3);

  QELCell* cylinder = Cylinder();
  QELAnnSelection side = Pick(cylinder, Side(), 0, 0), top = Pick(cylinder, Top(), 0, 0);
  QELAnnWCyl sideWire(Side(), &side), topWire(Top(), &top);
  EXPECT_EQ(std::unique_ptr<QELAnnOrienter>(QELAnnOrienter::Create(&sideWire))->GetOrientation(),
            QELAnnViewing1);
  EXPECT_EQ(std::unique_ptr<QELAnnOrienter>(QELAnnOrienter::Create(&topWire))->GetOrientation(),
            QELAnnViewing0);
}
