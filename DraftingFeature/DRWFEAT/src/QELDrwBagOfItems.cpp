#include "QELDrwBagOfItems.h"

#include <cmath>

#include "QELDraftingBox2D.h"
#include "TIE_QELIDrwBagOfItems.h"

// Its own class name as late type: with none ("QELNull") the dictionary could not find
// the tie that answers QELIDrwBagOfItems for it.
QEL_IMPLEMENT_CLASS(QELDrwBagOfItems, QELBaseUnknown, Implementation, "DraftingFeature")

QEL_TIE(QELIDrwBagOfItems, QELDrwBagOfItems, 5);

QELListValQELIDrawItem_var QELDrwBagOfItems::GetItems() { return _items; }

int QELDrwBagOfItems::SetItems(const QELListValQELIDrawItem_var& items) {
  _items.RemoveAll();
  return AddItems(items);
}

void QELDrwBagOfItems::AddItem(const QELIDrawItem_var& item) {
  // An empty handle is no item: it would count in the bag and have no box.
  if (item && !_items.Locate(item)) _items.Append(item);
}

int QELDrwBagOfItems::AddItems(const QELListValQELIDrawItem_var& items) {
  // A copy first: the caller may hand the bag its own list back.
  const QELListValQELIDrawItem_var given(items);
  for (int i = 1; i <= given.Size(); ++i) AddItem(given[i]);
  return given.Size();
}

int QELDrwBagOfItems::GetNumberOfItems() { return _items.Size(); }

void QELDrwBagOfItems::Clear() {
  _items.RemoveAll();
  _view = QELIView_var();
}

QELIView_var QELDrwBagOfItems::GetView() { return _view; }

void QELDrwBagOfItems::SetView(const QELIView_var& view) { _view = view; }

QELMathBox2D QELDrwBagOfItems::GetBox() {
  QELDraftingBox2D common;
  for (int i = 1; i <= _items.Size(); ++i) {
    QELMathBox2D box = _items[i]->GetBox2D();
    if (box.IsEmpty()) continue;  // an item without a curve widens nothing
    const double low[2] = {box.GetLow().GetX(), box.GetLow().GetY()};
    const double high[2] = {box.GetHigh().GetX(), box.GetHigh().GetY()};
    // A corner that is not a number is a broken item: it must not make the bag fail.
    if (std::isnan(low[0]) || std::isnan(low[1]) || std::isnan(high[0]) || std::isnan(high[1])) continue;
    common += low;
    common += high;
  }
  if (common.valid != 1) return QELMathBox2D();
  return QELMathBox2D(QELMathPoint2D(common.xmin, common.ymin), QELMathPoint2D(common.xmax, common.ymax));
}

QELIDrwBagOfItems_var CreateDrwBagOfItems() {
  auto* bag = new QELDrwBagOfItems();
  QELIDrwBagOfItems_var handle(bag);
  bag->Release();  // the handle keeps the only reference
  return handle;
}
