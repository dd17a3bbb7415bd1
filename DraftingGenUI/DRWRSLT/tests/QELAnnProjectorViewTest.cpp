// The wires the projector makes for faces seen in a real generated view: a wire of the
// face's kind that knows the view, none for a plane.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "QELAnnLine2D.h"
#include "QELAnnOperator3D2D.h"
#include "QELAnnSelection.h"
#include "QELAnnTestViews.h"
#include "QELAnnWCyl2D.h"
#include "QELAnnWRevol2D.h"
#include "QELGeoFactory.h"

namespace {

// Projects the annotable's element with the view plane and gives the wire to a unique_ptr that
// owns it; when CreateWire2D makes no wire, the pointer stays null.
std::unique_ptr<QELAnnWire> WireInView(const QELAnnTestView& view, QELAnnAnnotable& annotable) {
  QELAnnOperator3D2D projector(view.Plane(), &annotable);
  return std::unique_ptr<QELAnnWire>(projector.CreateWire2D(view.View(), nullptr, view.Product()));
}

// Wraps a face as an automatic selection on the view plane, with no pick point.
QELAnnSelection Selection(const QELAnnTestView& view, QELCell* face) {
  return QELAnnSelection(view.Plane(), QELBaseUnknown_var(face), nullptr, QELAnnInfoAuto);
}

}  // namespace

TEST(AnnProjectorView, FacesOfRevolutionGetTheirWireInTheView) {
  QELAnnTestView view(QELAnnTestModel::Cylinder, QELAnnTestPlane::Front);
  ASSERT_TRUE(view.IsGenerated());
  ASSERT_FALSE(view.FacesOfKind("QELCylinder").empty());
  QELAnnSelection onCylinder = Selection(view, view.FacesOfKind("QELCylinder").front());
  std::unique_ptr<QELAnnWire> wire = WireInView(view, onCylinder);
  // The cast checks the kind of wire: a cylindrical face must give the cylinder wire class.
  auto* cylinder = dynamic_cast<QELAnnWCyl2D*>(wire.get());
  ASSERT_NE(cylinder, nullptr);
  // The wire was given the view: it finds the face's axis among the generated items.
  QELAnnLine2D axis;
  EXPECT_EQ(cylinder->GetAxisLine2D(axis), S_OK);

  ASSERT_FALSE(view.FacesOfKind("QELPlane").empty());
  QELAnnSelection onPlane = Selection(view, view.FacesOfKind("QELPlane").front());
  // A planar face gets no wire, so the result compares equal to null.
  EXPECT_EQ(WireInView(view, onPlane), nullptr);
}

TEST(AnnProjectorView, GeneralFaceOfRevolutionGetsAWireOnlyInAView) {
  QELAnnTestView view(QELAnnTestModel::Cylinder, QELAnnTestPlane::Front);
  QELGeoFactory* factory = VexoCreateRootContainer();
  // A spline profile in the xz plane, revolved a full turn about z, gives a general face of
  // revolution rather than a cylinder.
  QELCurve* profile = factory->CreateSpline({{2, 0, 0}, {3, 0, 1}, {2.5, 0, 2}, {4, 0, 3}});
  QELBody* skin = factory->CreateRevolutionBody(profile, QELMathPoint(), QELMathDirection(0, 0, 1),
                                                2 * std::numbers::pi);
  std::vector<QELCell*> faces;
  // Dimension 2 selects the faces of the skin body.
  skin->GetAllCells(faces, 2);
  ASSERT_FALSE(faces.empty());
  QELAnnSelection selection = Selection(view, faces.front());
  QELAnnOperator3D2D projector(view.Plane(), &selection);
  // Without a view, CreateWire makes no wire for this face, while CreateWire2D with the view does.
  EXPECT_EQ(std::unique_ptr<QELAnnWire>(projector.CreateWire()), nullptr);
  std::unique_ptr<QELAnnWire> wire = WireInView(view, selection);
  EXPECT_NE(dynamic_cast<QELAnnWRevol2D*>(wire.get()), nullptr);
  // The wire is destroyed before the factory is released, while the geometry it came from still
  // exists.
  wire.reset();
  factory->Release();
}
