// Characteristic wires of faces of revolution seen in real generated views: the axis
// fitted to the face's generated items and the circle assembled from its arcs, the
// viewing of the face placed in its product, and the canonical form of generated edges.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "GetCanonicCurveFromEdge.h"
#include "QELAnn3DGeometry.h"
#include "QELAnnAnnotable.h"
#include "QELAnnAssociativity.h"
#include "QELAnnCircle2D.h"
#include "QELAnnLine.h"
#include "QELAnnLine2D.h"
#include "QELAnnTestViews.h"
#include "QELAnnWCone2D.h"
#include "QELAnnWCyl2D.h"
#include "QELAnnWRevol2D.h"
#include "QELAnnWSphere2D.h"
#include "QELAnnWTorus2D.h"
#include "QELGenDrwTestView.h"
#include "QELGeoFactory.h"
#include "QELIDrawEdge.h"
#include "QELMathTransformation.h"
#include "QELPCurve.h"

namespace {

// Tolerance for positions computed exactly from given geometry; values read back from generated
// views are checked more loosely, at 1e-3.
constexpr double Pi = std::numbers::pi;
constexpr double Tol = 1e-6;

// A face of a view, analysed as a selection would be, with the wire of its kind.
template <class Wire>
struct FaceWire {
  // The wire receives the address of the annotable member, which is already built because members
  // are initialised in declaration order.
  FaceWire(const QELAnnTestView& view, const QELFace_var& face)
      : annotable(view.Plane(), QELBaseUnknown_var(static_cast<QELFace*>(face))),
        wire(view.Plane(), &annotable) {}
  // Must stay declared before wire: wire keeps a pointer to it, so moving this field below wire
  // would hand the wire an unconstructed object.
  QELAnnAnnotable annotable;
  Wire wire;
};

// Appends in vector order, so the wire sees items in the order a case lists them; an empty vector
// gives an empty list.
QELListValQELIDrawItem_var ListOf(const std::vector<QELIDrawItem_var>& items) {
  QELListValQELIDrawItem_var list;
  for (const QELIDrawItem_var& item : items) list.Append(item);
  return list;
}

// The parameter, along the line's direction from its start, of the foot of a point.
double FootOn(const QELAnnLine2D& line, const QELMathPoint2D& point) {
  const QELMathPoint2D start = line.GetStartPoint().AsPoint();
  const QELMathDirection2D d = line.GetDirection();
  return (point.GetX() - start.GetX()) * d.GetX() + (point.GetY() - start.GetY()) * d.GetY();
}

double Length(const QELAnnLine2D& line) {
  return line.GetStartPoint().AsPoint().DistanceTo(line.GetEndPoint().AsPoint());
}

// The start angle is checked through the start point it implies. For example, centre (1, 2),
// radius 4 and start 0 expect the start point (5, 2); sweep is compared with GetAngle.
void ExpectCircle(const QELAnnCircle2D& circle, double u, double v, double radius, double start,
                  double sweep) {
  EXPECT_NEAR(circle.GetCenter().AsPoint().GetX(), u, Tol);
  EXPECT_NEAR(circle.GetCenter().AsPoint().GetY(), v, Tol);
  EXPECT_NEAR(circle.GetRadius(), radius, Tol);
  const QELMathPoint2D from = circle.GetStartPoint().AsPoint();
  EXPECT_NEAR(from.GetX(), u + radius * std::cos(start), Tol);
  EXPECT_NEAR(from.GetY(), v + radius * std::sin(start), Tol);
  EXPECT_NEAR(circle.GetAngle(), sweep, Tol);
}

// The cylinder of radius 15 seen from the front: its side face and its generated items.
class CylinderFront : public ::testing::Test {
 protected:
  // An ASSERT here ends the test before its body. The cylinder must have exactly one curved face,
  // and that face at least two items: its two silhouettes, per the test below.
  void SetUp() override {
    ASSERT_TRUE(view.IsGenerated());
    const std::vector<QELFace_var> sides = view.FacesOfKind("QELCylinder");
    ASSERT_EQ(sides.size(), 1u);
    side = sides[0];
    items = view.ItemsOfFace(side);
    ASSERT_GE(items.Size(), 2);
  }
  // The generated silhouette at u = 15.
  QELIDrawItem_var RightSilhouette() const {
    // (15, 25) lies at mid-height on the right silhouette in view coordinates; a null item stops
    // the && before Locate is called.
    QELIDrawItem_var item = view.ItemNearest(QELMathPoint2D(15, 25));
    EXPECT_TRUE(item && items.Locate(item));
    return item;
  }

