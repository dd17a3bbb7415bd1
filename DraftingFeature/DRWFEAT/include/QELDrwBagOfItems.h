// A bag of generated draw items of one view with their common 2D box. It is not a
// feature and is never stored: it lives as long as handles to it do.
#pragma once

#include "QELIDrwBagOfItems.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELMathBox2D.h"
#include "QELMetaClass.h"

class QELDrwBagOfItems : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwBagOfItems() = default;
  ~QELDrwBagOfItems() override = default;

  // QELIDrwBagOfItems
  QELListValQELIDrawItem_var GetItems();
  int SetItems(const QELListValQELIDrawItem_var& items);
  void AddItem(const QELIDrawItem_var& item);
  int AddItems(const QELListValQELIDrawItem_var& items);
  int GetNumberOfItems();
  void Clear();
  QELIView_var GetView();
  void SetView(const QELIView_var& view);
  QELMathBox2D GetBox();

 private:
  QELListValQELIDrawItem_var _items;
  QELIView_var _view;
};

// A new, empty bag; the handle holds its only reference.
QELIDrwBagOfItems_var CreateDrwBagOfItems();
