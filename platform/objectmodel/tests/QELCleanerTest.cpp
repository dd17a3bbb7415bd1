// The cleaner: objects kept until the current transaction ends.
#include <gtest/gtest.h>

#include "QELBaseUnknown.h"
#include "QELCleaner.h"
#include "QELSpecTransaction.h"

namespace {

// Counts its own deaths.
class CleanerTestObject : public QELBaseUnknown {
 public:
  explicit CleanerTestObject(int& deaths) : _deaths(deaths) {}
  ~CleanerTestObject() override { ++_deaths; }

 private:
  int& _deaths;
};

}  // namespace

TEST(Cleaner, AnObjectLivesUntilTheTransactionCloses) {
  int deaths = 0;
  QELSpecTransaction transaction;
  transaction.Open();
  auto* object = new CleanerTestObject(deaths);
  ASSERT_EQ(QELCleaner::DeleteOnTransactionEnd(object), S_OK);
  object->Release();  // the maker's reference
  EXPECT_EQ(deaths, 0);
  transaction.Close();
  EXPECT_EQ(deaths, 1);
  // Taking the transaction back and making it again brings nothing back to life.
  EXPECT_EQ(transaction.Undo(), 1);
  EXPECT_EQ(transaction.Redo(), 1);
  EXPECT_EQ(deaths, 1);
}

TEST(Cleaner, AnUnclosedTransactionLetsGoAsItDies) {
  int deaths = 0;
  {
    QELSpecTransaction transaction;
    transaction.Open();
    auto* object = new CleanerTestObject(deaths);
    QELCleaner::DeleteOnTransactionEnd(object);
    object->Release();
  }
  EXPECT_EQ(deaths, 1);
}

TEST(Cleaner, WithoutATransactionNothingIsKept) {
  int deaths = 0;
  auto* object = new CleanerTestObject(deaths);
  EXPECT_EQ(QELCleaner::DeleteOnTransactionEnd(object), E_FAIL);
  EXPECT_EQ(QELCleaner::DeleteOnTransactionEnd(nullptr), E_INVALIDARG);
  object->Release();
  EXPECT_EQ(deaths, 1);
}