  // In the front plane a model point (x, y, z) appears at (x, z), as the first test checks with
  // (3, 7, 11).
  QELAnnTestView view{QELAnnTestModel::Cylinder, QELAnnTestPlane::Front};
  QELFace_var side;
  QELListValQELIDrawItem_var items;
};

}  // namespace

TEST_F(CylinderFront, TheFixtureGivesTheViewItsPartAndItsItems) {
  EXPECT_TRUE(view.HlrView());
  EXPECT_TRUE(view.PartFeature());
  // The view shows a part feature alone, with no product, so a wire takes no placement from here.
  EXPECT_FALSE(view.Product());
  // The two planar end faces of the cylinder.
  EXPECT_EQ(view.FacesOfKind("QELPlane").size(), 2u);
  // (15, 0, 25) lies on the curved surface: radius 15 at mid-height of the 50-high cylinder.
  EXPECT_TRUE(view.FaceNearest(QELMathPoint(15, 0, 25))->IsEqual(side));
  // The top circle is drawn as a line at its height.
  const QELListValQELIDrawItem_var top =
      view.ItemsOfEdge(view.EdgeNearest(QELMathPoint(15, 0, 50)));
  // Lists index from 1, as the loop over items below also does, so top[1] is the first item of the
  // top edge.
  ASSERT_GE(top.Size(), 1);
  // Equal low and high y mean the top circle projects to a flat segment at height 50.
  EXPECT_NEAR(top[1]->GetBox2D().GetLow().GetY(), 50, 1e-3);
  EXPECT_NEAR(top[1]->GetBox2D().GetHigh().GetY(), 50, 1e-3);
  EXPECT_NEAR(view.ToView(QELMathPoint(3, 7, 11)).GetX(), 3, Tol);
  EXPECT_NEAR(view.ToView(QELMathPoint(3, 7, 11)).GetY(), 11, Tol);
  // The right silhouette lies at u = 15, over the cylinder's height.
  const QELMathBox2D box = RightSilhouette()->GetBox2D();
  EXPECT_NEAR(box.GetLow().GetX(), 15, 1e-3);
  EXPECT_NEAR(box.GetHigh().GetY(), 50, 1e-3);
}

// Every model in every view plane is generated, and its faces find their items.
TEST(AnnTestViews, EveryModelIsGeneratedInEveryPlane) {
  // Three models in three planes, nine views in all, each traced by the integer values of its
  // enums.
  for (QELAnnTestModel model :
       {QELAnnTestModel::Cylinder, QELAnnTestModel::BoxWithHole, QELAnnTestModel::FaceRecognition})
    for (QELAnnTestPlane plane :
         {QELAnnTestPlane::Front, QELAnnTestPlane::Top, QELAnnTestPlane::Isometric}) {
      SCOPED_TRACE(testing::Message() << int(model) << " " << int(plane));
      QELAnnTestView view(model, plane);
      ASSERT_TRUE(view.IsGenerated());
      int drawn = 0;
      // The bool adds 1 for each face that has at least one item.
      for (const QELFace_var& face : view.Faces()) drawn += view.ItemsOfFace(face).Size() > 0;
      EXPECT_GT(drawn, 1);
      EXPECT_TRUE(view.ItemNearest(QELMathPoint2D(0, 0)));
    }
}

