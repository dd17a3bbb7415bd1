// The body services of view generation: boxes of bodies and lists, the solid domains
// of a body (one body per domain), and the test of bodies cut at the model space.
#include <gtest/gtest.h>

#include "QELCell.h"
#include "QELDrwBodyServices.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELTopologyHandles.h"

namespace {

class DrwBodyServicesTest : public ::testing::Test {
 protected:
  // Each test gets a fresh factory, released in TearDown, which makes every body it uses.
  void SetUp() override { factory = new QELGeoFactory(); }
  void TearDown() override { factory->Release(); }
  QELGeoFactory* factory = nullptr;
};

TEST_F(DrwBodyServicesTest, BoxesOfBodiesAndLists) {
  QELBaseUnknown_var first(factory->CreateBox(QELMathPoint(0, 0, 0), 10, 20, 30));
  QELBaseUnknown_var second(factory->CreateBox(QELMathPoint(-5, 40, 0), 1, 1, 1));
  // A single body gives a box owned by the caller; this block spans 0 to 30 in z.
  std::unique_ptr<QELMathBox> box = GetBoundingBox(first);
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->GetHigh().GetZ(), 30, 1e-9);
  QELListValQELBaseUnknown_var both;
  both.Append(first);
  both.Append(QELBaseUnknown_var(factory));  // no geometry: left out
  both.Append(second);
  // Over a list the boxes are joined: low x is min(0, -5) = -5 and high y is max(20, 41) = 41.
  box = GetBoundingBox(both);
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->GetLow().GetX(), -5, 1e-9);
  EXPECT_NEAR(box->GetHigh().GetY(), 41, 1e-9);
  QELListValQELBaseUnknown_var none;
  none.Append(QELBaseUnknown_var(factory));
  // A list without any geometry and an empty handle both give null rather than an empty box.
  EXPECT_EQ(GetBoundingBox(none), nullptr);
  EXPECT_EQ(GetBoundingBox(QELBaseUnknown_var()), nullptr);
}

TEST_F(DrwBodyServicesTest, SolidDomainsOfABody) {
  QELBody* a = factory->CreateBox(QELMathPoint(0, 0, 0), 1, 1, 1);
  QELBody* b = factory->CreateBox(QELMathPoint(5, 0, 0), 1, 1, 1);
  // A body of a single domain comes back as itself.
  QELListValQELBaseUnknown_var one = GetFrFromSolid(QELBaseUnknown_var(a));
  ASSERT_EQ(one.Size(), 1);
  EXPECT_TRUE(one[1] == QELBaseUnknown_var(a));
  // Two disjoint blocks in one body: a body per block.
  QELDynCreateBoolean unite(factory, QELBoolUnion, a, b, nullptr);
  // The blocks span x 0 to 1 and 5 to 6, so their union is one body with two domains.
  ASSERT_EQ(unite.Run(), S_OK);
  QELBody* both = unite.GetResult();
  ASSERT_TRUE(both);
  ASSERT_EQ(both->GetNbDomains(), 2);
  QELListValQELBaseUnknown_var two = GetFrFromSolid(QELBaseUnknown_var(both));
  ASSERT_EQ(two.Size(), 2);
  for (const QELBaseUnknown_var& domain : two) {
    QELBody_var body(domain);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GetDimension(), 3);
    EXPECT_EQ(body->GetNbDomains(), 1);
  }
  // A skin has no solid domain.
  std::vector<QELCell*> cells;
  // Cells of dimension 2 are the block's faces; the first one is taken as a face to build the
  // shell.
  a->GetAllCells(cells, 2);
  ASSERT_FALSE(cells.empty());
  QELDynCreateShellBody shell(factory, {dynamic_cast<QELFace*>(cells[0])}, nullptr);
  ASSERT_EQ(shell.Run(), S_OK);
  ASSERT_TRUE(shell.GetResult());
  EXPECT_EQ(GetFrFromSolid(QELBaseUnknown_var(shell.GetResult())).Size(), 0);
}

TEST_F(DrwBodyServicesTest, BodiesCutAtTheModelSpaceAreInfinite) {
  const double size = factory->GetModelSize();
  QELBaseUnknown_var finite(factory->CreateBox(QELMathPoint(0, 0, 0), 10, 10, 10));
  // The block runs from -size to +size in x, so it reaches the bounds of the model space on both
  // sides.
  QELBaseUnknown_var cut(factory->CreateBox(QELMathPoint(-size, 0, 0), 2 * size, 1, 1));
  EXPECT_EQ(IsInfiniteBody(finite), 0);
  EXPECT_EQ(IsInfiniteBody(cut), 1);
  // An empty handle counts as finite.
  EXPECT_EQ(IsInfiniteBody(QELBaseUnknown_var()), 0);
}

}  // namespace
