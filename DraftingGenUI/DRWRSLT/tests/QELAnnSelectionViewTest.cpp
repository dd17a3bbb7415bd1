// Picks on real generated views: the candidate cells behind a generated edge, the 3D
// reading a pick resolves to once the dimension's representation is known, and picks
// taken as 2D elements.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "QELAnn3D2DSelection.h"
#include "QELAnnLine2D.h"
#include "QELAnnParent.h"
#include "QELAnnTestViews.h"
#include "QELDftBRepToolBox.h"
#include "QELIDrawEdge.h"
#include "QELMathTransformation.h"

namespace {

using Cells = std::vector<std::unique_ptr<QELAnnSelection>>;

QELBaseUnknown_var ElementOf(const QELAnnAnnotable& annotable) {
  QELBaseUnknown_var element;
  annotable.GetGeometry(element);
  return element;
}

bool IsCell(const QELAnnAnnotable& annotable, QELCell* cell) {
  QELBaseUnknown_var element = ElementOf(annotable);
  return element && cell && element->IsEqual(cell);
}

QELAnn3DType KindOf(const QELAnnAnnotable& annotable) {
  QELAnn3DType kind;
  annotable.Get3DType(kind);
  return kind;
}

// The view geometry as a segment, with its ends in the view.
std::unique_ptr<QELAnnLine2D> SegmentOf(const QELAnnAnnotable& annotable) {
  QELAnn2DGeometry geometry;
  annotable.Get2DGeometry(geometry, 0);
  return std::unique_ptr<QELAnnLine2D>(geometry.AsLine());
}

// The box with its hole seen from the front (x right, z up): its top edge is drawn
// where the top face, seen edge-on, meets the front face.
class PickOnBoxFront : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(view.IsGenerated());
    topEdge = view.ItemNearest(pick);
    ASSERT_TRUE(topEdge);
    top = view.FaceNearest(QELMathPoint(50, 30, 40));
    front = view.FaceNearest(QELMathPoint(50, 0, 20));
  }
  // A pick on the top edge, resolved for a representation and a wanted kind.
  QELAnn3D2DSelection Resolved(QELDrwDimRepresentation representation, QELAnn3DType wanted) {
    QELAnn3D2DSelection selection(view.Plane(), QELBaseUnknown_var(topEdge), &pick, QELAnnInfoAuto);
    EXPECT_EQ(selection.FormatReliantData(view.View(), representation, 0, wanted), S_OK);
    return selection;
  }

  QELAnnTestView view{QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Front};
  const QELMathPoint2D pick{50, 40};
  QELIDrawItem_var topEdge;
  QELFace_var top, front;
};

// The cylinder seen from the front: its silhouettes are the lines u = -15 and u = 15.
class PickOnCylinderFront : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(view.IsGenerated());
    silhouette = view.ItemNearest(pick);
    ASSERT_TRUE(silhouette);
    const std::vector<QELFace_var> sides = view.FacesOfKind("QELCylinder");
    ASSERT_EQ(sides.size(), 1u);
    side = sides[0];
  }

  QELAnnTestView view{QELAnnTestModel::Cylinder, QELAnnTestPlane::Front};
  const QELMathPoint2D pick{15, 25};
  QELIDrawItem_var silhouette;
  QELFace_var side;
};

}  // namespace

TEST_F(PickOnBoxFront, EdgeBetweenTwoFacesGivesBothFacesAndTheirCommonEdge) {
  Cells cells;
  ASSERT_EQ(QELAnn3D2DSelection::GetDrawEdgeCells(view.View(), topEdge, &pick, cells), 1);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_TRUE(IsCell(*cells[0], top) || IsCell(*cells[1], top));
  EXPECT_TRUE(IsCell(*cells[0], front) || IsCell(*cells[1], front));
  EXPECT_EQ(KindOf(*cells[2]), QELAnn3DEdge);
  EXPECT_TRUE(IsCell(*cells[2], view.EdgeNearest(QELMathPoint(50, 0, 40))));
  for (const auto& cell : cells) {
    QELMathPlane plane;
    cell->GetViewPlane(plane);
    EXPECT_TRUE(plane.IsEqual(view.Plane()));
    QELMathPoint2D picked;
    ASSERT_EQ(cell->GetPoint(&picked), 1);
    EXPECT_EQ(picked.GetY(), 40);
    EXPECT_EQ(cell->GetInfo(), QELAnnInfoAuto);
    EXPECT_FALSE(cell->GetCuttingProfile());  // not a section view
    QELMathTransformation placement;
    EXPECT_EQ(cell->GetAssemblyTransfo(placement), E_FAIL);  // a part, in no product
  }
  // Without view nothing is listed.
  Cells none;
  EXPECT_EQ(QELAnn3D2DSelection::GetDrawEdgeCells(QELIView_var(), topEdge, &pick, none), 0);
  EXPECT_TRUE(none.empty());
}

TEST_F(PickOnBoxFront, PickOnAGeneratedItemIs3DUntilResolved) {
  QELAnn3D2DSelection selection(view.Plane(), QELBaseUnknown_var(topEdge), &pick, QELAnnInfoAuto);
  QELAnnType type;
  selection.GetType(type);
  EXPECT_EQ(type, QELAnnType3D);
  EXPECT_FALSE(ElementOf(selection));
  QELIDrawItem_var item;
  selection.GetDrawItem(item);
  EXPECT_TRUE(item && item->IsEqual(topEdge));
  QELMathTransformation placement;
  EXPECT_EQ(selection.GetAssemblyTransfo(placement), E_FAIL);
  EXPECT_EQ(QELDftBRepToolBox::GetASMTransfo(topEdge, placement), E_FAIL);
  EXPECT_EQ(QELDftBRepToolBox::GetASMTransfo(nullptr, placement), E_INVALIDARG);
}

