/*
 * Finds the view that holds a generated shape. It climbs the shape's chain of fathers and returns
 * the first one that answers as a view. A set of visited fathers stops the climb if the chain
 * loops.
 */
#include "QELEarlyGenShapeInView.h"

#include <set>

#include "QELGenDrwTraces.h"
#include "QELIDrwEltInView.h"
#include "QELISpecObject.h"
#include "QELTie.h"
#include "TIE_QELIDrwEltInView.h"

QEL_IMPLEMENT_CLASS(QELEarlyGenShapeInView, QELBaseUnknown, DataExtension, "DraftingGenUI",
                    "QELEarlyGenShape")
QEL_TIE(QELIDrwEltInView, QELEarlyGenShapeInView, 6);

QELEarlyGenShapeInView::QELEarlyGenShapeInView() {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELEarlyGenShapeInView::QELEarlyGenShapeInView");
}

QELEarlyGenShapeInView::~QELEarlyGenShapeInView() {
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELEarlyGenShapeInView::~QELEarlyGenShapeInView");
}

QELIView_var QELEarlyGenShapeInView::GetParentView() {
  QELISpecObject_var self(GetImpl());
  // The father is adopted, so each step's reference is released when the next one replaces it.
  QELISpecObject_var father(self ? self->GetFather() : nullptr, QELAdopt);
  std::set<const QELBaseUnknown*> met;  // a broken model with a loop of fathers must not hang
  // insert reports false for a father already met, which ends the walk with an empty result
  // instead of looping.
  while (father && met.insert(father->GetImpl()).second) {
    if (QELIView_var view(father); view) return view;
    father = QELISpecObject_var(father->GetFather(), QELAdopt);
  }
  return {};
}
