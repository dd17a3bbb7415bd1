// Edge and surface evaluation on bodies made in code and read from STEP, and how the
// orienters see faces in a view.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>

#include "QELAnnCellOrienter.h"
#include "QELAnnEdgeEval.h"
#include "QELAnnSurfEval.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELStepFile.h"
#include "QELTrace.h"

namespace {

const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

class AnnEval : public ::testing::Test {
 protected:
  // Resets the sink before `traced` is destroyed (members die after this body), so no later trace
  // can write into a dead stream; the channel is switched off too, so a test that called Trace
  // leaves no tracing on for the next one.
  ~AnnEval() override {
    QELTrace::SetSink(nullptr);
    QELTrace::Enable("AnnEval", 0);
    factory->Release();
  }
  // Called only after a test has built its geometry and evaluators, so the expected text holds
  // just what the calls after it print.
  void Trace() {
    QELTrace::Enable("AnnEval", 1);
    QELTrace::SetSink(&traced);
  }
  // The first cell of the body of a dimension that the predicate accepts.
  template <class Predicate>
  QELCell_var Find(QELBody* body, int dimension, Predicate accept) {
    // A null body leaves the list empty and yields an empty handle, which the tests catch with
    // ASSERT_TRUE.
    std::vector<QELCell*> cells;
    if (body) body->GetAllCells(cells, dimension);
    for (QELCell* cell : cells)
      if (accept(cell)) return QELCell_var(cell);
    return QELCell_var();
  }
  // Compares the exact class name from IsA, not IsAKindOf, so a subclass of the named surface is
  // not matched.
  QELCell_var FaceOfKind(QELBody* body, const char* kind) {
    return Find(body, 2,
                [kind](QELCell* c) { return c->GetGeometry()->IsA() == std::string(kind); });
  }
  // A box 10 x 10 x 10 with a through hole of radius 2 along z at (5, 5).
  QELBody* BoxWithHole() {
    QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 10, 10, 10);
    // The pin runs from z = -1 to z = 11 and spans the box's 0..10, so the hole goes all the way
    // through and leaves whole circular edges at both ends.
    QELBody* pin = factory->CreateCylinderBody(QELMathPlane(QELMathPoint(5, 5, -1), X, Y), 2, 12);
    QELDynCreateBoolean cut(factory, QELBoolSubtraction, box, pin, nullptr);
    cut.Run();
    return cut.GetResult();
  }
  // A skin swept by a spline revolved about z.
  QELBody* RevolvedSpline() {
    // The profile lies in the xz-plane at radii 2 to 4; a full turn about z through the origin
    // closes the skin.
    QELCurve* profile = factory->CreateSpline({{2, 0, 0}, {3, 0, 1}, {2.5, 0, 2}, {4, 0, 3}});
    return factory->CreateRevolutionBody(profile, QELMathPoint(), Z, 2 * std::numbers::pi);
  }

  // Released in the destructor; every body made in a test comes from this factory.
  QELGeoFactory* factory = VexoCreateRootContainer();
  std::ostringstream traced;
};

}  // namespace

TEST_F(AnnEval, CircularEdgeOfAHoleIsACircle) {
  QELCell_var edge =
      Find(BoxWithHole(), 1, [](QELCell* c) { return c->GetGeometry()->IsAKindOf("QELCircle"); });
  ASSERT_TRUE(edge);
  QELAnnEdgeEval eval(edge);
  EXPECT_EQ(eval.GetEdgeType(), QELAnnEdgeCircle);
  QELCircle_var circle(eval.GetCanonicalGeometry());
  ASSERT_TRUE(circle);
  // Compares pointers: the canonical geometry of a circular edge is the edge's own geometry
  // object, not a new circle.
  EXPECT_EQ(static_cast<QELGeometry*>(circle), edge->GetGeometry());
  EXPECT_NEAR(circle->GetRadius(), 2, 1e-9);
  EXPECT_FALSE(eval.AsLine());
  EXPECT_TRUE(eval.AsConic());
}

