// Kinds of curves and surfaces (conics, surfaces of revolution), the handles that
// keep one kind, a cell's geometry, underlying surfaces, and the bodies and points a
// factory makes in code.
#include <gtest/gtest.h>

#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "QELGeoFactory.h"
#include "QELGeometryHandles.h"
#include "QELOccBridge.h"
#include "QELPoint.h"

namespace {

// Unit world axes, used below for base, the XY plane through the origin.
const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
constexpr double kPi = std::numbers::pi;

class GeometryKinds : public ::testing::Test {
 protected:
  ~GeometryKinds() override { factory->Release(); }
  // The surface classes of a body's faces, in exploration order.
  std::vector<std::string> FaceKinds(QELBody* body) {
    std::vector<QELCell*> faces;
    if (body) body->GetAllCells(faces, 2);
    std::vector<std::string> kinds;
    // A face's geometry is its surface, so IsA gives the surface class name.
    for (QELCell* face : faces) kinds.push_back(face->GetGeometry()->IsA());
    return kinds;
  }
  bool Has(QELBody* body, const char* kind) {
    auto kinds = FaceKinds(body);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
  }
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELMathPlane base{QELMathPoint(), X, Y};
};

}  // namespace

TEST_F(GeometryKinds, CirclesAndEllipsesAreConicsAndHandlesKeepOnlyTheirKind) {
  QELCurve* circle = factory->CreateCircle(base, 2, 0, kPi);
  QELCurve* ellipse = factory->CreateEllipse(base, 3, 2, 0, kPi);
  QELCurve* line = factory->CreateLine(QELMathPoint(), QELMathPoint(1, 0, 0));
  // A _var tests false when the object is not of its kind: a circle is a conic and a circle but
  // not an ellipse, and a line is a curve but neither a conic nor a surface.
  EXPECT_TRUE(QELConic_var(circle));
  EXPECT_TRUE(QELConic_var(ellipse));
  EXPECT_FALSE(QELConic_var(line));
  EXPECT_TRUE(QELCircle_var(circle));
  EXPECT_FALSE(QELEllipse_var(circle));
  EXPECT_TRUE(QELCurve_var(line));
  EXPECT_FALSE(QELSurface_var(line));
  QELGeometry_var any(line);
  // Narrowing through a general handle gives back the same object, not a copy.
  EXPECT_EQ(QELLine_var(any), line);
  EXPECT_FALSE(QELGeometry_var(nullptr));
}

TEST_F(GeometryKinds, BodiesOfRevolutionMadeInCode) {
  QELBody* cone = factory->CreateConeBody(base, 2, 1, 3);
  QELBody* sphere = factory->CreateSphereBody(QELMathPoint(1, 1, 1), 2);
  QELBody* torus = factory->CreateTorusBody(base, 5, 1);
  EXPECT_TRUE(Has(cone, "QELCone"));
  EXPECT_TRUE(Has(cone, "QELPlane"));
  EXPECT_TRUE(Has(sphere, "QELSphere"));
  EXPECT_TRUE(Has(torus, "QELTorus"));
  QELCurve* profile = factory->CreateSpline({{2, 0, 0}, {3, 0, 1}, {2.5, 0, 2}, {4, 0, 3}});
  ASSERT_TRUE(profile);
  QELBody* revolved = factory->CreateRevolutionBody(profile, QELMathPoint(), Z, 2 * kPi);
  ASSERT_TRUE(Has(revolved, "QELRevolutionSurface"));
  std::vector<QELCell*> faces;
  revolved->GetAllCells(faces, 2);
  QELRevolutionSurface_var surface(faces[0]->GetGeometry());
  ASSERT_TRUE(surface);
  // Only the size of the axis's Z component is checked, so the axis may point either way along Z.
  EXPECT_NEAR(std::abs(surface->GetAxis().third.GetZ()), 1, 1e-12);
  // The canonical kinds of revolution are surfaces of revolution too.
  std::vector<QELCell*> sphereFaces;
  sphere->GetAllCells(sphereFaces, 2);
  // Sphere faces pass as revolution surfaces; a plane does not.
  EXPECT_TRUE(QELRevolutionSurface_var(sphereFaces[0]->GetGeometry()));
  EXPECT_FALSE(QELRevolutionSurface_var(factory->CreatePlane(base)));
}

