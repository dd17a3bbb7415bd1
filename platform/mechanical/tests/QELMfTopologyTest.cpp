// The mechanical modeler's topology services on bodies made in code: the edges two
// faces share, and whether two faces lie on one surface.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "QELBRepDecode.h"
#include "QELCell.h"
#include "QELCurve.h"
#include "QELGeoFactory.h"
#include "QELMfTopoServices.h"
#include "QELSurface.h"

namespace {

// The factory is created with each fixture and released in its destructor, after the test body has
// run.
class MfTopology : public ::testing::Test {
 protected:
  ~MfTopology() override { factory->Release(); }

  // Box(0) spans 0 to 10 on each axis, so its top is z = 10 and its +x side is x = 10. Box(20)
  // spans x from 20 to 30.
  QELBody* Box(double x) { return factory->CreateBox(QELMathPoint(x, 0, 0), 10, 10, 10); }
  QELBody* Cylinder(const QELMathPoint& base, double radius) {
    // The base plane through base is spanned by x and y, so the cylinder stands along z with
    // height 10. A base at (50, 0, 0) puts its top at z = 10.
    return factory->CreateCylinderBody(
        QELMathPlane(base, QELMathDirection(1, 0, 0), QELMathDirection(0, 1, 0)), radius, 10);
  }
  // The planar face of body through point with the given normal (either sense).
  static QELFace* PlaneFace(QELBody* body, const QELMathPoint& point,
                            const QELMathDirection& normal) {
    // Searches the 2-cells and skips faces whose surface is not a plane.
    for (QELCell* cell : Cells(body, 2)) {
      auto* plane = dynamic_cast<QELPlane*>(static_cast<QELFace*>(cell)->GetSurface());
      if (!plane) continue;
      const QELMathPlane p = plane->GetMathPlane();
      // A zero cross product accepts either sense of the normal. The distance check then picks the
      // face through point, for example the top at z = 10 rather than the bottom at z = 0.
      if (p.GetNormal().Cross(normal).Norm() < 1e-9 && std::fabs(p.DistanceTo(point)) < 1e-9)
        return static_cast<QELFace*>(cell);
    }
    return nullptr;
  }
  static QELFace* LateralFace(QELBody* body) {
    for (QELCell* cell : Cells(body, 2))
      if (dynamic_cast<QELCylinder*>(static_cast<QELFace*>(cell)->GetSurface()))
        return static_cast<QELFace*>(cell);
    return nullptr;
  }
  static std::vector<QELCell*> Cells(QELBody* body, int dimension) {
    std::vector<QELCell*> cells;
    body->GetAllCells(cells, dimension);
    return cells;
  }
  // Returns -1 when either face fails to decode, so a decoding failure never matches an expected 0
  // or 1.
  static int SameSurface(QELFace* a, QELFace* b) {
    QELMfSurface first, second;
    if (QELBRepDecode(a, a->GetBody(), first) != S_OK ||
        QELBRepDecode(b, b->GetBody(), second) != S_OK)
      return -1;
    return first.IsSameSurface(second);
  }

  QELGeoFactory* factory = VexoCreateRootContainer();
  const QELMathDirection x{1, 0, 0}, z{0, 0, 1};
};

}  // namespace

TEST_F(MfTopology, AdjacentFacesShareTheirCommonEdgeOnly) {
  QELBody* box = Box(0);
  QELFace* top = PlaneFace(box, QELMathPoint(0, 0, 10), z);
  QELFace* side = PlaneFace(box, QELMathPoint(10, 0, 0), x);
  QELFace* bottom = PlaneFace(box, QELMathPoint(0, 0, 0), z);
  ASSERT_TRUE(top && side && bottom);

  std::vector<QELCell*> common;
  // The top (z = 10) and the +x side (x = 10) meet on the edge along y with x = 10 and z = 10.
  // Both of its ends are checked.
  ASSERT_EQ(QELMfTopoServices::GetCommonNeighbors(top, side, common), S_OK);
  ASSERT_EQ(common.size(), 1u);
  QELMathPoint start, end;
  ASSERT_EQ(static_cast<QELEdge*>(common[0])->GetExtremities(start, end), S_OK);
  for (const QELMathPoint& p : {start, end}) {
    EXPECT_NEAR(p.GetX(), 10, 1e-9);
    EXPECT_NEAR(p.GetZ(), 10, 1e-9);
  }
  // Opposite faces share no edge: the call still succeeds, with an empty result.
  EXPECT_EQ(QELMfTopoServices::GetCommonNeighbors(top, bottom, common), S_OK);
  EXPECT_TRUE(common.empty());

  // The circle where a cylinder's side meets its top.
  QELBody* cylinder = Cylinder(QELMathPoint(50, 0, 0), 5);
  ASSERT_EQ(QELMfTopoServices::GetCommonNeighbors(
                LateralFace(cylinder), PlaneFace(cylinder, QELMathPoint(50, 0, 10), z), common),
            S_OK);
  ASSERT_EQ(common.size(), 1u);
  EXPECT_NE(dynamic_cast<QELCircle*>(static_cast<QELEdge*>(common[0])->GetCurve()), nullptr);
}

