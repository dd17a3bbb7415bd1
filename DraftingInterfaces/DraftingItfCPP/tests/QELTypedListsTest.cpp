// The typed lists of drawn items, styles, formatable objects and style parameters.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "QELListPtrStyleParameter.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELListValQELIDrwStyle_var.h"
#include "QELListValQELIFormatable_var.h"

namespace {

// What an object hands out for one of its interfaces: a separate small object that
// answers for it (identity, queries) and keeps it alive.
class FakeTie : public QELBaseUnknown {
 public:
  // Takes a reference on the object before storing it, so the object outlives every tie made for
  // it; the destructor gives that reference back through GetImpl.
  explicit FakeTie(QELBaseUnknown* object) {
    object->AddRef();
    SetImpl(object);
  }
  ~FakeTie() override { GetImpl()->Release(); }
};

// An object answering the three listed interfaces with a new tie per request. The
// lists call only the base operations on their elements, which the ties answer.
class FakeObject : public QELBaseUnknown {
 public:
  FakeObject() { ++alive; }
  ~FakeObject() override { --alive; }
  // Each request for one of the three interfaces makes a new tie holding its own reference, so two
  // handles on one object carry different pointers; a null out or any other interface falls to the
  // base answer.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (out && (iid == IID_QELIDrawItem || iid == IID_QELIDrwStyle || iid == IID_QELIFormatable)) {
      *out = static_cast<QELBaseUnknown*>(new FakeTie(this));
      return S_OK;
    }
    return QELBaseUnknown::QueryInterface(iid, out);
  }
  using QELBaseUnknown::QueryInterface;
  // Counts FakeObjects not yet destroyed; TearDown expects 0 once the test drops its own
  // references, so a reference a list kept or released too often shows there.
  static int alive;
};
int FakeObject::alive = 0;

template <class Handle>
Handle HandleOn(QELBaseUnknown* object) {
  return Handle(object);
}

class TypedListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each object starts with the one reference the test holds; TearDown releases it.
    for (int i = 0; i < 4; ++i) objects.push_back(new FakeObject);
  }
  void TearDown() override {
    for (FakeObject* o : objects) o->Release();
    EXPECT_EQ(FakeObject::alive, 0) << "a list kept or lost a reference";
  }
  // The handle is built through the interface query, so each call wraps a fresh tie of object i.
  QELIDrawItem_var Item(int i) { return QELIDrawItem_var(static_cast<QELBaseUnknown*>(objects[i])); }
  std::vector<FakeObject*> objects;
};

TEST_F(TypedListTest, DrawItemListGrowsByDoubling) {
  QELListValQELIDrawItem_var list;
  std::vector<int> capacities;
  // Capacity doubles only when full: 1, 2, 4, 4 (fourth fits), 8; positions count from 1, so
  // list[5] is the fifth append, i % 4 = 0, objects[0].
  for (int i = 0; i < 5; ++i) {
    list.Append(Item(i % 4));
    capacities.push_back(list.Capacity());
  }
  EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 4, 8}));
  EXPECT_EQ(list.Size(), 5);
  EXPECT_TRUE(list[5]->IsEqual(objects[0]));

  // A requested capacity of 0 still yields 1, while 6 is used as given.
  EXPECT_EQ(QELListValQELIDrawItem_var(0).Capacity(), 1);
  EXPECT_EQ(QELListValQELIDrawItem_var(6, 99).Capacity(), 6);
  // Max only grows the capacity, so Max(3) leaves 20.
  list.Max(20);
  EXPECT_EQ(list.Capacity(), 20);
  list.Max(3);
  EXPECT_EQ(list.Capacity(), 20);
  EXPECT_TRUE(list[2]->IsEqual(objects[1]));
  // A copy's capacity is the source's size, 5, not its capacity of 20.
  QELListValQELIDrawItem_var copy(list);
  EXPECT_EQ(copy.Capacity(), 5);
  EXPECT_TRUE(copy[4]->IsEqual(objects[3]));
}