TEST_F(GeometryKinds, RefusedBodiesAndCurvesGiveNothing) {
  // Each argument set the factory refuses answers null rather than a body. These include a torus
  // given (1, 2) where (5, 1) is accepted, a single spline point or two equal ones, a null
  // profile, and a zero angle.
  EXPECT_EQ(factory->CreateConeBody(base, 1, 1, 3), nullptr);
  EXPECT_EQ(factory->CreateConeBody(base, 1, 0, 0), nullptr);
  EXPECT_EQ(factory->CreateSphereBody(QELMathPoint(), 0), nullptr);
  EXPECT_EQ(factory->CreateTorusBody(base, 1, 2), nullptr);
  EXPECT_EQ(factory->CreateSpline({{1, 1, 1}}), nullptr);
  EXPECT_EQ(factory->CreateSpline({{1, 1, 1}, {1, 1, 1}}), nullptr);
  EXPECT_EQ(factory->CreateRevolutionBody(nullptr, QELMathPoint(), Z, kPi), nullptr);
  QELCurve* line = factory->CreateLine(QELMathPoint(1, 0, 0), QELMathPoint(1, 0, 1));
  EXPECT_EQ(factory->CreateRevolutionBody(line, QELMathPoint(), Z, 0), nullptr);
  // The line stands parallel to Z at distance 1, so half a turn about Z sweeps a cylinder face.
  EXPECT_TRUE(Has(factory->CreateRevolutionBody(line, QELMathPoint(), Z, kPi), "QELCylinder"));
}

TEST_F(GeometryKinds, CellsAnswerTheGeometryTheyLieOn) {
  QELBody* cylinder = factory->CreateCylinderBody(base, 1, 2);
  for (int dimension : {0, 1, 2}) {
    std::vector<QELCell*> cells;
    cylinder->GetAllCells(cells, dimension);
    ASSERT_FALSE(cells.empty());
    for (QELCell* cell : cells) {
      // Vertices lie on no geometry, so for dimension 0 the expected value stays null.
      QELGeometry* expected = nullptr;
      if (dimension == 1) expected = static_cast<QELEdge*>(cell)->GetCurve();
      if (dimension == 2) expected = static_cast<QELFace*>(cell)->GetSurface();
      EXPECT_EQ(cell->GetGeometry(), expected) << dimension;
    }
  }
}

TEST_F(GeometryKinds, UnderlyingSurfaceOfAnOffsetIsItsBasis) {
  QELSurface* plane = factory->CreatePlane(base);
  EXPECT_EQ(plane->GetUnderlyingSurface(), plane);
  Handle(Geom_Surface) offset =
      new Geom_OffsetSurface(new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.5);
  // An offset is not a canonical kind, so it comes back as a plain QELSurface. Its basis is the
  // cylinder of radius 2, not the offset surface at 2.5.
  QELSurface* surface = QELOccMakeSurface(factory, offset, 0, 2 * kPi, 0, 1);
  EXPECT_STREQ(surface->IsA(), "QELSurface");
  QELSurface* basis = surface->GetUnderlyingSurface();
  ASSERT_TRUE(QELCylinder_var(basis));
  EXPECT_NEAR(QELCylinder_var(basis)->GetRadius(), 2, 1e-12);
  EXPECT_EQ(surface->GetUnderlyingSurface(), basis);  // made once
  // The basis is made in the same factory as the offset surface.
  EXPECT_EQ(basis->GetContainer(), factory);
}

TEST_F(GeometryKinds, CartesianPointBelongsToTheFactory) {
  int before = factory->GetNbObjects();
  QELPoint* point = factory->CreateCartesianPoint(QELMathPoint(1, 2, 3));
  // Creating the point adds exactly one object, and Remove takes that one away again.
  EXPECT_EQ(factory->GetNbObjects(), before + 1);
  EXPECT_EQ(factory->FindObjectFromTag(point->GetPersistentTag()), point);
  EXPECT_TRUE(point->GetMathPoint().IsEqual(QELMathPoint(1, 2, 3), 0));
  EXPECT_EQ(factory->Remove(point), S_OK);
  EXPECT_EQ(factory->GetNbObjects(), before);
}