// The face's items are its two silhouettes and the lines of its end circles.
TEST_F(CylinderFront, TheAxisCoversTheFeetOfEveryCornerOfTheFaceItems) {
  // SetView lets the wire find the face's items itself, in contrast to the Set2DItems cases below.
  FaceWire<QELAnnWCyl2D> face(view, side);
  ASSERT_EQ(face.wire.SetView(view.View()), S_OK);
  QELAnnLine2D axis;
  ASSERT_EQ(face.wire.GetAxisLine2D(axis), S_OK);
  // The cylinder axis passes through the origin, so it is seen at u = 0.
  EXPECT_NEAR(axis.GetStartPoint().AsPoint().GetX(), 0, Tol);
  EXPECT_NEAR(axis.GetEndPoint().AsPoint().GetX(), 0, Tol);
  for (int i = 1; i <= items.Size(); ++i) {
    const QELMathBox2D box = items[i]->GetBox2D();
    const QELMathPoint2D corners[4] = {box.GetLow(), box.GetHigh(),
                                       QELMathPoint2D(box.GetLow().GetX(), box.GetHigh().GetY()),
                                       QELMathPoint2D(box.GetHigh().GetX(), box.GetLow().GetY())};
    for (const QELMathPoint2D& corner : corners) {
      // A small negative foot would mean the axis starts above some item's lowest corner; the
      // upper bound checks the far end the same way.
      EXPECT_GE(FootOn(axis, corner), -Tol) << i;
      EXPECT_LE(FootOn(axis, corner), Length(axis) + Tol) << i;
    }
  }
  // The axis spans exactly the 50-unit height and no more.
  EXPECT_NEAR(Length(axis), 50, 1e-3);
}

// One silhouette alone lies beside the axis: the face's own box decides for a lone
// item; two items that both miss the axis are a miss.
TEST_F(CylinderFront, ALoneItemBesideTheAxisIsAcceptedOnTheFaceBox) {
  const QELIDrawItem_var silhouette = RightSilhouette();
  // An item without a curve has no extent and takes no part in the fitting.
  const QELIDrawItem_var bare =
      view.ElementFactory()->CreateDetachedDrawEdge(nullptr, 0, "v", view.View());
  ASSERT_TRUE(bare->GetBox2D().IsEmpty());
  struct Case {
    std::vector<QELIDrawItem_var> items;
    HRESULT expected;
  } cases[] = {{{silhouette}, S_OK}, {{silhouette, silhouette}, 1}, {{bare, silhouette}, 1}};
  for (const Case& c : cases) {
    FaceWire<QELAnnWCyl2D> face(view, side);
    QELListValQELIDrawItem_var list = ListOf(c.items);
    ASSERT_EQ(face.wire.Set2DItems(&list), S_OK);
    // Preset to a known segment so that a failing call can be seen to leave it untouched: its end
    // y stays -2.
    QELAnnLine2D axis(QELAnnPoint2D(-1, -1), QELAnnPoint2D(-2, -2));
    // &c - cases is the index of the case, printed on failure.
    EXPECT_EQ(face.wire.GetAxisLine2D(axis), c.expected) << &c - cases;
    const double expectedEnd = c.expected == S_OK ? 50 : -2;
    EXPECT_NEAR(axis.GetEndPoint().AsPoint().GetY(), expectedEnd, 1e-3) << &c - cases;
  }
}

TEST_F(CylinderFront, WithoutViewOrItemsNothingIsComputed) {
  QELGenDrwTestView notGenerated(QELGenDrwTestView::Start::NotGenerated);
  // noView never gets SetView; ungenerated is given a view that was never generated.
  FaceWire<QELAnnWCyl2D> noView(view, side), ungenerated(view, side);
  ASSERT_EQ(ungenerated.wire.SetView(notGenerated.View()), S_OK);
  // A wire with no face or plane at all.
  QELAnnWCyl2D noFace;
  ASSERT_EQ(noFace.SetView(view.View()), S_OK);
  for (QELAnnWCyl2D* wire : {&noView.wire, &ungenerated.wire, &noFace}) {
    QELAnnLine2D axis(QELAnnPoint2D(1, 2), QELAnnPoint2D(3, 4));
    QELAnnCircle2D circle(QELAnnPoint2D(5, 6), QELMathVector2D(1, 0), Pi);
    EXPECT_EQ(wire->GetAxisLine2D(axis), E_FAIL);
    EXPECT_EQ(wire->GetCircle2D(circle), E_FAIL);
    // On E_FAIL both outputs keep their preset values, 1 and 5.
    EXPECT_NEAR(axis.GetStartPoint().AsPoint().GetX(), 1, Tol);
    EXPECT_NEAR(circle.GetCenter().AsPoint().GetX(), 5, Tol);
  }
  // Setters refuse what is missing.
  EXPECT_EQ(noView.wire.SetView(QELIView_var()), E_FAIL);
  EXPECT_EQ(noView.wire.SetProduct(QELIProduct_var()), E_FAIL);
  EXPECT_EQ(noView.wire.SetTransformation(nullptr), E_FAIL);
}

