// The hash table of self-hashing elements: one element per equality class, lookups by
// an equal probe, removal handing the element back, and growth keeping every element
// findable, with colliding and negative hashes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "QELHashTable.h"

namespace {

// Equal on key alone; the hash is given apart so that tests can force collisions and
// negative hashes.
struct Entry {
  int key;
  int hash;
  int Hash() const { return hash; }
  int IsEqual(const Entry& other) const { return key == other.key; }
};

std::set<int> Keys(const QELHashTable<Entry>& table) {
  std::set<int> keys;
  for (Entry* e : table) keys.insert(e->key);
  return keys;
}

}  // namespace

TEST(QELHashTableTest, InsertRefusesAnEqualElementAndAnswersTheHeldOne) {
  QELHashTable<Entry> table(4);
  Entry a{1, 7}, sameKey{1, 7}, b{2, 7};
  EXPECT_EQ(table.Insert(&a), &a);
  EXPECT_EQ(table.Insert(&sameKey), &a);
  EXPECT_EQ(table.Insert(&b), &b) << "same hash, different key: both are held";
  EXPECT_EQ(table.Insert(nullptr), nullptr);
  EXPECT_EQ(table.Count(), 2);
  EXPECT_EQ(table.Size(), 4);
  Entry probe{2, 7};
  EXPECT_EQ(table.Locate(probe), &b);
  EXPECT_EQ(table.Locate(&sameKey), &a);
  Entry absent{3, 7};
  EXPECT_EQ(table.Locate(absent), nullptr);
  EXPECT_EQ(table.Locate(static_cast<const Entry*>(nullptr)), nullptr);
}

TEST(QELHashTableTest, RemoveHandsTheHeldElementBackOnce) {
  QELHashTable<Entry> table(2);
  Entry a{1, -5}, b{2, -5}, c{3, 4};
  for (Entry* e : {&a, &b, &c}) table.Insert(e);
  Entry probe{2, -5};
  EXPECT_EQ(table.Remove(probe), &b);
  EXPECT_EQ(table.Remove(probe), nullptr);
  EXPECT_EQ(table.Count(), 2);
  EXPECT_EQ(table.Locate(a), &a) << "the other element of the slot stays";
  EXPECT_EQ(Keys(table), (std::set<int>{1, 3}));
  EXPECT_EQ(table.Insert(&probe), &probe) << "the equality class is free again";
  table.RemoveAll();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.begin(), table.end());
  EXPECT_EQ(table.Locate(a), nullptr);
}

TEST(QELHashTableTest, GrowingKeepsEveryElementFindableAndVisitedOnce) {
  // A zero initial size is taken as one slot; hashes include negatives and extremes.
  QELHashTable<Entry> table(0);
  EXPECT_EQ(table.Size(), 1);
  EXPECT_EQ(table.begin(), table.end());
  std::vector<std::unique_ptr<Entry>> entries;
  const int hashes[] = {0, -1, 2147483647, -2147483647 - 1, 8, 16};
  for (int i = 0; i < 200; ++i) {
    entries.push_back(std::make_unique<Entry>(Entry{i, hashes[i % 6] + (i % 6 == 2 ? 0 : i)}));
    ASSERT_EQ(table.Insert(entries.back().get()), entries.back().get());
  }
  EXPECT_EQ(table.Count(), 200);
  EXPECT_GT(table.Size(), 1);
  for (const auto& e : entries) {
    Entry probe = *e;
    EXPECT_EQ(table.Locate(probe), e.get()) << e->key;
  }
  std::multiset<int> visited;
  for (Entry* e : table) visited.insert(e->key);
  EXPECT_EQ(visited.size(), 200u);
  EXPECT_EQ(std::set<int>(visited.begin(), visited.end()).size(), 200u);
}