TEST_F(TypedListTest, DrawItemListRemoveAllModes) {
  struct Case {
    int mode;
    int capacityAfter;
  } cases[] = {{QELCollecRoot::FreeStorage, 1}, {QELCollecRoot::KeepStorage, 8}, {7, 8}};
  for (const Case& c : cases) {
    QELListValQELIDrawItem_var list;
    for (int i = 0; i < 5; ++i) list.Append(Item(i % 4));
    ASSERT_EQ(list.Capacity(), 8);
    list.RemoveAll(c.mode);
    EXPECT_EQ(list.Size(), 0) << c.mode;
    EXPECT_EQ(list.Capacity(), c.capacityAfter) << c.mode;
    // A count of 1 means only the test's reference is left, whatever the mode.
    EXPECT_EQ(objects[0]->GetRefCount(), 1u) << "elements released";
    list.Append(Item(2));  // still usable
    EXPECT_EQ(list.Size(), 1);
  }
}

TEST_F(TypedListTest, DrawItemListPositions) {
  QELListValQELIDrawItem_var list;
  list.Append(Item(0));
  // InsertAt(p) puts the element at position p, valid from 1 to Size() + 1: 1 is the front, Size()
  // + 1 the end.
  list.InsertAt(1, Item(1));   // front
  list.InsertAt(3, Item(2));   // end
  list.InsertAt(2, QELIDrawItem_var());
  // b, empty, a, c
  EXPECT_TRUE(list[1]->IsEqual(objects[1]));
  EXPECT_FALSE(list[2]);
  EXPECT_TRUE(list[3]->IsEqual(objects[0]));
  // With four elements the valid insert positions are 1 to 5 and read positions 1 to 4; each
  // failed call leaves the size at 4.
  EXPECT_THROW(list.InsertAt(0, Item(3)), std::out_of_range);
  EXPECT_THROW(list.InsertAt(6, Item(3)), std::out_of_range);
  EXPECT_THROW(list.RemovePosition(5), std::out_of_range);
  EXPECT_THROW(list[0], std::out_of_range);
  EXPECT_THROW(list[5], std::out_of_range);
  EXPECT_EQ(list.Size(), 4);

  // Locate by object, not by handle: a new tie of the same object is found.
  EXPECT_EQ(list.Locate(Item(0)), 3);
  // The second argument is the start position: from 4 only c remains, and 0 means not found.
  EXPECT_EQ(list.Locate(Item(0), 4), 0);
  EXPECT_EQ(list.Locate(Item(0), 5), 0);    // past the end
  EXPECT_EQ(list.Locate(Item(0), 100), 0);
  // An empty handle is matched by the empty element at position 2.
  EXPECT_EQ(list.Locate(QELIDrawItem_var()), 2);
  EXPECT_EQ(list.Locate(Item(3)), 0);

  // Inserting one of the list's own elements while the array grows.
  list.InsertAt(1, list[4]);
  // The array grew from 4 to 8 during the insert; the list is now c, b, empty, a, c.
  EXPECT_TRUE(list[1]->IsEqual(objects[2]));
  // RemoveValue removes the first match and answers its position, here 1; 0 when absent.
  EXPECT_EQ(list.RemoveValue(Item(2)), 1);
  EXPECT_EQ(list.RemoveValue(Item(3)), 0);
  // After the removal the list is b, empty, a, c; dropping position 2 leaves b, a, c.
  list.RemovePosition(2);
  EXPECT_EQ(list.Size(), 3);
  EXPECT_TRUE(list[2]->IsEqual(objects[0]));
}