TEST_F(CylinderFront, AnEmptyListIsRefusedAndTheFormerOneKept) {
  FaceWire<QELAnnWCyl2D> face(view, side);
  // The second list is default-constructed and so holds nothing.
  QELListValQELIDrawItem_var silhouette = ListOf({RightSilhouette()}), empty;
  ASSERT_EQ(face.wire.Set2DItems(&silhouette), S_OK);
  // Both refusals keep the list already set, so the lone silhouette still yields an axis below.
  EXPECT_EQ(face.wire.Set2DItems(&empty), E_FAIL);
  EXPECT_EQ(face.wire.Set2DItems(nullptr), E_FAIL);
  // Still the lone silhouette (accepted on the face box), not an empty list (E_FAIL).
  QELAnnLine2D axis;
  EXPECT_EQ(face.wire.GetAxisLine2D(axis), S_OK);
  // Set2DItems does not change the list it is given.
  EXPECT_EQ(silhouette.Size(), 1);
}

// The viewing is that of the face placed in its product.
TEST_F(CylinderFront, TheViewingFollowsThePlacementOfThePart) {
  // The front view looks along y. A 90-degree turn about x carries the cylinder's z axis onto y,
  // so its circle is seen end-on; 45 degrees leaves it oblique.
  const QELMathDirection x(1, 0, 0);
  QELMathTransformation upright,
      lying = QELMathTransformation::RotationInDegrees(QELMathPoint(), x, 90),
      tilted = QELMathTransformation::RotationInDegrees(QELMathPoint(), x, 45);
  // The listing of the 3D wire follows: silhouettes and axis side-on, the circle
  // end-on, nothing oblique.
  struct Case {
    QELMathTransformation* placement;
    QELAnnViewing expected;
    // How many 3D geometries ListGeometry reports; the arrays below hold up to three.
    int listed;
  } cases[] = {{nullptr, QELAnnViewing1, 3},
               {&upright, QELAnnViewing1, 3},
               {&lying, QELAnnViewing0, 1},
               {&tilted, QELAnnViewing2, 0}};
  for (const Case& c : cases) {
    FaceWire<QELAnnWCyl2D> face(view, side);
    if (c.placement) {
      // With no SetTransformation call, the result matches the identity placement: viewing 1 with
      // three listed.
      ASSERT_EQ(face.wire.SetTransformation(c.placement), S_OK);
    }
    EXPECT_EQ(face.wire.GetOrientation(), c.expected);
    // Preset to -1 so the check proves ListGeometry writes the count.
    int count = -1, index = -1;
    double distance = -1;
    QELAnn3DGeometry geometries[3];
    QELAnnAssociativity records[3];
    face.wire.ListGeometry(count, geometries, records, index, distance);
    EXPECT_EQ(count, c.listed);
  }
}

TEST(AnnWire2D, TheHoleSeenFromAboveGivesItsCircleAndNoAxis) {
  QELAnnTestView view(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Top);
  ASSERT_TRUE(view.IsGenerated());
  // (40, 30, 20) is 10 from the point (30, 30) in x and y, which puts it on the hole's wall.
  const QELFace_var hole = view.FaceNearest(QELMathPoint(40, 30, 20));
  ASSERT_TRUE(hole);
  ASSERT_TRUE(hole->GetSurface()->IsAKindOf("QELCylinder"));
  FaceWire<QELAnnWCyl2D> face(view, hole);
  ASSERT_EQ(face.wire.SetView(view.View()), S_OK);
  // Seen from above, the hole's axis runs along the view direction: viewing 0, end-on.
  EXPECT_EQ(face.wire.GetOrientation(), QELAnnViewing0);
  QELAnnCircle2D circle;
  ASSERT_EQ(face.wire.GetCircle2D(circle), S_OK);
  EXPECT_NEAR(circle.GetCenter().AsPoint().GetX(), 30, 1e-3);
  EXPECT_NEAR(circle.GetCenter().AsPoint().GetY(), 30, 1e-3);
  EXPECT_NEAR(circle.GetRadius(), 10, 1e-3);
  EXPECT_NEAR(circle.GetAngle(), 2 * Pi, 1e-3);
  // The axis runs along the view direction: it is seen as a point.
  QELAnnLine2D axis;
  // E_INVALIDARG rather than E_FAIL: the wire is set, but its axis has no 2D extent.
  EXPECT_EQ(face.wire.GetAxisLine2D(axis), E_INVALIDARG);
}

