/*
 * Checks the bag of draw items that CreateDrwBagOfItems returns. A new bag has no items, no view
 * and an empty box. It keeps each distinct non-empty item once, in the order first given. Its box
 * is the union of the items' 2D boxes, and Clear empties it. DrwBagTestItem is a draw item whose
 * only real answer is GetBox2D, which returns its box field; Item and EmptyItem wrap such items in
 * handles for the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "QELDrwBagOfItems.h"
#include "QELDrwTestDrawItemOps.h"
#include "QELIDrawItem.h"
#include "QELISpecObject.h"
#include "QELListPtr.h"
#include "QELMathBox2D.h"
#include "TIE_QELIDrawItem.h"

// A generated item that only knows its 2D box.
class DrwBagTestItem : public QELBaseUnknown, public DrwTestDrawItemOps {
  QEL_DECLARE_CLASS
 public:
  // EmptyItem leaves this default-constructed, and the bag's box does not grow for such an item.
  QELMathBox2D box;

  QELMathBox2D GetBox2D() { return box; }
};

QEL_IMPLEMENT_CLASS(DrwBagTestItem, QELBaseUnknown, Implementation, "DraftingFeatureTests")
QEL_TIE(QELIDrawItem, DrwBagTestItem, 5);

namespace {

QELIDrawItem_var Item(double x0, double y0, double x1, double y1) {
  auto* item = new DrwBagTestItem();
  item->box = QELMathBox2D(QELMathPoint2D(x0, y0), QELMathPoint2D(x1, y1));
  QELIDrawItem_var handle(item);
  // Dropping the creation reference after wrapping leaves the returned handle to keep the item
  // alive.
  item->Release();
  return handle;
}

QELIDrawItem_var EmptyItem() {
  auto* item = new DrwBagTestItem();
  QELIDrawItem_var handle(item);
  item->Release();
  return handle;
}

void ExpectBox(const QELMathBox2D& box, double x0, double y0, double x1, double y1) {
  // An ASSERT failure returns from this helper only, so the coordinates are never read off an
  // empty box while the calling test goes on.
  ASSERT_FALSE(box.IsEmpty());
  EXPECT_DOUBLE_EQ(box.GetLow().GetX(), x0);
  EXPECT_DOUBLE_EQ(box.GetLow().GetY(), y0);
  EXPECT_DOUBLE_EQ(box.GetHigh().GetX(), x1);
  EXPECT_DOUBLE_EQ(box.GetHigh().GetY(), y1);
}

}  // namespace

TEST(DrwBagOfItems, NewBagIsEmptyAndHasTheEmptyBox) {
  QELIDrwBagOfItems_var bag = CreateDrwBagOfItems();
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->GetNumberOfItems(), 0);
  EXPECT_EQ(bag->GetItems().Size(), 0);
  EXPECT_FALSE(bag->GetView());
  EXPECT_TRUE(bag->GetBox().IsEmpty());
}

TEST(DrwBagOfItems, ItemsAreKeptOnceInOrder) {
  QELIDrwBagOfItems_var bag = CreateDrwBagOfItems();
  QELIDrawItem_var a = Item(0, 0, 1, 1), b = Item(0, 0, 1, 1), c = Item(0, 0, 1, 1);
  QELListValQELIDrawItem_var given;
  for (const QELIDrawItem_var& item : {a, b, a, QELIDrawItem_var()}) given.Append(item);
  // The size of the given list, duplicates and empty handles included.
  EXPECT_EQ(bag->SetItems(given), 4);
  // Of the four entries, the second a and the empty handle drop out, leaving a and b.
  EXPECT_EQ(bag->GetNumberOfItems(), 2);

  bag->AddItem(b);
  bag->AddItem(c);
  // b is already held and the empty handle is skipped, so only c is added, giving a, b, c.
  bag->AddItem(QELIDrawItem_var());
  QELListValQELIDrawItem_var more;
  more.Append(c);
  more.Append(a);
  // As with SetItems, the count is the size of the list passed, here 2, even though c and a were
  // both held already.
  EXPECT_EQ(bag->AddItems(more), 2);
  QELListValQELIDrawItem_var items = bag->GetItems();
  ASSERT_EQ(items.Size(), 3);
  EXPECT_TRUE(items[1]->IsEqual(a));
  EXPECT_TRUE(items[2]->IsEqual(b));
  EXPECT_TRUE(items[3]->IsEqual(c));

  // SetItems starts again; handing the bag its own items back keeps them.
  EXPECT_EQ(bag->SetItems(bag->GetItems()), 3);
  EXPECT_EQ(bag->GetNumberOfItems(), 3);
  QELListValQELIDrawItem_var onlyC;
  onlyC.Append(c);
  EXPECT_EQ(bag->SetItems(onlyC), 1);
  ASSERT_EQ(bag->GetNumberOfItems(), 1);
  EXPECT_TRUE(bag->GetItems()[1]->IsEqual(c));
}

TEST(DrwBagOfItems, GetBoxIsTheUnionOfTheItemBoxes) {
  QELIDrwBagOfItems_var bag = CreateDrwBagOfItems();
  bag->AddItem(Item(1, 2, 3, 4));
  ExpectBox(bag->GetBox(), 1, 2, 3, 4);
  bag->AddItem(Item(-5, 3, 0, 10));
  bag->AddItem(EmptyItem());  // an item without a curve widens nothing
  // The union takes the outer corners: x runs from min(1, -5) = -5 to max(3, 0) = 3, and y from
  // min(2, 3) = 2 to max(4, 10) = 10.
  ExpectBox(bag->GetBox(), -5, 2, 3, 10);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  bag->AddItem(Item(nan, 0, 100, 100));  // a broken item is passed over, not thrown
  ExpectBox(bag->GetBox(), -5, 2, 3, 10);

  QELListValQELIDrawItem_var onlyEmpty;
  onlyEmpty.Append(EmptyItem());
  // SetItems replaces the items, so the box is worked out again from the empty item alone.
  bag->SetItems(onlyEmpty);
  EXPECT_TRUE(bag->GetBox().IsEmpty());
}

TEST(DrwBagOfItems, ClearEmptiesTheBag) {
  QELIDrwBagOfItems_var bag = CreateDrwBagOfItems();
  bag->AddItem(Item(0, 0, 1, 1));
  bag->Clear();
  EXPECT_EQ(bag->GetNumberOfItems(), 0);
  EXPECT_TRUE(bag->GetBox().IsEmpty());
  EXPECT_FALSE(bag->GetView());
}