TEST_F(TypedListTest, DrawItemListDuplicatesAreDecidedByIdentity) {
  QELListValQELIDrawItem_var list;
  QELIDrawItem_var a = Item(0);
  // Another interface of the same object: a different pointer, the same object.
  QELIDrawItem_var sameObject(static_cast<QELBaseUnknown*>(QELIFormatable_var(static_cast<QELBaseUnknown*>(objects[0]))));
  ASSERT_NE(static_cast<QELBaseUnknown*>(a), static_cast<QELBaseUnknown*>(sameObject));
  list.Append(a);
  list.Append(QELIDrawItem_var());
  list.Append(Item(1));
  list.Append(sameObject);
  list.Append(QELIDrawItem_var());
  list.Append(Item(1));
  // From a, empty, b, a', empty, b the later a' and b go, 2 in all; both empties stay, giving a,
  // empty, b, empty.
  EXPECT_EQ(list.RemoveDuplicates(), 2);
  ASSERT_EQ(list.Size(), 4);
  EXPECT_TRUE(list[1]->IsEqual(objects[0]));
  EXPECT_FALSE(list[2]);
  EXPECT_TRUE(list[3]->IsEqual(objects[1]));
  EXPECT_FALSE(list[4]);  // every empty element is kept
  QELListValQELIDrawItem_var one;
  one.Append(a);
  EXPECT_EQ(one.RemoveDuplicates(), 0);

  QELBaseUnknown** ids = nullptr;
  // Allocates an array of the requested count holding the implementation of each of the first
  // elements; the caller frees it with delete[].
  list.GetImplementationList(3, ids);
  ASSERT_NE(ids, nullptr);
  EXPECT_EQ(ids[0], objects[0]);
  EXPECT_EQ(ids[1], nullptr);
  EXPECT_EQ(ids[2], objects[1]);
  delete[] ids;
  list.GetImplementationList(5, ids);  // more than it holds: all null
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ids[i], nullptr);
  delete[] ids;
  list.GetImplementationList(0, ids);
  EXPECT_EQ(ids, nullptr);
}

TEST_F(TypedListTest, DrawItemListAssignment) {
  QELListValQELIDrawItem_var list;
  for (int i = 0; i < 3; ++i) list.Append(Item(i));
  const QELListValQELIDrawItem_var& same = list;
  // Self-assignment keeps elements and references: objects[2] counts 2, the test's and the list's.
  list = same;
  ASSERT_EQ(list.Size(), 3);
  EXPECT_TRUE(list[3]->IsEqual(objects[2]));
  EXPECT_EQ(objects[2]->GetRefCount(), 2u);

  QELListValQELIDrawItem_var small;
  small.Append(Item(3));
  // The target takes the source's size, 3, as capacity and releases its old element objects[3].
  small = list;
  EXPECT_EQ(small.Size(), 3);
  EXPECT_EQ(small.Capacity(), 3);
  EXPECT_EQ(objects[3]->GetRefCount(), 1u);
  QELListValQELIDrawItem_var big(10);
  // With room enough the capacity of 10 is kept.
  big = small;
  EXPECT_EQ(big.Capacity(), 10);
  EXPECT_TRUE(big[1]->IsEqual(objects[0]));
}

template <class List>
class OwnedHandleListTest : public TypedListTest {};

using OwnedHandleLists = ::testing::Types<QELListValQELIDrwStyle_var, QELListValQELIFormatable_var>;
TYPED_TEST_SUITE(OwnedHandleListTest, OwnedHandleLists);

