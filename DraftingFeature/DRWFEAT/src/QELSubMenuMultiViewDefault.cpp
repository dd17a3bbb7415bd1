/*
 * Chooses which construction-line command, if any, the context menu offers for a view, a view
 * make-up or an element placed in a view, judged against the sheet's current view. GetView maps
 * the object to its view and answers 0 for a view or make-up and 1 for an element.
 * HasConstructionLines and HasObjectConstructionLines answer 1 where the show entry fits and 0
 * where the hide entry fits. GetMenu picks among the three entries made by NewEntry, and
 * DestroyMenu frees a chain of entries.
 */
#include "QELSubMenuMultiViewDefault.h"

#include "QELCmdAccess.h"
#include "QELDrwModelUtilities.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwConstructionLines.h"
#include "QELIDrwEltInView.h"
#include "QELISheet.h"
#include "QELListValQELBaseUnknown_var.h"

namespace {

// The sheet's current view when it has one and it is not the view; empty when the
// view is the current one (no sheet, no current view, or this very view).
QELIView_var OtherCurrentView(const QELIView_var& view) {
  QELIView_var asked(view);
  QELISheet* sheet = nullptr;
  if (FAILED(QELFindSheetFromView(asked, sheet)) || !sheet) return QELIView_var();
  QELIView_var current = sheet->GetCurrentView();
  // The sheet comes back holding a reference of its own, released once its current view is held.
  sheet->Release();
  if (!current || current->IsEqual(view)) return QELIView_var();
  return current;
}

bool IsCurrent(const QELIView_var& view) { return !OtherCurrentView(view); }

QELCmdStarter* NewEntry(const char* name) {
  QELCmdStarter* entry = new QELCmdStarter(name, 2);
  entry->SetCommand(name, 0);
  return entry;
}

}  // namespace

long QELSubMenuMultiViewDefault::GetView(const QELBaseUnknown_var& object, QELIView_var& view) {
  // Emptied first, so every failing path leaves no view behind.
  view = QELIView_var();
  if (!object) return E_FAIL;
  void* out = nullptr;
  if (SUCCEEDED(object->QueryInterface(IID_QELIDftViewMakeUp, &out)) && out) {
    QELIDftViewMakeUp* makeUp = static_cast<QELIDftViewMakeUp*>(out);
    QELIView* ofMakeUp = nullptr;
    HRESULT rc = makeUp->GetView(ofMakeUp);
    // Released before the result is checked, so both paths give the queried reference back; the
    // view is adopted, not added to.
    makeUp->Release();
    if (FAILED(rc) || !ofMakeUp) return E_FAIL;
    view = QELIView_var(ofMakeUp, QELAdopt);
    return 0;
  }
  if (QELIView_var asView = QELIView_var(object)) {
    view = asView;
    return 0;
  }
  QELIDrwEltInView_var element(object);
  if (!element) return E_FAIL;
  // An element placed in no view has no view to offer the entry for.
  view = element->GetParentView();
  return view ? 1 : E_FAIL;
}

long QELSubMenuMultiViewDefault::HasConstructionLines(const QELIView_var& view) {
  if (!view) return E_FAIL;
  QELIView_var current = OtherCurrentView(view);
  QELListValQELBaseUnknown_var auxiliaryViews;
  // When the view is current: 1 if it has no auxiliary views, 0 otherwise. When another view is
  // current: 0 if this view is among that view's auxiliary views.
  if (!current) {
    QELIDrwConstructionLines_var lines(view);
    if (!lines) return E_FAIL;
    lines->GetListOfAuxiliaryViews(auxiliaryViews);
    return auxiliaryViews.Size() == 0 ? 1 : 0;
  }
  QELIDrwConstructionLines_var lines(current);
  if (!lines) return E_FAIL;
  lines->GetListOfAuxiliaryViews(auxiliaryViews);
  return auxiliaryViews.Locate(QELBaseUnknown_var(view)) ? 0 : 1;
}

long QELSubMenuMultiViewDefault::HasObjectConstructionLines(const QELBaseUnknown_var& object) {
  QELIView_var view;
  if (GetView(object, view) != 1) return E_FAIL;
  QELIView_var current = OtherCurrentView(view);
  // E_FAIL when the element's own view is the current one, or the object is not an element in a
  // view.
  if (!current) return E_FAIL;
  long shown = HasConstructionLines(view);
  if (shown == 1) return 1;
  if (shown != 0) return E_FAIL;
  QELIDrwConstructionLines_var lines(current);
  if (!lines) return E_FAIL;
  QELListValQELBaseUnknown_var elements;
  // The current view's elements for this view: 0 when the object is among them.
  lines->GetListOfElems(view, elements);
  return elements.Locate(object) ? 0 : 1;
}

QELCmdStarter* QELSubMenuMultiViewDefault::GetMenu(const QELBaseUnknown_var& object) {
  QELIView_var view;
  long found = GetView(object, view);
  if (found == 1) {
    // An element of the current view gets no entry.
    if (IsCurrent(view)) return nullptr;
    switch (HasObjectConstructionLines(object)) {
      case 1: return GetShowMenu();
      case 0: return GetHideMenu();
      default: return nullptr;
    }
  }
  if (found != 0) return nullptr;
  long lines = HasConstructionLines(view);
  // The current view only offers hide-all, and only while it has auxiliary views.
  if (IsCurrent(view)) return lines == 0 ? GetHideAllMenu() : nullptr;
  switch (lines) {
    case 1: return GetShowMenu();
    case 0: return GetHideMenu();
    default: return nullptr;
  }
}

QELCmdStarter* QELSubMenuMultiViewDefault::GetShowMenu() { return NewEntry("DrwConstrLines"); }

QELCmdStarter* QELSubMenuMultiViewDefault::GetHideMenu() { return NewEntry("DrwRmConstrLines"); }

QELCmdStarter* QELSubMenuMultiViewDefault::GetHideAllMenu() { return NewEntry("DrwRmAllConstrLines"); }

long QELSubMenuMultiViewDefault::DestroyMenu(QELCmdAccess* first) {
  if (!first) return E_FAIL;
  QELCmdAccess* entry = first;
  while (entry) {
    // Read before the delete, since the entry is gone afterwards.
    QELCmdAccess* next = entry->GetNext();
    entry->SetNext(nullptr);
    delete entry;
    entry = next;
  }
  return 0;
}
