// The measure plane of true-length dimensions picked on the generated edges of a real
// view: the faces each edge was generated from decide it.
#include <gtest/gtest.h>

#include <cmath>

#include "QELAnnOrientation.h"
#include "QELAnnTestViews.h"
#include "QELDocument.h"
#include "QELGeoFactory.h"
#include "QELIDrawEdge.h"
#include "QELILinkableObject.h"
#include "QELMathPlane.h"
#include "QELPCurve.h"
#include "QELProductDocument.h"

namespace {

const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

bool IsPlane(const QELMathPlane& plane, const QELMathDirection& n, const QELMathPoint& p) {
  return plane.GetNormal().Cross(n).Norm() < 1e-6 && std::abs(plane.DistanceTo(p)) < 1e-6;
}

bool HasFace(QELListPtr<QELFace> faces, const QELFace_var& face) {
  for (int i = 1; i <= faces.Size(); ++i)
    if (faces[i] && face && faces[i]->IsSameShape(face)) return true;
  return false;
}

// The box with its hole seen from the front.
class RefPlaneInView : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(view.IsGenerated()); }

  // The generated edge made where the two faces nearest the points meet.
  QELBaseUnknown_var EdgeBetween(const QELMathPoint& onOne, const QELMathPoint& onOther) {
    const QELFace_var one = view.FaceNearest(onOne), other = view.FaceNearest(onOther);
    QELListValQELIDrawItem_var items = view.Items();
    for (int i = 1; i <= items.Size(); ++i) {
      QELListPtr<QELFace> faces = items[i]->GetProvFaces();
      if (faces.Size() == 2 && HasFace(faces, one) && HasFace(faces, other))
        return QELBaseUnknown_var(items[i]);
    }
    return {};
  }
  // A silhouette of the hole: an edge generated from its cylindrical face alone.
  QELBaseUnknown_var HoleSilhouette() {
    for (const QELFace_var& face : view.FacesOfKind("QELCylinder")) {
      QELListValQELIDrawItem_var items = view.ItemsOfFace(face);
      for (int i = 1; i <= items.Size(); ++i)
        if (items[i]->GetProvFaces().Size() == 1) return QELBaseUnknown_var(items[i]);
    }
    return {};
  }

  QELAnnTestView view{QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Front};
  const QELMathPoint front{50, 0, 20}, top{50, 45, 40}, left{0, 45, 20};
};

}  // namespace

TEST_F(RefPlaneInView, EdgeBetweenTwoFacesIsMeasuredInItsOwnPlane) {
  const QELBaseUnknown_var topFront = EdgeBetween(front, top);
  ASSERT_TRUE(topFront && QELIDrawEdge_var(topFront));
  QELMathPlane plane;
  ASSERT_EQ(GetRefPlane(view.Plane(), topFront, plane), S_OK);
  EXPECT_TRUE(IsPlane(plane, Z, QELMathPoint(0, 0, 40)));
}

TEST_F(RefPlaneInView, SilhouetteOfTheHoleIsMeasuredThroughItsAxis) {
  const QELBaseUnknown_var silhouette = HoleSilhouette();
  ASSERT_TRUE(silhouette);
  QELMathPlane plane;
  ASSERT_EQ(GetRefPlane(view.Plane(), silhouette, plane), S_OK);
  EXPECT_TRUE(IsPlane(plane, Y, QELMathPoint(30, 30, 0)));
}

TEST_F(RefPlaneInView, PairsOfGeneratedEdgesShareTheirPlane) {
  const QELBaseUnknown_var topFront = EdgeBetween(front, top);
  const QELBaseUnknown_var frontLeft = EdgeBetween(front, left);
  const QELBaseUnknown_var silhouette = HoleSilhouette();
  ASSERT_TRUE(topFront && frontLeft && silhouette);
  QELMathPlane plane;
  // Two edges meeting at the top left corner: the front face's plane.
  ASSERT_EQ(GetRefPlane(view.Plane(), topFront, frontLeft, plane), S_OK);
  EXPECT_TRUE(IsPlane(plane, Y, QELMathPoint(0, 0, 0)));
  // The vertical edge and the hole's axis: the diagonal plane through both.
  ASSERT_EQ(GetRefPlane(view.Plane(), frontLeft, silhouette, plane), S_OK);
  EXPECT_TRUE(IsPlane(plane, QELMathDirection(1, -1, 0), QELMathPoint(30, 30, 0)));
  // The top edge and the axis are skew: no plane, and the plane is kept.
  const QELMathPlane kept = plane;
  EXPECT_EQ(GetRefPlane(view.Plane(), topFront, silhouette, plane), E_FAIL);
  EXPECT_EQ(plane, kept);
}

// An edge whose two faces lie on one surface (a seam) has no plane of its own when the
// faces can be decoded in the part's container; without a product to find that
// container, the edges the faces share are tried.
TEST_F(RefPlaneInView, SeamOfAPartsSurfaceGivesNoPlane) {
  ASSERT_FALSE(view.FacesOfKind("QELCylinder").empty());
  QELFace_var hole = view.FacesOfKind("QELCylinder").front();
  QELPCurve* curve =
      view.CurveFactory()->CreatePLine(QELMathPoint2D(40, 0), QELMathPoint2D(40, 40), nullptr);
  const QELIDrawItem_var seam = view.DetachedItem(curve);
  ASSERT_TRUE(seam);
  QELListPtr<QELFace> faces;
  faces.Append(hole);
  faces.Append(hole);
  seam->SetProvFaces(faces);
  seam->SetBody(view.Body());
  QELMathPlane plane;
  EXPECT_EQ(GetRefPlane(view.Plane(), seam, plane), S_OK);

  QELDocument* assembly = QELProductDocument::Create();
  const QELISpecObject_var product =
      QELProductDocument::AddProduct(assembly, "Block", QELILinkableObject_var(view.PartFeature()));
  ASSERT_TRUE(product);
  seam->SetProduct(QELIProduct_var(product));
  const QELMathPlane kept = plane;
  EXPECT_EQ(GetRefPlane(view.Plane(), seam, plane), E_FAIL);
  EXPECT_EQ(plane, kept);
  seam->SetProduct(QELIProduct_var());
  assembly->Close();
  assembly->Release();
}