// Arcs the generation does not make: items of the view's element factory.
class AnnWire2DArcs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(view.IsGenerated());
    // Arcs, lines and splines made here are wrapped by DetachedItem rather than produced by
    // generation.
    factory = view.CurveFactory();
    ASSERT_TRUE(factory);
    hole = view.FaceNearest(QELMathPoint(40, 30, 20));
    ASSERT_TRUE(hole);
  }
  // Angles are in radians and measured from the centre, as ExpectCircle reads them.
  QELIDrawItem_var Arc(double u, double v, double radius, double start, double end) {
    return view.DetachedItem(
        factory->CreatePCircle(QELMathPoint2D(u, v), radius, start, end, nullptr));
  }
  QELIDrawItem_var Line(double u0, double v0, double u1, double v1) {
    return view.DetachedItem(
        factory->CreatePLine(QELMathPoint2D(u0, v0), QELMathPoint2D(u1, v1), nullptr));
  }
  // Points of a curve laid through samples, as a generated spline.
  QELIDrawItem_var Spline(const std::vector<QELMathPoint2D>& points) {
    return view.DetachedItem(factory->CreatePSpline(points, nullptr));
  }

  QELAnnTestView view{QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Top};
  QELGeoFactory* factory = nullptr;
  QELFace_var hole;
};

