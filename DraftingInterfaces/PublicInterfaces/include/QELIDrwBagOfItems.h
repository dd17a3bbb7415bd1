// A bag of generated items of one view, with their 2D bounding box.
#pragma once

#include "QELInterface.h"
#include "QELIDrawItem.h"
#include "QELIView.h"

class QELListValQELIDrawItem_var;
class QELMathBox2D;

QEL_DEFINE_IID(QELIDrwBagOfItems, "84BB3972-F400-0000-0280-030BF0000000");

class QELIDrwBagOfItems : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwBagOfItems, QELBaseUnknown)
  virtual QELListValQELIDrawItem_var GetItems() = 0;
  // Answers the size of the given list; items already held are not added twice.
  virtual int SetItems(const QELListValQELIDrawItem_var& items) = 0;
  virtual void AddItem(const QELIDrawItem_var& item) = 0;
  virtual int AddItems(const QELListValQELIDrawItem_var& items) = 0;
  virtual int GetNumberOfItems() = 0;
  virtual void Clear() = 0;
  virtual QELIView_var GetView() = 0;
  virtual void SetView(const QELIView_var& view) = 0;
  virtual QELMathBox2D GetBox() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwBagOfItems, QELBaseUnknown);