TYPED_TEST(OwnedHandleListTest, CopiesComparisonsAndRemovals) {
  using Handle = std::remove_reference_t<decltype(std::declval<TypeParam&>()[1])>;
  auto on = [&](int i) { return Handle(static_cast<QELBaseUnknown*>(this->objects[i])); };
  TypeParam list(4, 0);
  list.Append(on(0));
  list.Append(on(1));
  list.Append(on(0));
  EXPECT_EQ(list.Locate(on(0)), 1);
  // Starting at 2 skips the first match and finds the third element.
  EXPECT_EQ(list.Locate(on(0), 2), 3);
  EXPECT_EQ(list.Locate(on(0), 4), 0);  // past the end
  EXPECT_EQ(list.Locate(on(3)), 0);
  EXPECT_THROW(list[4], std::out_of_range);
  EXPECT_THROW(list.RemovePosition(0), std::out_of_range);

  TypeParam copy(list);
  // Equality compares sizes, then the object at each position.
  EXPECT_TRUE(copy == list);
  EXPECT_FALSE(list != list);
  copy.RemovePosition(2);
  EXPECT_TRUE(copy != list);  // sizes differ
  copy.Append(on(1));
  EXPECT_TRUE(copy != list);  // same size, different objects at position 2
  list = list;
  EXPECT_EQ(list.Size(), 3);
  copy = list;
  EXPECT_TRUE(copy == list);

  list.Append(list);  // its own elements, once
  EXPECT_EQ(list.Size(), 6);
  // The list is a, b, a, a, b, a; the first b, at 2, is removed, leaving 5.
  EXPECT_EQ(list.RemoveValue(on(1)), 2);
  EXPECT_EQ(list.RemoveValue(on(3)), 0);
  EXPECT_EQ(list.Size(), 5);
  list.RemoveAll(QELCollecRoot::FreeStorage);
  EXPECT_EQ(list.Size(), 0);
  copy.RemoveAll(QELCollecRoot::KeepStorage);
  // With both lists emptied, only the test's reference on objects[0] remains.
  EXPECT_EQ(this->objects[0]->GetRefCount(), 1u);
}

TEST_F(TypedListTest, FormatableListInsertsAndDropsDuplicates) {
  auto on = [&](int i) { return QELIFormatable_var(static_cast<QELBaseUnknown*>(objects[i])); };
  QELListValQELIFormatable_var list;
  list.Append(on(0));
  list.InsertAt(1, on(1));
  list.InsertAt(3, on(0));
  // a; then b, a; then b, a, a; then b, b, a, a.
  list.InsertAt(2, on(1));
  EXPECT_THROW(list.InsertAt(6, on(2)), std::out_of_range);
  EXPECT_EQ(list.Size(), 4);  // b, b, a, a
  // The first of each object is kept: b, a.
  EXPECT_EQ(list.RemoveDuplicates(), 2);
  ASSERT_EQ(list.Size(), 2);
  EXPECT_TRUE(list[1]->IsEqual(objects[1]));
  EXPECT_TRUE(list[2]->IsEqual(objects[0]));
}

TEST(QELListPtrStyleParameter, HoldsPointersWithoutOwningThem) {
  StyleParameter a("DimensionInstance", "DimType", 1, 1, 1);
  StyleParameter b("DimensionInstance", "AngleSector", 1, 2, 1);
  // The list holds raw pointers and never deletes or changes what they point to.
  QELListPtrStyleParameter list(2);
  list.Append(&a);
  list.Append(&b);
  QELListPtrStyleParameter copy(list);
  EXPECT_TRUE(copy == list);
  // Appending itself copies its two elements once: a, b, a, b.
  copy.Append(copy);
  EXPECT_EQ(copy.Size(), 4);
  EXPECT_EQ(copy[3], &a);
  EXPECT_TRUE(copy != list);
  // Removes the first &b, at position 2, leaving a, a, b.
  EXPECT_EQ(copy.RemoveValue(&b), 2);
  EXPECT_EQ(copy.RemoveValue(nullptr), 0);
  // Set replaces position 1, giving b, a, b.
  copy.Set(1, &b);
  EXPECT_EQ(copy[1], &b);
  EXPECT_THROW(copy[4], std::out_of_range);
  list = list;
  EXPECT_EQ(list.Size(), 2);
  copy = list;
  EXPECT_TRUE(copy == list);
  copy.RemovePosition(1);
  copy.RemoveAll(QELCollecRoot::FreeStorage);
  EXPECT_EQ(copy.Size(), 0);
  EXPECT_EQ(a.name, QELString("DimType"));  // the records are untouched
}

}  // namespace
