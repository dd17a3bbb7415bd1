// The sheet viewer records what commands show in it: 2D and 3D reps, redraws, the
// plane of the 3D preview, scrolling and the angle indicator.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "QEL2DBagRep.h"
#include "QEL3DRep.h"
#include "QELDraftingViewer.h"

// The 2D change log records only calls that changed what is shown. The second add of first and the
// second removal of it leave no entry, and RemoveRep returns 1 or 0 to tell which case happened.
TEST(DraftingViewer, Records2DAddsAndRemovesThatChangedSomething) {
  QELDraftingViewer viewer;
  QEL2DBagRep first, second;
  viewer.AddRep(&first);
  viewer.AddRep(&first);  // shown already
  viewer.AddRep(&second);
  EXPECT_EQ(viewer.RemoveRep(&first), 1);
  EXPECT_EQ(viewer.RemoveRep(&first), 0);  // no longer shown
  using C = QELRepChange;
  std::vector<C> expected{{C::Added, &first}, {C::Added, &second}, {C::Removed, &first}};
  EXPECT_EQ(viewer.Get2DChanges(), expected);
  ASSERT_EQ(viewer.GetReps().size(), 1u);
  EXPECT_EQ(viewer.GetReps()[0], &second);
  // The null add is tried only after the log was compared, so a refused call could not have shown
  // up in it.
  EXPECT_THROW(viewer.AddRep(nullptr), std::invalid_argument);
}

TEST(DraftingViewer, Main3DViewpointShowsAndRecordsAndForgetsDyingReps) {
  QELDraftingViewer viewer;
  QEL3DViewpoint* main3D = viewer.GetMain3DViewpoint();
  auto part = std::make_unique<QEL3DRep>();
  EXPECT_EQ(main3D->AddRep(part.get()), 1);
  EXPECT_EQ(main3D->AddRep(part.get()), 0);
  EXPECT_EQ(main3D->RemoveRep(part.get()), 1);
  EXPECT_EQ(main3D->RemoveRep(part.get()), 0);
  main3D->AddRep(part.get());
  // Kept as a bare address because after reset the rep is gone, and the address is only compared
  // with the log's entries.
  const void* gone = part.get();
  part.reset();  // a dying rep leaves the viewpoint
  EXPECT_TRUE(main3D->GetReps().empty());
  using C = QELRepChange;
  // The dying rep left the viewpoint without adding a Removed entry, so the log ends with the
  // third Added.
  std::vector<C> expected{{C::Added, gone}, {C::Removed, gone}, {C::Added, gone}};
  EXPECT_EQ(main3D->GetChanges(), expected);
  EXPECT_THROW(main3D->AddRep(nullptr), std::invalid_argument);
}

TEST(DraftingViewer, DyingViewpointLeavesItsRepsUsable) {
  QEL3DRep rep;
  {
    QELDraftingViewer viewer;
    viewer.GetMain3DViewpoint()->AddRep(&rep);
  }
  QELDraftingViewer other;
  // The rep outlived the first viewer, and another viewpoint reports a real add (1), so the dead
  // viewpoint kept no hold on it.
  EXPECT_EQ(other.GetMain3DViewpoint()->AddRep(&rep), 1);
}

TEST(DraftingViewer, KeepsPlaneScrollRedrawsAngleIndicatorAndCursor) {
  QELDraftingViewer viewer;
  QELMathPlane plane;
  // Returns 0 while no plane has been set.
  EXPECT_EQ(viewer.GetPlane(plane), 0);
  viewer.SetPlane(
      QELMathPlane(QELMathPoint(1, 2, 3), QELMathDirection(0, 1, 0), QELMathDirection(0, 0, 1)));
  ASSERT_EQ(viewer.GetPlane(plane), 1);
  EXPECT_DOUBLE_EQ(plane.GetOrigin().GetZ(), 3);
  // The two directions span the y–z plane, and their cross product (0,1,0)×(0,0,1) is (1,0,0), so
  // the normal's X is 1.
  EXPECT_DOUBLE_EQ(plane.GetNormal().GetX(), 1);
  EXPECT_EQ(viewer.GetPlaneChangeCount(), 1);

  viewer.Draw();
  viewer.Draw();
  EXPECT_EQ(viewer.GetDrawCount(), 2);
  viewer.AutomaticScroll(150, -20);
  EXPECT_EQ(viewer.GetScrollCount(), 1);
  EXPECT_DOUBLE_EQ(viewer.GetScrollTarget().GetY(), -20);

  EXPECT_EQ(viewer.IsFTAngleShown(), 0);
  viewer.ShowFTAngle(5);
  EXPECT_EQ(viewer.IsFTAngleShown(), 1);
  // A zero argument hides the indicator, and a nonzero one shows it.
  viewer.ShowFTAngle(0);
  EXPECT_EQ(viewer.IsFTAngleShown(), 0);
  viewer.SetCursor(3);
  EXPECT_EQ(viewer.GetCursor(), 3);
}