// Each case expects centre (1, 2) and radius 4. Only start and sweep vary.
TEST_F(AnnWire2DArcs, ConcentricArcsJoinIntoOneCircleOfTheLargestRadius) {
  struct Case {
    const char* name;
    std::vector<QELIDrawItem_var> items;
    double start, sweep;
  } cases[] = {
      {"two quarters of one circle",
       {Arc(1, 2, 4, 0, Pi / 2), Arc(1, 2, 4, Pi, 3 * Pi / 2)},
       0,
       3 * Pi / 2},
      {"a smaller concentric arc adds its angles",
       {Arc(1, 2, 4, 0, Pi / 2), Arc(1, 2, 4, Pi, 3 * Pi / 2),
        Arc(1, 2, 2, 3 * Pi / 2, 7 * Pi / 4)},
       0,
       7 * Pi / 4},
      {"an arc about another centre adds nothing, a line is no circle",
       {Line(0, 0, 9, 9), Arc(1, 2, 4, Pi / 2, Pi), Arc(5, 5, 1, 0, 2 * Pi)},
       Pi / 2,
       Pi / 2},
      {"arcs about one centre turn at most once",
       {Arc(1, 2, 4, 3 * Pi / 2, 5 * Pi / 2), Arc(1, 2, 4, 0, Pi / 2)},
       0,
       2 * Pi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FaceWire<QELAnnWCyl2D> face(view, hole);
    QELListValQELIDrawItem_var list = ListOf(c.items);
    ASSERT_EQ(face.wire.Set2DItems(&list), S_OK);
    QELAnnCircle2D circle;
    ASSERT_EQ(face.wire.GetCircle2D(circle), S_OK);
    ExpectCircle(circle, 1, 2, 4, c.start, c.sweep);
  }
}

// Circles no larger than the length tolerance are points: no circle comes of them.
TEST_F(AnnWire2DArcs, ArcsOfNoSizeGiveNoCircle) {
  FaceWire<QELAnnWCyl2D> face(view, hole);
  // Radii 0.0005 and 0.001 both count as points, so neither arc yields a circle.
  QELListValQELIDrawItem_var points = ListOf({Arc(0, 0, 0.0005, 0, Pi), Arc(3, 3, 0.001, 0, Pi)});
  ASSERT_EQ(face.wire.Set2DItems(&points), S_OK);
  QELAnnCircle2D circle;
  EXPECT_EQ(face.wire.GetCircle2D(circle), E_FAIL);
}

TEST_F(AnnWire2DArcs, AFailedCircleIsComputedAgainAndAFoundOneKept) {
  // A torus wire on the hole face: circle assembly depends only on the items set, not on the
  // face's surface kind.
  FaceWire<QELAnnWTorus2D> face(view, hole);
  QELListValQELIDrawItem_var lines = ListOf({Line(0, 0, 1, 0), Line(1, 0, 1, 1)});
  QELListValQELIDrawItem_var arcs = ListOf({Arc(1, 2, 4, 0, Pi)});
  QELListValQELIDrawItem_var other = ListOf({Arc(7, 7, 3, 0, Pi / 2)});
  QELAnnCircle2D circle(QELAnnPoint2D(9, 9), QELMathVector2D(1, 0), 1);
  ASSERT_EQ(face.wire.Set2DItems(&lines), S_OK);
  // Lines give no circle, and the preset circle (9, 9), radius 1, sweep 1 is left as it was.
  EXPECT_EQ(face.wire.GetCircle2D(circle), E_FAIL);
  ExpectCircle(circle, 9, 9, 1, 0, 1);
  ASSERT_EQ(face.wire.Set2DItems(&arcs), S_OK);
  ASSERT_EQ(face.wire.GetCircle2D(circle), S_OK);
  ExpectCircle(circle, 1, 2, 4, 0, Pi);
  // Once a circle is found, setting new items does not recompute it: the arc about (7, 7) is
  // ignored.
  ASSERT_EQ(face.wire.Set2DItems(&other), S_OK);
  ASSERT_EQ(face.wire.GetCircle2D(circle), S_OK);
  ExpectCircle(circle, 1, 2, 4, 0, Pi);
}

TEST_F(AnnWire2DArcs, AGeneratedCurveIsTakenInItsCanonicalForm) {
  std::vector<QELMathPoint2D> arc, wave;
  // 21 samples from π/4 to 3π/4 (i = 20 gives π/4 + π/2) on the circle of centre (3, -1) and
  // radius 5. The wave follows sin(i/3) and fits no circle.
  for (int i = 0; i <= 20; ++i) {
    const double a = Pi / 4 + i * (Pi / 2) / 20;
    arc.emplace_back(3 + 5 * std::cos(a), -1 + 5 * std::sin(a));
    wave.emplace_back(i, std::sin(i / 3.));
  }
  QELIDrawItem_var line = Line(0, 0, 3, 4), spline = Spline(arc), curve = Spline(wave);
  // A null edge and an edge without geometry both yield nothing.
  EXPECT_FALSE(GetCanonicCurveFromDrawEdge(QELIDrawEdge_var(), 1));
  EXPECT_FALSE(GetCanonicCurveFromDrawEdge(QELIDrawEdge_var(view.DetachedItem(nullptr)), 1));
  // A line is already canonical and comes back as its own geometry object.
  EXPECT_EQ(static_cast<QELGeometry*>(GetCanonicCurveFromDrawEdge(QELIDrawEdge_var(line), 1)),
            static_cast<QELGeometry*>(line->GetGeom()));
  // A spline that fits no circle is also returned as it is.
  EXPECT_EQ(static_cast<QELGeometry*>(GetCanonicCurveFromDrawEdge(QELIDrawEdge_var(curve), 1)),
            static_cast<QELGeometry*>(curve->GetGeom()));
  // The sampled arc comes back as a circle with the sampled centre, radius and angles.
  QELPCircle_var circle(GetCanonicCurveFromDrawEdge(QELIDrawEdge_var(spline), 1));
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->GetCenter().GetX(), 3, 1e-3);
  EXPECT_NEAR(circle->GetCenter().GetY(), -1, 1e-3);
  EXPECT_NEAR(circle->GetRadius(), 5, 1e-3);
  EXPECT_NEAR(circle->GetStartAngle(), Pi / 4, 1e-3);
  EXPECT_NEAR(circle->GetEndAngle(), 3 * Pi / 4, 1e-3);
  // A wire reads such a curve as the circle it is.
  FaceWire<QELAnnWCyl2D> face(view, hole);
  QELListValQELIDrawItem_var list = ListOf({spline});
  ASSERT_EQ(face.wire.Set2DItems(&list), S_OK);
  QELAnnCircle2D found;
  ASSERT_EQ(face.wire.GetCircle2D(found), S_OK);
  EXPECT_NEAR(found.GetRadius(), 5, 1e-3);
  EXPECT_NEAR(found.GetAngle(), Pi / 2, 1e-3);
}

