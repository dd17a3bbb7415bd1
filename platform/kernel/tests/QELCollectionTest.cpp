/*
 * Checks the one-based list containers: QELListVal of strings and handles, QELListPtr of raw
 * pointers, and the QELRawColl value lists. Positions run from 1 to Size(), and Size() + 1 is also
 * accepted for insertion; any other position throws std::out_of_range and leaves the list
 * unchanged. Handle lists and platform-pointer lists compare entries by the object behind them, so
 * duplicates are found across interfaces and ties. Plain pointer lists compare addresses. A
 * fixture supplies two objects whose handles each take a fresh tie.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "QELIKernelTestItem.h"
#include "QELKernelTestObjects.h"
#include "QELListPtrQELBaseUnknown.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELListValQELUnicodeString.h"
#include "QELRawColl.h"

namespace {

// Copies a list into a vector through its iterators, so a whole list can be compared in one
// assertion.
template <class List>
std::vector<typename List::value_type> Items(const List& list) {
  return {list.begin(), list.end()};
}

// Two objects, each reached through new ties per request (kind 5), so that two
// handles on one object hold different interface pointers.
class CollectionHandleList : public ::testing::Test {
 protected:
  QELBaseUnknown_var first{new KTPlain(1), QELAdopt};
  QELBaseUnknown_var second{new KTPlain(2), QELAdopt};
};

}  // namespace

TEST(CollectionListVal, PositionsCountFromOne) {
  QELListValQELUnicodeString list;
  list.Append("b");
  list.InsertAt(1, "a");
  list.InsertAt(3, "d");  // Size() + 1 appends
  list.InsertAt(3, "c");
  ASSERT_EQ(list.Size(), 4);
  EXPECT_EQ(list[1], QELUnicodeString("a"));
  EXPECT_EQ(list[4], QELUnicodeString("d"));
  EXPECT_EQ(list.Locate("c"), 3);
  // A start position of 2 skips the only "a", so the search reports 0 for not found.
  EXPECT_EQ(list.Locate("a", 2), 0);
  EXPECT_EQ(list.Locate("x"), 0);
  list.Swap(1, 4);
  EXPECT_EQ(Items(list), (std::vector<QELUnicodeString>{"d", "b", "c", "a"}));
  // Removing position 2 takes b out of [d, b, c, a]; RemoveValue then reports position 3, where
  // "a" stood in [d, c, a].
  list.RemovePosition(2);
  EXPECT_EQ(list.RemoveValue("a"), 3);
  EXPECT_EQ(list.RemoveValue("a"), 0);
  EXPECT_EQ(Items(list), (std::vector<QELUnicodeString>{"d", "c"}));
  list.RemoveAll();
  EXPECT_EQ(list.Size(), 0);
}

TEST(CollectionListVal, PositionsOutsideTheListRaiseAndChangeNothing) {
  QELListValQELUnicodeString list;
  list.Append("only");
  EXPECT_THROW(list[0], std::out_of_range);
  EXPECT_THROW(list[2], std::out_of_range);
  EXPECT_THROW(list.InsertAt(0, "x"), std::out_of_range);
  EXPECT_THROW(list.InsertAt(3, "x"), std::out_of_range);
  EXPECT_THROW(list.RemovePosition(2), std::out_of_range);
  EXPECT_THROW(list.Swap(1, -1), std::out_of_range);
  EXPECT_EQ(Items(list), (std::vector<QELUnicodeString>{"only"}));
  QELListValQELUnicodeString empty;
  EXPECT_THROW(empty[1], std::out_of_range);
}

TEST(CollectionListVal, RemoveDuplicatesKeepsFirstOccurrencesInOrder) {
  QELListValQELUnicodeString list;
  for (const char* s : {"a", "b", "a", "c", "b", "a"}) list.Append(s);
  // Removes the second a, the second b and the third a, and returns the count 3.
  EXPECT_EQ(list.RemoveDuplicates(), 3);
  EXPECT_EQ(Items(list), (std::vector<QELUnicodeString>{"a", "b", "c"}));
}

TEST_F(CollectionHandleList, HandlesCompareByTheObjectBehindThem) {
  QELIKernelTestItem_var itemA(first), itemAagain(first), itemB(second);
  ASSERT_TRUE(itemA && itemAagain && itemB);
  // The two handles on one object hold different pointers, so the Locate calls below can only
  // match by object identity.
  ASSERT_NE(static_cast<QELIKernelTestItem*>(itemA), static_cast<QELIKernelTestItem*>(itemAagain));

  QELListValQELBaseUnknown_var list;
  list.Append(itemA);
  list.Append(NULL_var);
  list.Append(itemB);
  EXPECT_EQ(list.Locate(first), 1);       // other interface, same object
  EXPECT_EQ(list.Locate(itemAagain), 1);  // other tie, same object
  EXPECT_EQ(list.Locate(NULL_var), 2);
  EXPECT_EQ(list.Locate(second), 3);

  list.Append(itemAagain);
  list.Append(NULL_var);
  list.Append(first);
  // The list is [itemA, null, itemB, itemAagain, null, first]; the last three repeat earlier
  // entries, which leaves [itemA, null, itemB].
  EXPECT_EQ(list.RemoveDuplicates(), 3);
  ASSERT_EQ(list.Size(), 3);
  EXPECT_TRUE(list[1]->IsEqual(first));
  EXPECT_FALSE(list[2]);
  EXPECT_EQ(list.RemoveValue(second), 3);
}

TEST_F(CollectionHandleList, ListOfDerivedHandlesComparesByIdentityToo) {
  QELListVal<QELIKernelTestItem_var> items;
  items.Append(QELIKernelTestItem_var(first));
  items.Append(QELIKernelTestItem_var(second));
  items.Append(QELIKernelTestItem_var(first));
  EXPECT_EQ(items.Locate(QELIKernelTestItem_var(second)), 2);
  EXPECT_EQ(items.RemoveDuplicates(), 1);
  EXPECT_EQ(items.Size(), 2);
}

TEST_F(CollectionHandleList, ListHoldsAReferenceUntilItLetsGo) {
  QELBaseUnknown* object = first;
  ULONG before = object->GetRefCount();
  {
    QELListValQELBaseUnknown_var list;
    list.Append(first);
    list.Append(first);
    // Each Append takes its own reference, and RemovePosition and the list's destruction each give
    // one back.
    EXPECT_EQ(object->GetRefCount(), before + 2);
    list.RemovePosition(1);
    EXPECT_EQ(object->GetRefCount(), before + 1);
  }
  EXPECT_EQ(object->GetRefCount(), before);
}

TEST_F(CollectionHandleList, PointerListComparesPlatformObjectsByIdentity) {
  QELIKernelTestItem_var itemA(first), itemB(second);
  QELListPtrQELBaseUnknown list;
  list.Append(static_cast<QELIKernelTestItem*>(itemA));
  list.Append(nullptr);
  list.Append(static_cast<QELBaseUnknown*>(second));
  EXPECT_EQ(list.Locate(first), 1);
  EXPECT_EQ(list.Locate(static_cast<QELIKernelTestItem*>(itemB)), 3);
  EXPECT_EQ(list.Locate(nullptr), 2);
  list.Append(static_cast<QELBaseUnknown*>(first));
  // first repeats itemA at position 1, so four entries become three and position 4 is past the
  // end.
  EXPECT_EQ(list.RemoveDuplicates(), 1);
  EXPECT_THROW(list[4], std::out_of_range);

  int a = 1, b = 2;
  QELListPtr<int> ints;  // not platform objects: addresses decide
  ints.Append(&a);
  ints.Append(&b);
  int alsoOne = 1;
  // alsoOne holds an equal int at another address, so it is not found.
  EXPECT_EQ(ints.Locate(&alsoOne), 0);
  EXPECT_EQ(ints.Locate(&b), 2);
}

TEST(CollectionRawColl, SameOperationsForEveryValueType) {
  QELRawCollint ints;
  for (int v : {5, 7, 5, 9}) ints.Append(v);
  EXPECT_EQ(ints.Locate(5), 1);
  EXPECT_EQ(ints.Locate(5, 2), 3);
  EXPECT_EQ(ints.Locate(4), 0);
  // Trace from [5, 7, 5, 9]. Set gives [5, 8, 5, 9], and the two inserts give [1, 5, 8, 5, 9, 10].
  // RemoveValue drops only the first 5, at position 2. RemovePosition(1) leaves [8, 5, 9, 10], and
  // the swap gives [10, 5, 9, 8].
  ints.Set(2, 8);
  ints.InsertAt(1, 1);
  ints.InsertAt(6, 10);
  EXPECT_EQ(ints.RemoveValue(5), 2);
  ints.RemovePosition(1);
  ints.Swap(1, 4);
  std::vector<int> seen;
  for (int pos = 1; pos <= ints.Size(); ++pos) seen.push_back(ints[pos]);
  EXPECT_EQ(seen, (std::vector<int>{10, 5, 9, 8}));

  QELRawColldouble doubles;
  doubles.Append(0.5);
  // operator[] returns a reference, so the element can be changed in place.
  doubles[1] += 1.0;
  EXPECT_DOUBLE_EQ(doubles[1], 1.5);

  int target = 0;
  QELRawCollPV pointers;
  pointers.Append(nullptr);
  pointers.Append(&target);
  EXPECT_EQ(pointers.Locate(&target), 2);
  EXPECT_EQ(pointers[1], nullptr);
}

TEST(CollectionRawColl, BadPositionsRaiseAndRemoveAllModesEmpty) {
  QELRawCollint ints;
  ints.Append(3);
  EXPECT_THROW(ints[0], std::out_of_range);
  EXPECT_THROW(ints.Set(2, 1), std::out_of_range);
  // With one element, only positions 1 and 2 are open to insertion.
  EXPECT_THROW(ints.InsertAt(3, 1), std::out_of_range);
  EXPECT_THROW(ints.RemovePosition(-1), std::out_of_range);
  EXPECT_THROW(ints.Swap(1, 2), std::out_of_range);
  EXPECT_EQ(ints[1], 3);
  for (int mode : {0, 1}) {
    for (int v = 0; v < 100; ++v) ints.Append(v);
    ints.RemoveAll(mode);
    EXPECT_EQ(ints.Size(), 0);
    ints.Append(4);  // still usable after either mode
    EXPECT_EQ(ints[1], 4);
  }
}
