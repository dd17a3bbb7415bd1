/*
 * Answers a sheet's scripting calls: its views as a new collection, and an update that regenerates
 * each generated view on the sheet.
 */
#include "QELDrwScriptSheet.h"

#include "QELDrwScriptViews.h"
#include "QELIADrawingSheet.h"
#include "QELISheet.h"
#include "QELIView.h"
#include "TIE_QELIADrawingSheet.h"

QEL_IMPLEMENT_CLASS(QELDrwScriptSheet, QELDrwScriptNamed, DataExtension, "QELDraftingScripting", "Sheet")
QEL_TIE(QELIADrawingSheet, QELDrwScriptSheet, 5);

namespace {

// The background and main views and the pure sketch views have nothing to generate.
bool IsGenerated(const QELIView_var& view) {
  const int type = view->GetViewType();
  return type != 0 && type != 13 && !view->IsPureSketch();
}

}  // namespace

HRESULT QELDrwScriptSheet::GetViews(QELIADrawingViews** views) {
  if (!views) return E_INVALIDARG;
  *views = nullptr;
  QELISheet_var sheet(GetImpl());
  if (!sheet) return E_FAIL;
  return QELDrwScriptViews::Make(sheet, views);
}

HRESULT QELDrwScriptSheet::Update() {
  QELISheet_var sheet(GetImpl());
  if (!sheet) return E_FAIL;
  HRESULT rc = S_OK;
  for (const QELISpecObject_var& member : sheet->GetViewList()) {
    QELIView_var view(member);
    // A failing view sets E_FAIL, but the loop goes on. Members that are not views, or are not
    // generated, are skipped. Any update result other than 0 counts as a failure.
    if (view && IsGenerated(view) && view->Update(QELBaseUnknown_var()) != 0) rc = E_FAIL;
  }
  return rc;
}
