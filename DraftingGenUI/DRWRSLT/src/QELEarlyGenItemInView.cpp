/*
 * Finds the view holding a generated item by climbing its chain of fathers.
 */
#include "QELEarlyGenItemInView.h"

#include "QELIDrwEltInView.h"
#include "QELISpecObject.h"
#include "TIE_QELIDrwEltInView.h"

QEL_IMPLEMENT_CLASS(QELEarlyGenItemInView, QELBaseUnknown, DataExtension, "DraftingGenUI",
                    "QELEarlyGenItem")
QEL_TIE(QELIDrwEltInView, QELEarlyGenItemInView, 5);

QELIView_var QELEarlyGenItemInView::GetParentView() {
  QELISpecObject_var current(GetImpl());
  while (current) {
    // The var adopts each father's reference; the climb ends at the first father that is a view,
    // or ends empty at a null father.
    QELISpecObject_var father(current->GetFather(), QELAdopt);
    if (QELIView_var view(father); view) return view;
    current = father;
  }
  return QELIView_var();
}
