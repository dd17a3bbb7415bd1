/*
 * Tests the generation request that a model container answers. It lists, in model order, the
 * bodies of the solids that are shown, each with no second object and an identity transformation.
 * It answers 1 with no entries for an empty model, and E_NOTIMPL for instances, the reserved
 * operations and symbolic representations. Each test builds its own model and takes the request
 * from that model's container.
 */
#include <gtest/gtest.h>

#include "QELCell.h"
#include "QELDftGenBodyEntry.h"
#include "QELDftGenInstanceEntry.h"
#include "QELGenDrwTestModel.h"
#include "QELIDftGenRequest.h"
#include "QELIDftGenSRThread.h"
#include "QELIUnknownList.h"
#include "QELLightPtr.h"

namespace {

QELLightPtr<QELIDftGenRequest> RequestOf(const QELIContainer_var& container) {
  return QELLightPtr<QELIDftGenRequest>(container, IID_QELIDftGenRequest);
}

TEST(QELMasterGenRequestImpl, GivesTheBodiesOfTheShownSolidsInOrder) {
  QELGenDrwTestModel model;
  // Slots are filled by expected entry position: the hidden box at 4 takes slot 3, so slots 0 to 2
  // hold the bodies in order (boxes at 0, 2, then 6).
  QELBody* bodies[4] = {};
  model.AddBox(0, 1, &bodies[0]);
  model.AddBox(2, 1, &bodies[1]);
  model.AddBox(4, 0, &bodies[3]);  // hidden: not projected
  model.AddBox(6, 1, &bodies[2]);
  QELLightPtr<QELIDftGenRequest> request = RequestOf(model.Container());
  ASSERT_TRUE(request);
  QELDftGenBodyEntry* entries = nullptr;
  int count = -1;
  // A 0 answer means bodies were found; the array it hands back belongs to the caller, who frees
  // it with delete[] below.
  ASSERT_EQ(request->GetBodies(nullptr, entries, count), 0);
  ASSERT_EQ(count, 3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(entries[i].body, nullptr);
    EXPECT_EQ(entries[i].body->GetImpl(), bodies[i]) << "entry " << i;
    EXPECT_EQ(entries[i].object2, nullptr);
    EXPECT_TRUE(entries[i].transformation.IsIdentity());
  }
  delete[] entries;
}

TEST(QELMasterGenRequestImpl, AnEmptyModelGivesNothingFound) {
  QELGenDrwTestModel model;
  QELLightPtr<QELIDftGenRequest> request = RequestOf(model.Container());
  ASSERT_TRUE(request);
  QELDftGenBodyEntry* entries = nullptr;
  int count = -1;
  // With no solid the answer is 1, count is set to zero and no array is allocated.
  EXPECT_EQ(request->GetBodies(nullptr, entries, count), 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(entries, nullptr);
}

TEST(QELMasterGenRequestImpl, OffersNoInstancesNorRepresentations) {
  QELGenDrwTestModel model;
  model.AddBox(0);
  QELLightPtr<QELIDftGenRequest> request = RequestOf(model.Container());
  ASSERT_TRUE(request);
  QELDftGenInstanceEntry* instances = nullptr;
  int count = 0;
  QELIUnknownList* list = nullptr;
  EXPECT_EQ(request->GetInstanceRequests(nullptr, instances, count), E_NOTIMPL);
  EXPECT_EQ(request->ReservedOperation2(nullptr, nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(request->ReservedOperation3(nullptr, nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(request->ReservedOperation4(), E_NOTIMPL);
  EXPECT_EQ(request->GetSymbolicReps(nullptr, nullptr, IID_QELIDftGenSRThread, list), E_NOTIMPL);
  EXPECT_EQ(instances, nullptr);
  EXPECT_EQ(list, nullptr);
}

}  // namespace