// The top face is a plane seen edge-on: an edge on it is preferred to it unless a face
// is asked for; in true length the edge wins all the same.
TEST_F(PickOnBoxFront, EdgeIsPreferredToAPlaneUnlessAFaceIsAskedForOutsideTrueLength) {
  const struct {
    QELDrwDimRepresentation representation;
    QELAnn3DType wanted;
    QELAnn3DType resolved;
  } cases[] = {{QELDrwDimReprAlong, QELAnn3DNone, QELAnn3DEdge},
               {QELDrwDimReprAlong, QELAnn3DPlane, QELAnn3DFace},
               {QELDrwDimReprTrueLength, QELAnn3DPlane, QELAnn3DEdge}};
  for (const auto& c : cases) {
    QELAnn3D2DSelection selection = Resolved(c.representation, c.wanted);
    EXPECT_EQ(KindOf(selection), c.resolved) << c.representation << " " << c.wanted;
    EXPECT_EQ(IsCell(selection, top), c.resolved == QELAnn3DFace);
    std::unique_ptr<QELAnnLine2D> segment = SegmentOf(selection);
    ASSERT_TRUE(segment);
    EXPECT_NEAR(segment->GetStartPoint().AsPoint().GetY(), 40, 1e-6);
    EXPECT_NEAR(segment->GetEndPoint().AsPoint().GetY(), 40, 1e-6);
  }
}

TEST_F(PickOnBoxFront, ForcedTo2DThePickIsTheGeneratedCurve) {
  QELAnn3D2DSelection selection(view.Plane(), QELBaseUnknown_var(topEdge), &pick, QELAnnInfoAuto);
  ASSERT_EQ(selection.FormatReliantData(view.View(), QELDrwDimReprAlong, 1, QELAnn3DNone), S_OK);
  QELAnnType type;
  selection.GetType(type);
  EXPECT_EQ(type, QELAnnType2D);
  EXPECT_EQ(KindOf(selection), QELAnn3DNone);
  EXPECT_TRUE(ElementOf(selection)->IsEqual(topEdge));
  std::unique_ptr<QELAnnLine2D> segment = SegmentOf(selection);
  ASSERT_TRUE(segment);
  EXPECT_NEAR(segment->GetStartPoint().DistanceTo(segment->GetEndPoint()), 100, 1e-6);

  // A parent of an annotation on a generated item is always its 2D curve.
  QELAnnParent parent(view.Plane(), QELBaseUnknown_var(topEdge), QELAnnAssociativity());
  parent.GetType(type);
  EXPECT_EQ(type, QELAnnType2D);
  EXPECT_TRUE(SegmentOf(parent));
}

TEST_F(PickOnCylinderFront, SilhouetteComesFromTheSideFaceOnly) {
  Cells cells;
  ASSERT_EQ(QELAnn3D2DSelection::GetDrawEdgeCells(view.View(), silhouette, &pick, cells), 1);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_TRUE(IsCell(*cells[0], side));
}

TEST_F(PickOnCylinderFront, PickOnASilhouetteResolvesToThatSilhouette) {
  QELAnn3D2DSelection selection(view.Plane(), QELBaseUnknown_var(silhouette), &pick,
                                QELAnnInfoAuto);
  ASSERT_EQ(selection.FormatReliantData(view.View(), QELDrwDimReprAlong, 0, QELAnn3DNone), S_OK);
  EXPECT_TRUE(IsCell(selection, side));
  EXPECT_EQ(KindOf(selection), QELAnn3DFace);
  QELAnnSurfType surface;
  selection.GetSurfType(surface);
  EXPECT_EQ(surface, QELAnnSurfCylinder);
  QELAnnViewing viewing;
  selection.GetOrientation(viewing);
  EXPECT_EQ(viewing, QELAnnViewing1);
  QELAnnAssociativity record;
  selection.GetAssociativity(record);
  EXPECT_EQ(record.ElementSelector, 1);  // the right silhouette
  QELAnn3DGeometry wireframe;
  selection.Get3DWFGeometry(wireframe);
  QELAnn3DType kind;
  wireframe.GetGeometryType(kind);
  EXPECT_EQ(kind, QELAnn3DLine);
  std::unique_ptr<QELAnnLine2D> segment = SegmentOf(selection);
  ASSERT_TRUE(segment);
  EXPECT_NEAR(segment->GetStartPoint().AsPoint().GetX(), 15, 1e-6);
  EXPECT_NEAR(segment->GetEndPoint().AsPoint().GetX(), 15, 1e-6);
  EXPECT_NEAR(segment->GetStartPoint().DistanceTo(segment->GetEndPoint()), 50, 1e-6);

  // Measured in a plane of its own, the element is also seen there.
  QELAnn3D2DSelection measured(view.Plane(), QELBaseUnknown_var(silhouette), &pick, QELAnnInfoAuto);
  ASSERT_EQ(measured.FormatReliantData(view.View(), QELDrwDimReprTrueLength, view.Plane(), 0,
                                       QELAnn3DNone),
            S_OK);
  QELMathPlane reference;
  ASSERT_EQ(measured.GetRefPlane(reference), S_OK);
  EXPECT_TRUE(reference.IsEqual(view.Plane()));
  QELAnn2DType measuredKind;
  measured.Get2DType(measuredKind, 1);
  EXPECT_EQ(measuredKind, QELAnn2DLine);
}