TEST_F(AnnEval, SplineEdgesAreFreeCurves) {
  std::vector<QELBody*> bodies;
  std::string error;
  // On failure the reader's error text is streamed into the assertion message.
  ASSERT_EQ(QELReadSTEP(factory, QEL_TEST_DATA_DIR "/models/splinecage.stp", bodies, error), S_OK)
      << error;
  int splines = 0;
  for (QELBody* body : bodies) {
    std::vector<QELCell*> edges;
    body->GetAllCells(edges, 1);
    for (QELCell* cell : edges) {
      // Only edges whose class is exactly QELCurve; these may still be classified as lines or
      // circles, so the check that follows accepts all three kinds.
      if (std::string(cell->GetGeometry()->IsA()) != "QELCurve") continue;
      QELAnnEdgeEval eval{QELCell_var(cell)};
      QELAnnEdgeType kind = eval.GetEdgeType();
      EXPECT_TRUE(kind == QELAnnEdgeLine || kind == QELAnnEdgeCircle || kind == QELAnnEdgeCurve);
      if (kind != QELAnnEdgeCurve) continue;
      ++splines;
      EXPECT_FALSE(eval.AsLine());
      EXPECT_FALSE(eval.AsCircle());
      EXPECT_TRUE(eval.AsCurve());
      EXPECT_TRUE(eval.GetCanonicalGeometry());
    }
  }
  // At least one free curve must be found, or the checks in the loop would have run on nothing.
  EXPECT_GT(splines, 0);
  // A spline made in code is no line either.
  QELAnnEdgeEval spline(Find(RevolvedSpline(), 1, [](QELCell* c) {
    return std::string(c->GetGeometry()->IsA()) == "QELCurve";
  }));
  EXPECT_EQ(spline.GetEdgeType(), QELAnnEdgeCurve);
  EXPECT_FALSE(spline.AsLine());
  EXPECT_TRUE(spline.AsCurve());
}

TEST_F(AnnEval, UnclassifiableEdgeIsTracedAtEachClassification) {
  QELAnnEdgeEval vertex(
      Find(factory->CreateBox(QELMathPoint(), 1, 1, 1), 0, [](QELCell*) { return true; }));
  // A default-built evaluator has no cell.
  QELAnnEdgeEval empty;
  Trace();
  EXPECT_EQ(vertex.GetEdgeType(), QELAnnEdgeUndef);
  EXPECT_EQ(vertex.GetEdgeType(), QELAnnEdgeUndef);
  EXPECT_FALSE(empty.GetCanonicalGeometry());
  // Twice for the vertex; the empty evaluator's canonical geometry classifies, then
  // reports the undefined kind.
  EXPECT_EQ(
      traced.str(),
      "[AnnEval] Edge Undef\n[AnnEval] Edge Undef\n[AnnEval] Edge Undef\n[AnnEval] Edge Undef\n");
  // An undefined kind is no curve either.
  EXPECT_FALSE(vertex.AsCurve());
}

TEST_F(AnnEval, FacesAreClassifiedByTheirSurface) {
  // Base plane for the cylinder, cone and torus cases.
  QELMathPlane base(QELMathPoint(), X, Y);
  struct Case {
    const char* name;
    QELBody* body;
    const char* surface;
    QELAnnSurfType kind;
    const char* text;
  } cases[] = {
      {"box", factory->CreateBox(QELMathPoint(), 1, 2, 3), "QELPlane", QELAnnSurfPlane, "plane"},
      {"cylinder", factory->CreateCylinderBody(base, 1, 2), "QELCylinder", QELAnnSurfCylinder,
       "cylinder"},
      {"cone", factory->CreateConeBody(base, 2, 1, 3), "QELCone", QELAnnSurfCone, "cone"},
      {"sphere", factory->CreateSphereBody(QELMathPoint(), 2), "QELSphere", QELAnnSurfSphere,
       "sphere"},
      {"torus", factory->CreateTorusBody(base, 5, 1), "QELTorus", QELAnnSurfTorus, "torus"},
      {"revolved spline", RevolvedSpline(), "QELRevolutionSurface", QELAnnSurfRevolution,
       "particular revolution"},
  };
  for (const Case& c : cases) {
    QELCell_var face = FaceOfKind(c.body, c.surface);
    ASSERT_TRUE(face) << c.name;
    // The stream is cleared and tracing re-armed for each case, so each expectation holds exactly
    // the one "Surface Type" line of that face.
    traced.str("");
    Trace();
    QELAnnSurfEval eval(face);
    EXPECT_EQ(eval.GetSurfType(), c.kind) << c.name;
    EXPECT_EQ(traced.str(), std::string("[AnnEval] Surface Type: ") + c.text + "\n") << c.name;
    QELGeometry_var canonical = eval.GetCanonicalGeometry();
    // The canonical geometry need only be of the surface's kind, not its exact class.
    EXPECT_TRUE(canonical && canonical->IsAKindOf(c.surface)) << c.name;
  }
  // Cylinders are surfaces of revolution too, yet classified as cylinders.
  QELAnnSurfEval cylinder(FaceOfKind(cases[1].body, "QELCylinder"));
  EXPECT_TRUE(cylinder.AsRevolution());
  EXPECT_FALSE(cylinder.AsPlane());
  // With an empty cell the kind is undefined and there is no canonical geometry.
  QELAnnSurfEval none{QELCell_var()};
  EXPECT_EQ(none.GetSurfType(), QELAnnSurfUndef);
  EXPECT_FALSE(none.GetCanonicalGeometry());
}

