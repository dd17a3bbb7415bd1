/*
 * Checks typed handles over interfaces. Constructing or assigning from another handle type queries
 * the object again, while copy-assigning from the same type shares the held pointer. A raw
 * interface pointer is held either with or without adopting its reference, and objects lacking the
 * interface yield empty handles. The fixture object hands out a new tie on each query, so pointer
 * comparisons show whether a query happened.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "QELIKernelTestEdge.h"
#include "QELIKernelTestItem.h"
#include "QELIKernelTestName.h"
#include "QELKernelTestObjects.h"

namespace {

// Exposes the pointer a handle holds, through the handle's conversion to QELBaseUnknown*.
QELBaseUnknown* Ptr(const QELBaseUnknown_var& handle) { return handle; }

// An object offering the item interface through a new tie per request (kind 5),
// so that every query shows in the pointer a handle holds.
class HandleTest : public ::testing::Test {
 protected:
  QELBaseUnknown_var object{new KTPlain(5), QELAdopt};
};

}  // namespace

TEST_F(HandleTest, DerivedHandleOnAnObjectOfferingOnlyTheBaseIsEmpty) {
  QELIKernelTestItem_var item(object);
  ASSERT_TRUE(item);
  QELIKernelTestEdge_var edge(item);
  // The object offers the item interface but not the edge one, so the query leaves the handle
  // empty.
  EXPECT_FALSE(edge);
  EXPECT_TRUE(edge == NULL_var);
  EXPECT_TRUE(edge == nullptr);
}

TEST_F(HandleTest, HandleFromAHandleOfAnotherInterfaceHoldsTheNewInterface) {
  QELBaseUnknown_var edgeFeature(new KTFeature("KTEdgeType"), QELAdopt);
  QELIKernelTestEdge_var edge(edgeFeature);
  QELIKernelTestItem_var item(edge);  // converts to its base handle, which re-asks
  ASSERT_TRUE(item);
  QELIKernelTestName_var name(item);
  EXPECT_FALSE(name);  // edges have no name extension
  QELBaseUnknown_var view(new KTFeature("KTView", 3), QELAdopt);
  QELIKernelTestItem_var viewItem(view);
  QELIKernelTestName_var viewName(viewItem);
  ASSERT_TRUE(viewName);
  // The name interface comes from an extension registered on KTView, so its pointer differs from
  // the item's.
  EXPECT_NE(Ptr(viewName), Ptr(viewItem));
  viewName->SetName("A");
  EXPECT_EQ(viewName->GetName(), "A");
}

TEST_F(HandleTest, RawInterfacePointerIsHeldWithoutAsking) {
  void* out = nullptr;
  ASSERT_EQ(object->QueryInterface(IID_QELIKernelTestItem, &out), S_OK);
  auto* raw = static_cast<QELIKernelTestItem*>(out);
  {
    QELIKernelTestItem_var held(raw);
    EXPECT_EQ(Ptr(held), raw);
    // Held without QELAdopt, the handle adds a reference on top of the one QueryInterface
    // returned, and gives it back when destroyed.
    EXPECT_EQ(raw->GetRefCount(), 2u);
  }
  EXPECT_EQ(raw->GetRefCount(), 1u);
  QELIKernelTestItem_var adopted(raw, QELAdopt);
  // QELAdopt takes over the existing reference, and the handle releases it at the end of the test.
  EXPECT_EQ(raw->GetRefCount(), 1u);
}

TEST_F(HandleTest, CopyReAsksAndSameInterfaceCopyAssignmentDoesNot) {
  QELIKernelTestItem_var item(object);
  QELIKernelTestItem_var copy(item);
  ASSERT_TRUE(copy);
  EXPECT_NE(Ptr(copy), Ptr(item));  // a new tie: the object was asked again
  EXPECT_TRUE(copy->IsEqual(item));
  QELIKernelTestItem_var assigned;
  assigned = item;
  EXPECT_EQ(Ptr(assigned), Ptr(item));
  // item and assigned share one tie, and each holds one reference on it.
  EXPECT_EQ(item->GetRefCount(), 2u);
  // Assignment from a handle of another type asks.
  QELIKernelTestItem_var fromBase;
  fromBase = object;
  ASSERT_TRUE(fromBase);
  EXPECT_NE(Ptr(fromBase), Ptr(item));
}

TEST_F(HandleTest, AbsentObjectsGiveEmptyHandles) {
  QELIKernelTestItem_var fromNull(static_cast<QELBaseUnknown*>(nullptr));
  EXPECT_FALSE(fromNull);
  QELIKernelTestItem_var fromEmpty(QELBaseUnknown_var{});
  EXPECT_FALSE(fromEmpty);
  QELIKernelTestItem_var item(object);
  item = QELBaseUnknown_var{};
  EXPECT_FALSE(item);
  QELIKernelTestItem_var copyOfEmpty(item);
  EXPECT_FALSE(copyOfEmpty);
  // Calling through an empty handle throws std::logic_error.
  EXPECT_THROW(item->GetNumber(), std::logic_error);
}

TEST_F(HandleTest, AssignmentReleasesWhatItHeld) {
  QELIKernelTestItem_var item(object);
  // One reference comes from the fixture handle and one is taken for item.
  EXPECT_EQ(object->GetRefCount(), 2u);
  QELBaseUnknown_var stranger(new KTFeature("NoSuchType"), QELAdopt);
  item = static_cast<QELBaseUnknown*>(stranger);  // not offered
  EXPECT_FALSE(item);
  // The failed query leaves item empty and releases its earlier reference on the object.
  EXPECT_EQ(object->GetRefCount(), 1u);
}

TEST_F(HandleTest, SelfAssignmentKeepsTheInterface) {
  QELIKernelTestItem_var item(object);
  QELIKernelTestItem_var& same = item;
  item = same;
  // Self-assignment through the base handle type queries again, yet the reference count shows item
  // still holds just one reference.
  item = static_cast<const QELBaseUnknown_var&>(same);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetNumber(), 5);
  EXPECT_EQ(object->GetRefCount(), 2u);
}

TEST_F(HandleTest, HandlesConvertToTheirBaseHandles) {
  QELBaseUnknown_var edgeFeature(new KTFeature("KTEdgeType"), QELAdopt);
  QELIKernelTestEdge_var edge(edgeFeature);
  auto takesItem = [](const QELIKernelTestItem_var& item) { return item->GetNumber(); };
  EXPECT_EQ(takesItem(edge), 7);
  QELIKernelTestEdge* raw = edge;
  EXPECT_DOUBLE_EQ(raw->GetLength(), 2.5);
}
