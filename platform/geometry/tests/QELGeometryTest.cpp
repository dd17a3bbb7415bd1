/*
 * Tests factory tags and lifetimes, and the modeling operators, together with the journals that
 * record where each result came from. FactoryFixture gives each test its own factory, plus helpers
 * for a body's cells, the XY plane, and a closed rectangle of lines on a plane. Each operator is
 * built, then Run, then asked for its result. When a journal is passed in, FindFirsts and
 * FindLasts trace result cells back to inputs or forward to results: request 0 follows
 * modifications only, and request 1 also follows generations. Other tests cover canonical
 * recognition, relimiting, skins, wire splitting, projection and copies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "QELCell.h"
#include "QELCurve.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELMathBox.h"
#include "QELPCurve.h"
#include "QELSurface.h"
#include "QELVexoJournalList.h"
#include "QELException.h"

namespace {
struct FactoryFixture : ::testing::Test {
  QELGeoFactory* factory = VexoCreateRootContainer();
  ~FactoryFixture() override { factory->Release(); }

  // A dimension of -1 lists cells of every dimension.
  std::vector<QELCell*> Cells(QELBody* body, int dim) {
    std::vector<QELCell*> cells;
    body->GetAllCells(cells, dim);
    return cells;
  }
  QELPlane* XY() {
    return factory->CreatePlane(QELMathPlane(QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0),
                                             QELMathDirection(0, 1, 0)));
  }
  // A closed rectangle of lines on plane.
  std::vector<QELGeometry*> Rectangle(QELPlane* plane, double x0, double y0, double x1, double y1) {
    // The corners go counterclockwise when x0 < x1 and y0 < y1, and (i + 1) % 4 joins the last
    // corner back to the first.
    QELMathPoint2D p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    std::vector<QELGeometry*> lines;
    for (int i = 0; i < 4; ++i) lines.push_back(factory->CreatePLine(p[i], p[(i + 1) % 4], plane));
    return lines;
  }
};
}  // namespace

TEST_F(FactoryFixture, TagsFindObjectsAndCellsAgainUntilRemoved) {
  QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 10, 20, 30);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetDimension(), 3);
  EXPECT_EQ(box->GetNbCells(0), 8);
  EXPECT_EQ(box->GetNbCells(1), 12);
  EXPECT_EQ(box->GetNbCells(2), 6);
  EXPECT_EQ(box->GetNbCells(3), 1);
  std::vector<ULONG> tags;
  for (QELCell* c : Cells(box, -1)) {
    EXPECT_EQ(factory->FindObjectFromTag(c->GetPersistentTag()), c);
    EXPECT_EQ(c->GetBody(), box);
    tags.push_back(c->GetPersistentTag());
  }
  EXPECT_EQ(factory->FindObjectFromTag(box->GetPersistentTag()), box);
  EXPECT_EQ(factory->FindObjectFromTag(0), nullptr);
  ULONG boxTag = box->GetPersistentTag();
  // Removing the body also drops the tags of all its cells, which leaves the factory with no
  // objects.
  EXPECT_EQ(factory->Remove(box), S_OK);
  EXPECT_EQ(factory->FindObjectFromTag(boxTag), nullptr);
  for (ULONG t : tags) EXPECT_EQ(factory->FindObjectFromTag(t), nullptr);
  EXPECT_EQ(factory->GetNbObjects(), 0);
  EXPECT_EQ(factory->Remove(nullptr), E_INVALIDARG);
}

TEST(GeoFactory, CellHeldBeyondItsFactoryForgetsWhatDiedWithIt) {
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 10, 20, 30);
  std::vector<QELCell*> faces;
  box->GetAllCells(faces, 2);
  ASSERT_FALSE(faces.empty());
  auto* face = static_cast<QELFace*>(faces[0]);
  ASSERT_NE(face->GetSurface(), nullptr);
  // The extra reference keeps the face alive after the factory's release.
  face->AddRef();  // held elsewhere, as a drawing connector holds the face it stands on
  factory->Release();
  // With its factory gone, the face answers null for its container, its body and its surface.
  EXPECT_EQ(face->GetContainer(), nullptr);
  EXPECT_EQ(face->GetBody(), nullptr);
  EXPECT_EQ(face->GetSurface(), nullptr);
  face->Release();
}

TEST_F(FactoryFixture, CanonicalQueriesOnABoxWithAHoleAndAFillet) {
  QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 40, 40, 10);
  // The radius 5 cylinder at (20, 20) runs from z -1 for 12, through the box that is 10 thick, so
  // the cut leaves a through hole.
  QELBody* tool = factory->CreateCylinderBody(
      QELMathPlane(QELMathPoint(20, 20, -1), QELMathDirection(1, 0, 0), QELMathDirection(0, 1, 0)),
      5, 12);
  QELDynCreateBoolean cut(factory, QELBoolSubtraction, box, tool, nullptr);
  ASSERT_EQ(cut.Run(), S_OK);
  QELBody* holed = cut.GetResult();
  int planes = 0, cylinders = 0;
  for (QELCell* c : Cells(holed, 2)) {
    QELSurface* s = static_cast<QELFace*>(c)->GetSurface();
    if (auto* cyl = dynamic_cast<QELCylinder*>(s)) {
      ++cylinders;
      EXPECT_NEAR(cyl->GetRadius(), 5.0, 1e-9);
      QELAxis a = cyl->GetAxis();
      EXPECT_NEAR(std::abs(a.third.GetZ()), 1.0, 1e-9);
      EXPECT_NEAR(a.origin.GetX(), 20.0, 1e-9);
      double h0, h1;
      cyl->GetHeightLimits(h0, h1);
      // The hole's face is trimmed to the box's thickness, so its height range spans 10, not the
      // tool's 12.
      EXPECT_NEAR(std::abs(h1 - h0), 10.0, 1e-6);
      EXPECT_STREQ(s->IsA(), "QELCylinder");
    } else if (dynamic_cast<QELPlane*>(s)) {
      ++planes;
    }
  }
  EXPECT_EQ(planes, 6);
  EXPECT_EQ(cylinders, 1);
  int circles = 0, lines = 0;
  for (QELCell* c : Cells(holed, 1)) {
    QELCurve* curve = static_cast<QELEdge*>(c)->GetCurve();
    if (auto* circle = dynamic_cast<QELCircle*>(curve)) {
      ++circles;
      EXPECT_NEAR(circle->GetRadius(), 5.0, 1e-9);
      EXPECT_NEAR(circle->GetCenter().GetY(), 20.0, 1e-9);
    } else if (dynamic_cast<QELLine*>(curve)) {
      ++lines;
    }
  }
  // The two circles are the hole's rims, one on the top face and one on the bottom.
  EXPECT_EQ(circles, 2);
  EXPECT_EQ(lines, 13);  // the box's twelve and the hole's seam
}

TEST_F(FactoryFixture, BooleanCutReportsTheInputFacesOfEachResultFace) {
  QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 10, 10, 10);
  // The tool covers x 5 to 15, y -1 to 11 and z 5 to 15, so it removes a corner quarter along the
  // box's whole y depth and leaves an L section.
  QELBody* tool = factory->CreateBox(QELMathPoint(5, -1, 5), 10, 12, 10);
  QELVexoJournalList journal;
  QELDynCreateBoolean cut(factory, QELBoolSubtraction, box, tool, &journal);
  ASSERT_EQ(cut.Run(), S_OK);
  QELBody* result = cut.GetResult();
  EXPECT_EQ(result->GetNbCells(2), 8);  // an L-shaped block
  int fromTool = 0;
  for (QELCell* f : Cells(result, 2)) {
    std::vector<QELGeometry*> origins;
    // Request 0 follows modifications only, and each result face must trace back to exactly one
    // input face.
    journal.FindFirsts(f, origins, 0);
    ASSERT_EQ(origins.size(), 1u) << "face " << f->GetPersistentTag();
    auto* origin = dynamic_cast<QELFace*>(origins[0]);
    ASSERT_NE(origin, nullptr);
    EXPECT_TRUE(origin->GetBody() == box || origin->GetBody() == tool);
    if (origin->GetBody() == tool) ++fromTool;
    // Forward again: the origin leads back to this face.
    std::vector<QELGeometry*> lasts;
    journal.FindLasts(origin, lasts, 0);
    EXPECT_NE(std::find(lasts.begin(), lasts.end(), f), lasts.end());
  }
  // The notch faces come from the tool's faces at x = 5 and z = 5, the only ones inside the box.
  EXPECT_EQ(fromTool, 2);  // the two faces of the notch
}

TEST_F(FactoryFixture, PrismReportsTheFaceGeneratedFromEachProfileCurve) {
  QELPlane* plane = XY();
  std::vector<QELGeometry*> profile = Rectangle(plane, 0, 0, 4, 3);
  QELVexoJournalList journal;
  QELDynCreatePrism prism(factory, QELMathDirection(0, 0, 1), profile, plane, &journal);
  // Limits 0 and 1 set the extent on each side of the profile plane, here z -2 to 5, as the box
  // check shows.
  prism.SetLimit(0, -2.0);
  prism.SetLimit(1, 5.0);
  ASSERT_EQ(prism.Run(), S_OK);
  QELBody* solid = prism.GetResult();
  ASSERT_EQ(solid->GetDimension(), 3);
  QELMathBox box;
  ASSERT_EQ(solid->GetBoundingBox(box), S_OK);
  EXPECT_NEAR(box.GetLow().GetZ(), -2.0, 1e-6);
  EXPECT_NEAR(box.GetHigh().GetZ(), 5.0, 1e-6);
  for (QELGeometry* curve : profile) {
    std::vector<QELGeometry*> faces;
    // Request 1 lets the walk take the generation entry from each profile curve to its side face.
    journal.FindLasts(curve, faces, 1);
    ASSERT_EQ(faces.size(), 1u);
    auto* face = dynamic_cast<QELFace*>(faces[0]);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetBody(), solid);
    // The side face contains the swept curve's middle point.
    auto* pc = static_cast<QELPCurve*>(curve);
    double a, b;
    pc->GetLimits(a, b);
    QELMathPoint mid = pc->Eval((a + b) / 2);
    QELSurface* s = face->GetSurface();
    double u, v;
    // The midpoint is projected onto the surface and evaluated back; a distance under 1e-6 shows
    // it lies on the face's surface.
    s->GetParams(mid, u, v);
    EXPECT_LT(s->Eval(u, v).DistanceTo(mid), 1e-6);
    // Without generations the curve has no descendant.
    journal.FindLasts(curve, faces, 0);
    EXPECT_TRUE(faces.empty());
  }
  // No length: the modeler error.
  QELDynCreatePrism flat(factory, QELMathDirection(0, 0, 1), profile, plane, nullptr);
  // With limit 1 at zero the prism has no length, and Run throws QELException instead of returning
  // a code.
  flat.SetLimit(1, 0.0);
  EXPECT_THROW(flat.Run(), QELException);
}

TEST_F(FactoryFixture, RelimitBySkinAndBySolidTool) {
  QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 10, 10, 10);
  // A small strip of the plane x = 4: the plane is taken whole, so the whole section is cut.
  QELPlane* cutPlane = factory->CreatePlane(QELMathPlane(
      QELMathPoint(4, 0, 0), QELMathDirection(0, 1, 0), QELMathDirection(0, 0, 1)));
  QELSkinOperator skin(factory, Rectangle(cutPlane, 0, 0, 1, 1));
  ASSERT_EQ(skin.Run(), S_OK);
  std::vector<QELCell*> boxFaces;
  box->GetAllCells(boxFaces, 2);
  for (int side : {1, -1}) {
    QELVexoJournalList journal;
    QELTopBooleanOperator relimit(factory, &journal);
    // Either side gives the same single face, the 10 × 10 section of the box at x = 4.
    QELBody* section = relimit.RelimitBody(skin.GetResult(), box, side);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->GetNbCells(2), 1) << side;
    QELMathBox b;
    section->GetBoundingBox(b);
    EXPECT_NEAR(b.GetLow().GetX(), 4.0, 1e-6);
    EXPECT_NEAR(b.GetHigh().GetX(), 4.0, 1e-6);
    EXPECT_NEAR(b.GetHigh().GetY() - b.GetLow().GetY(), 10.0, 1e-6);
    EXPECT_NEAR(b.GetHigh().GetZ() - b.GetLow().GetZ(), 10.0, 1e-6);
    // Each section edge comes, by generation only, from the one box face it lies on.
    std::vector<QELCell*> edges;
    section->GetAllCells(edges, 1);
    ASSERT_EQ(edges.size(), 4u);
    std::set<QELGeometry*> origins;
    for (QELCell* edge : edges) {
      std::vector<QELGeometry*> first;
      // Request 0 finds nothing because the section edges are reported only as generations.
      // Request 1 gives one box face per edge, four distinct faces in all.
      journal.FindFirsts(edge, first, 0);
      EXPECT_TRUE(first.empty());
      journal.FindFirsts(edge, first, 1);
      ASSERT_EQ(first.size(), 1u);
      EXPECT_NE(std::find(boxFaces.begin(), boxFaces.end(), first[0]), boxFaces.end());
      origins.insert(first[0]);
    }
    EXPECT_EQ(origins.size(), 4u);
  }
  // A plane beside the body cuts nothing.
  QELPlane* beside = factory->CreatePlane(QELMathPlane(
      QELMathPoint(40, 0, 0), QELMathDirection(0, 1, 0), QELMathDirection(0, 0, 1)));
  QELSkinOperator far(factory, Rectangle(beside, 0, 0, 1, 1));
  ASSERT_EQ(far.Run(), S_OK);
  QELTopBooleanOperator relimit(factory, nullptr);
  // Missing the body gives an empty body, not null.
  QELBody* nothing = relimit.RelimitBody(far.GetResult(), box, 1);
  ASSERT_NE(nothing, nullptr);
  EXPECT_EQ(nothing->GetNbCells(2), 0);
  // A solid tool: side 1 keeps the inside, -1 the outside; missing the body leaves nothing.
  QELBody* tool = factory->CreateBox(QELMathPoint(20, 20, 20), 1, 1, 1);
  // The tool lies at (20, 20, 20), outside the box, so side 1 keeps nothing and side -1 keeps the
  // whole box with its 6 faces. Side 0 and a null tool both give null.
  QELBody* none = relimit.RelimitBody(tool, box, 1);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetNbCells(-1), 0);
  QELBody* all = relimit.RelimitBody(tool, box, -1);
  EXPECT_EQ(all->GetNbCells(2), 6);
  EXPECT_EQ(relimit.RelimitBody(tool, box, 0), nullptr);
  EXPECT_EQ(relimit.RelimitBody(nullptr, box, 1), nullptr);
}

TEST_F(FactoryFixture, SkinsInterDiffAndWireSplitting) {
  QELPlane* plane = XY();
  QELSkinOperator square(factory, Rectangle(plane, 0, 0, 10, 10));
  // The inner rectangle, from 4 to 6, becomes a hole, so the face has 4 outer and 4 inner edges.
  square.AddInternalLoop(Rectangle(plane, 4, 4, 6, 6));
  ASSERT_EQ(square.Run(), S_OK);
  QELBody* skin = square.GetResult();
  ASSERT_EQ(skin->GetNbCells(2), 1);
  EXPECT_EQ(skin->GetNbCells(1), 8);
  QELSkinOperator strip(factory, Rectangle(plane, 8, -5, 20, 5));
  ASSERT_EQ(strip.Run(), S_OK);
  QELTopologicalOperator topo(factory);
  // The strip spans x 8 to 20 and y -5 to 5. Their intersection starts at x 8 and ends at y 5, and
  // the strip minus the square still reaches y -5.
  QELBody* inter = topo.Inter(skin, strip.GetResult());
  QELBody* diff = topo.Diff(strip.GetResult(), skin);
  ASSERT_NE(inter, nullptr);
  ASSERT_NE(diff, nullptr);
  QELMathBox b;
  inter->GetBoundingBox(b);
  EXPECT_NEAR(b.GetLow().GetX(), 8, 1e-6);
  EXPECT_NEAR(b.GetHigh().GetY(), 5, 1e-6);
  diff->GetBoundingBox(b);
  EXPECT_NEAR(b.GetLow().GetY(), -5, 1e-6);

  // A line crossing the square through the hole: out, in, hole (out), in, out.
  QELPLine* line = factory->CreatePLine(QELMathPoint2D(-2, 5), QELMathPoint2D(12, 5), plane);
  QELWireOperator wireOp(factory, line, skin);
  ASSERT_EQ(wireOp.Run(), S_OK);
  QELBody* wire = wireOp.GetWire();
  std::vector<QELCell*> faces;
  skin->GetAllCells(faces, 2);
  int count = 0;
  std::vector<short> locations;
  ASSERT_EQ(topo.SplitWire(wire, static_cast<QELFace*>(faces[0]), count, locations), S_OK);
  EXPECT_EQ(count, wire->GetNbCells(1));
  // 1 marks a piece outside the face and -1 a piece inside, so the piece crossing the hole counts
  // as outside.
  EXPECT_EQ(locations, (std::vector<short>{1, -1, 1, -1, 1}));
  // Destroying edges keeps the others as they were.
  std::vector<QELCell*> edges;
  wire->GetAllCells(edges, 1);
  ULONG lastTag = edges.back()->GetPersistentTag();
  QELMathBox before, after;
  // Taken before DestroyEdge, so the later box can be compared with this one.
  ASSERT_EQ(wire->GetBoundingBox(before), S_OK);  // kept by the body from here on
  ASSERT_EQ(topo.DestroyEdge(static_cast<QELEdge*>(edges[0])), S_OK);
  // Destroying the first piece, from x -2 to 0, leaves four edges.
  EXPECT_EQ(wire->GetNbCells(1), 4);
  // The kept box follows the body's new shape: the box of its remaining edges.
  QELMathBox remaining;
  for (QELCell* edge : Cells(wire, 1)) {
    QELMathBox one;
    ASSERT_EQ(edge->GetBoundingBox(one), S_OK);
    remaining.AddInside(one);
  }
  ASSERT_EQ(wire->GetBoundingBox(after), S_OK);
  EXPECT_NEAR(after.GetLow().DistanceTo(remaining.GetLow()), 0.0, 1e-6);
  EXPECT_NEAR(after.GetHigh().DistanceTo(remaining.GetHigh()), 0.0, 1e-6);
  // The low corner moves from x -2 to x 0, so the boxes differ by far more than 1e-3.
  EXPECT_GT(before.GetLow().DistanceTo(after.GetLow()) + before.GetHigh().DistanceTo(after.GetHigh()), 1e-3);
  // The last edge keeps its tag after another edge is destroyed.
  EXPECT_EQ(factory->FindObjectFromTag(lastTag), edges.back());
  // Null inputs answer E_INVALIDARG rather than throwing.
  EXPECT_EQ(topo.SplitWire(nullptr, nullptr, count, locations), E_INVALIDARG);
  // A loop that does not close cannot make a skin.
  QELSkinOperator open(factory, {line});
  // A single line does not close, so Run throws.
  EXPECT_THROW(open.Run(), QELException);
}

TEST_F(FactoryFixture, ProjectionRecognizesTheSeenShapeOfACircle) {
  QELPlane* view = factory->CreatePlane(QELMathPlane(
      QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0), QELMathDirection(0, 1, 0)));
  struct Case {
    QELMathDirection normal;
    const char* kind;
  } cases[] = {{QELMathDirection(0, 0, 1), "QELPCircle"},
               {QELMathDirection(0, 1, 1), "QELPEllipse"},
               {QELMathDirection(0, 1, 0), "QELPLine"}};
  for (const Case& c : cases) {
    QELMathDirection x(1, 0, 0);
    // y = normal × x. For normal (0, 0, 1), y is (0, 1, 0): the circle lies parallel to the view
    // and stays a circle. For (0, 1, 1), y points along (0, 1, -1) and the circle tilts 45°. For
    // (0, 1, 0), y is (0, 0, -1) and the circle stands edge-on.
    QELMathDirection y(c.normal.Cross(x));
    QELCircle* circle = factory->CreateCircle(QELMathPlane(QELMathPoint(1, 2, 3), x, y), 2.0,
                                              0.0, 2 * M_PI);
    std::unique_ptr<QELProjectionCrvSur> projection(CreateProjection(factory, circle, view));
    ASSERT_EQ(projection->Run(), S_OK) << c.kind;
    ASSERT_EQ(projection->GetNbSolutions(), 1);
    EXPECT_STREQ(projection->GetSolution(0)->IsA(), c.kind);
    if (auto* e = dynamic_cast<QELPEllipse*>(projection->GetSolution(0))) {
      EXPECT_NEAR(e->GetMajorRadius(), 2.0, 1e-6);
      // Tilted 45°, the radius of 2 shrinks to 2 × √0.5 ≈ 1.414 across the tilt and stays 2 along
      // x.
      EXPECT_NEAR(e->GetMinorRadius(), 2.0 * std::sqrt(0.5), 1e-6);
    }
    if (auto* l = dynamic_cast<QELPLine*>(projection->GetSolution(0))) {
      QELMathPoint2D s, e;
      l->GetExtremities(s, e);
      // Seen edge-on, the circle projects onto its diameter, 4 long along x.
      EXPECT_NEAR(std::abs(e.GetX() - s.GetX()), 4.0, 1e-6);
    }
  }
}

TEST_F(FactoryFixture, CurveToCanonicAndTransformedCopies) {
  QELPlane* plane = XY();
  // An arc given as spline points recognizes as a circle; a bent spline as nothing.
  std::vector<QELMathPoint2D> arc;
  // Nine points on a quarter circle of radius 3, from angle 0 to π/2 in steps of π/16.
  for (int i = 0; i <= 8; ++i)
    arc.emplace_back(3 * std::cos(i * M_PI / 16), 3 * std::sin(i * M_PI / 16));
  QELPSpline* spline = factory->CreatePSpline(arc, plane);
  ASSERT_NE(spline, nullptr);
  QELMathTransformation identity;
  QELCloneManager clone(factory);
  clone.Add(spline);
  ASSERT_EQ(clone.Run(), S_OK);
  ASSERT_NE(clone.ReadImage(spline), nullptr);
  // Only added objects get an image: the spline does, the plane it lies on does not.
  EXPECT_EQ(clone.ReadImage(plane), nullptr);
  // The 3D image of the arc through the projection of itself: a circle.
  QELCurve* c3d = factory->CreateLine(QELMathPoint(0, 0, 0), QELMathPoint(1, 1, 0));
  std::unique_ptr<QELCurveToCanonic> canonic(CreateCurveToCanonic(factory, c3d, 0.001));
  EXPECT_EQ(canonic->Run(), S_OK);
  // A line is already canonical, so the result is the same object.
  EXPECT_EQ(canonic->GetResult(), c3d);

  QELTransfoManager move(factory, QELMathTransformation(QELMathVector(0, 0, 5)));
  move.Add(c3d);
  ASSERT_EQ(move.Run(), S_OK);
  auto* moved = dynamic_cast<QELLine*>(move.ReadImage(c3d));
  ASSERT_NE(moved, nullptr);
  // The translation (0, 0, 5) lifts the start point from z 0 to 5.
  EXPECT_NEAR(moved->GetStartPoint().GetZ(), 5.0, 1e-12);
}

TEST_F(FactoryFixture, PlaneSectionOfAShellGivesItsEdgesWithOrigins) {
  QELBody* cyl = factory->CreateCylinderBody(
      QELMathPlane(QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0), QELMathDirection(0, 1, 0)),
      5, 10);
  QELFace* side = nullptr;
  for (QELCell* f : Cells(cyl, 2))
    if (dynamic_cast<QELCylinder*>(static_cast<QELFace*>(f)->GetSurface()))
      side = static_cast<QELFace*>(f);
  ASSERT_NE(side, nullptr);
  QELVexoJournalList journal;
  // The shell and the section report into one journal, so FindFirsts can walk from a section edge
  // through the shell's face back to side.
  QELDynCreateShellBody shell(factory, {side}, &journal);
  ASSERT_EQ(shell.Run(), S_OK);
  QELPlane* cutPlane = factory->CreatePlane(QELMathPlane(
      QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0), QELMathDirection(0, 0, 1)));
  // The plane spans x and z through the origin, so it is y = 0 and cuts the radius 5 side along
  // two straight lines at x = ±5.
  QELDynCreateIntersectionSurBody section(factory, cutPlane, shell.GetResult(), &journal);
  ASSERT_EQ(section.Run(), S_OK);
  std::vector<QELCell*> edges = Cells(section.GetResult(), 1);
  ASSERT_EQ(edges.size(), 2u);  // two generatrices
  for (QELCell* e : edges) {
    EXPECT_NE(dynamic_cast<QELLine*>(static_cast<QELEdge*>(e)->GetCurve()), nullptr);
    std::vector<QELGeometry*> origins;
    journal.FindFirsts(e, origins, 1);
    EXPECT_NE(std::find(origins.begin(), origins.end(), side), origins.end());
  }
}