// A sphere has no axis and no viewing; every wire is 2D of its surface's kind.
TEST(AnnWire2D, KindsAndTheSphereWithoutAxis) {
  // The container must be released at the end, after the wires built on its face have gone out of
  // scope.
  QELGeoFactory* factory = VexoCreateRootContainer();
  std::vector<QELCell*> faces;
  // Cells of dimension 2 are faces; the sphere body has exactly one.
  factory->CreateSphereBody(QELMathPoint(), 5)->GetAllCells(faces, 2);
  ASSERT_EQ(faces.size(), 1u);
  const QELMathPlane front(QELMathPoint(), QELMathDirection(1, 0, 0), QELMathDirection(0, 0, 1));
  QELAnnAnnotable sphereFace(front, QELBaseUnknown_var(faces[0]));
  {
    QELAnnWSphere2D sphere(front, &sphereFace);
    // Viewing 3, which here stands alone with no axis line.
    EXPECT_EQ(sphere.GetOrientation(), QELAnnViewing3);
    QELAnnLine2D axis(QELAnnPoint2D(1, 2), QELAnnPoint2D(3, 4));
    // A sphere returns 1, and the axis keeps its preset start.
    EXPECT_EQ(sphere.GetAxisLine2D(axis), 1);
    EXPECT_NEAR(axis.GetStartPoint().AsPoint().GetX(), 1, Tol);
  }
  // Default-constructed wires: GetType answers without any face or plane.
  QELAnnWCone2D cone;
  QELAnnWCyl2D cylinder;
  QELAnnWTorus2D torus;
  QELAnnWSphere2D sphere;
  QELAnnWRevol2D revolution;
  struct Case {
    QELAnnWire* wire;
    QELAnnSurfType kind;
  } cases[] = {{&cone, QELAnnSurfCone},
               {&cylinder, QELAnnSurfCylinder},
               {&torus, QELAnnSurfTorus},
               {&sphere, QELAnnSurfSphere},
               {&revolution, QELAnnSurfRevolution}};
  for (const Case& c : cases) {
    // Preset to undetermined values so the check shows GetType writes both outputs.
    QELAnnType type = QELAnnTypeUndetermined;
    QELAnnSurfType kind = QELAnnSurfUndef;
    EXPECT_EQ(c.wire->GetType(type, kind), S_OK);
    EXPECT_EQ(type, QELAnnType2D);
    EXPECT_EQ(kind, c.kind);
  }
  factory->Release();
}

// A surface of revolution of no canonical kind offers its axis, one unit long, and
// nothing to extract or list.
TEST(AnnWire2D, AFreeSurfaceOfRevolutionOffersOnlyItsAxis) {
  QELGeoFactory* factory = VexoCreateRootContainer();
  // The profile stays in the xz plane at x from 2 to 4 and is revolved about the line through (1,
  // 2, 0) along z.
  QELCurve* profile = factory->CreateSpline({{2, 0, 0}, {3, 0, 1}, {2.5, 0, 2}, {4, 0, 3}});
  std::vector<QELCell*> faces;
  factory->CreateRevolutionBody(profile, QELMathPoint(1, 2, 0), QELMathDirection(0, 0, 1), 2 * Pi)
      ->GetAllCells(faces, 2);
  ASSERT_FALSE(faces.empty());
  const QELMathPlane front(QELMathPoint(), QELMathDirection(1, 0, 0), QELMathDirection(0, 0, 1));
  QELAnnAnnotable annotable(front, QELBaseUnknown_var(faces[0]));
  {
    QELAnnWRevol2D wire(front, &annotable);
    QELAnnLine axis;
    wire.GetAxisLine(axis);
    const QELMathPoint o = axis.GetStartPoint().AsPoint(), e = axis.GetEndPoint().AsPoint();
    EXPECT_NEAR(o.DistanceTo(e), 1, Tol);
    // The absolute value is used because the axis may point either way along z.
    EXPECT_NEAR(std::fabs(e.GetZ() - o.GetZ()), 1, Tol);
    EXPECT_NEAR(o.GetX(), 1, Tol);
    EXPECT_NEAR(o.GetY(), 2, Tol);
    EXPECT_EQ(wire.GetOrientation(), QELAnnViewing1);
    // Preset values show that ListGeometry leaves every output untouched for this wire.
    int count = 7, index = 8;
    double distance = 9;
    QELAnn3DGeometry geometries[3];
    QELAnnAssociativity records[3];
    wire.ListGeometry(count, geometries, records, index, distance);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(index, 8);
    EXPECT_EQ(distance, 9);
  }
  factory->Release();
}