TEST_F(MfTopology, CommonNeighboursRefuseNonFacesAndFacesOfTwoBodies) {
  QELBody* box = Box(0);
  QELBody* other = Box(0);
  QELFace* top = PlaneFace(box, QELMathPoint(0, 0, 10), z);
  QELCell* edge = Cells(box, 1).front();
  // The vector starts non-empty, so the checks show that failing calls clear it.
  std::vector<QELCell*> common{edge};
  EXPECT_EQ(QELMfTopoServices::GetCommonNeighbors(nullptr, top, common), E_INVALIDARG);
  EXPECT_TRUE(common.empty());
  // An edge in place of a face gives E_FAIL rather than E_INVALIDARG, and so do faces of two
  // different bodies.
  EXPECT_EQ(QELMfTopoServices::GetCommonNeighbors(top, edge, common), E_FAIL);
  EXPECT_EQ(QELMfTopoServices::GetCommonNeighbors(top, PlaneFace(other, QELMathPoint(10, 0, 0), x),
                                                  common),
            E_FAIL);
  EXPECT_TRUE(common.empty());
}

TEST_F(MfTopology, FacesOnOneSurfaceAreTheSameWhateverTheirBodyOrSense) {
  QELBody* box = Box(0);
  QELBody* farBox = Box(20);
  QELBody* cylinder = Cylinder(QELMathPoint(50, 0, 0), 5);
  struct Case {
    const char* what;
    QELFace *first, *second;
    int same;
  };
  // Each case is checked in both orders, so IsSameSurface must be symmetric. farBox's top also
  // lies at z = 10, so those coplanar faces match. Its side at x = 20 faces box's side at x = 10
  // but is another plane. The stacked cylinder, based at z = 30, keeps the same axis and radius,
  // so it shares the surface. A radius of 6 or an axis moved to x = 51 does not.
  const Case cases[] = {
      {"coplanar tops of two boxes", PlaneFace(box, QELMathPoint(0, 0, 10), z),
       PlaneFace(farBox, QELMathPoint(0, 0, 10), z), 1},
      {"top and bottom", PlaneFace(box, QELMathPoint(0, 0, 10), z),
       PlaneFace(farBox, QELMathPoint(0, 0, 0), z), 0},
      {"top and side", PlaneFace(box, QELMathPoint(0, 0, 10), z),
       PlaneFace(box, QELMathPoint(10, 0, 0), x), 0},
      {"facing sides of two boxes", PlaneFace(box, QELMathPoint(10, 0, 0), x),
       PlaneFace(farBox, QELMathPoint(20, 0, 0), x), 0},
      {"one cylinder, stacked", LateralFace(cylinder),
       LateralFace(Cylinder(QELMathPoint(50, 0, 30), 5)), 1},
      {"wider cylinder", LateralFace(cylinder), LateralFace(Cylinder(QELMathPoint(50, 0, 0), 6)),
       0},
      {"shifted axis", LateralFace(cylinder), LateralFace(Cylinder(QELMathPoint(51, 0, 0), 5)), 0},
      {"cylinder and plane", LateralFace(cylinder), PlaneFace(cylinder, QELMathPoint(50, 0, 10), z),
       0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.first && c.second) << c.what;
    EXPECT_EQ(SameSurface(c.first, c.second), c.same) << c.what;
    EXPECT_EQ(SameSurface(c.second, c.first), c.same) << c.what;
  }
}

TEST_F(MfTopology, DecodingRefusesWhatIsNotAFaceOfTheBody) {
  QELBody* box = Box(0);
  QELBody* other = Box(20);
  QELFace* top = PlaneFace(box, QELMathPoint(0, 0, 10), z);
  QELMfSurface decoded;
  // A face decoded against its own body succeeds, has a surface, and matches itself.
  ASSERT_EQ(QELBRepDecode(top, box, decoded), S_OK);
  EXPECT_NE(decoded.GetSurface(), nullptr);
  EXPECT_EQ(decoded.IsSameSurface(decoded), 1);

  QELMfSurface failed;
  EXPECT_EQ(QELBRepDecode(nullptr, box, failed), E_INVALIDARG);
  EXPECT_EQ(QELBRepDecode(top, nullptr, failed), E_INVALIDARG);
  // An edge does not decode.
  EXPECT_EQ(QELBRepDecode(Cells(box, 1).front(), box, failed), E_FAIL);
  decoded = QELMfSurface();
  ASSERT_EQ(QELBRepDecode(top, box, decoded), S_OK);
  // A face decoded against another body fails and resets the output, even though it held a surface
  // before. An empty result then matches nothing, not even another empty one.
  EXPECT_EQ(QELBRepDecode(top, other, decoded), E_FAIL);
  EXPECT_EQ(decoded.GetSurface(), nullptr);
  EXPECT_EQ(decoded.IsSameSurface(failed), 0);
}