TEST(AnnOrienter, BasicTestOfTwoDirections) {
  // h = √0.5 ≈ 0.7071, so (h, 0, h) is a unit vector at 45° to z.
  const double h = std::sqrt(0.5);
  struct Case {
    const char* name;
    QELMathDirection d1, d2;
    QELAnnViewing viewing;
  } cases[] = {
      {"equal", {0, 0, 1}, {0, 0, 1}, QELAnnViewing0},
      {"opposite", {0, 0, 1}, {0, 0, -1}, QELAnnViewing0},
      {"perpendicular", {0, 0, 1}, {1, 0, 0}, QELAnnViewing1},
      {"45 degrees", {0, 0, 1}, {h, 0, h}, QELAnnViewing2},
      {"dot just below 1e-4", {0, 0, 1}, {1, 0, 0.99e-4}, QELAnnViewing1},
      {"dot of exactly 1e-4", {1, 0, 0}, {1e-4, std::sqrt(1 - 1e-8), 0}, QELAnnViewing2},
  };
  // Parallel directions give Viewing0 in either sense, perpendicular ones Viewing1, others
  // Viewing2. The last two cases bracket the threshold: a dot product of 0.99e-4 still counts as
  // perpendicular, one of exactly 1e-4 (the second vector has length √(1e-8 + 1 - 1e-8) = 1) does
  // not.
  for (const Case& c : cases)
    EXPECT_EQ(QELAnnOrienter::GetOrientation(c.d1, c.d2), c.viewing) << c.name;
}

TEST_F(AnnEval, OrientersTellHowFacesAreSeen) {
  QELMathPlane base(QELMathPoint(), X, Y);
  // The top view's plane is spanned by x and y, the side view's by x and z; the oblique plane is
  // tilted 45° about x.
  QELMathPlane top(QELMathPoint(), X, Y), side(QELMathPoint(), X, Z);
  QELMathPlane oblique(QELMathPoint(), X, QELMathDirection(0, 1, 1));
  struct Case {
    const char* name;
    QELCell_var face;
    QELMathPlane view;
    QELAnnViewing viewing;
  } cases[] = {
      {"plane face-on", FaceOfKind(factory->CreateCylinderBody(base, 1, 2), "QELPlane"), top,
       QELAnnViewing1},
      {"plane edge-on", FaceOfKind(factory->CreateCylinderBody(base, 1, 2), "QELPlane"), side,
       QELAnnViewing0},
      {"cylinder end-on", FaceOfKind(factory->CreateCylinderBody(base, 1, 2), "QELCylinder"), top,
       QELAnnViewing0},
      {"cylinder side-on", FaceOfKind(factory->CreateCylinderBody(base, 1, 2), "QELCylinder"), side,
       QELAnnViewing1},
      {"cone oblique", FaceOfKind(factory->CreateConeBody(base, 2, 1, 3), "QELCone"), oblique,
       QELAnnViewing2},
      {"torus end-on", FaceOfKind(factory->CreateTorusBody(base, 5, 1), "QELTorus"), top,
       QELAnnViewing0},
      {"sphere", FaceOfKind(factory->CreateSphereBody(QELMathPoint(), 2), "QELSphere"), oblique,
       QELAnnViewing0},
      {"sphere again", FaceOfKind(factory->CreateSphereBody(QELMathPoint(), 2), "QELSphere"), side,
       QELAnnViewing0},
  };
  // The table shows the values depend on the face's kind: a plane seen face-on and a cylinder seen
  // side-on both give Viewing1, and a sphere gives Viewing0 in every view.
  for (const Case& c : cases) {
    // Create hands back an orienter that the caller owns, deleted here by unique_ptr.
    std::unique_ptr<QELAnnOrienter> orienter(QELAnnOrienter::Create(c.face, c.view));
    ASSERT_TRUE(orienter) << c.name;
    EXPECT_EQ(orienter->GetOrientation(), c.viewing) << c.name;
  }
  // Of no handled kind: no orienter; an orienter on a face of another kind: undetermined.
  EXPECT_EQ(QELAnnOrienter::Create(FaceOfKind(RevolvedSpline(), "QELRevolutionSurface"), top),
            nullptr);
  EXPECT_EQ(QELAnnOrienter::Create(QELCell_var(), top), nullptr);
  // A cylinder orienter built directly on a plane face reports Viewing3.
  QELAnnCylOrienter wrong(FaceOfKind(factory->CreateBox(QELMathPoint(), 1, 1, 1), "QELPlane"), top);
  EXPECT_EQ(wrong.GetOrientation(), QELAnnViewing3);
}
