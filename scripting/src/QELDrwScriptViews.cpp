/*
 * Builds the scripting collection of a sheet's views over a sheet handle. Make wraps the sheet and
 * get_Count reads its view list. Add makes a view through the drawing container's factory and
 * places it on the sheet by its make-up. GetActiveView answers the sheet's current view. Views go
 * back to the caller as the drawing view interface through QELDrwScriptQuery.
 */
#include "QELDrwScriptViews.h"

#include "QELDrwServices.h"
#include "QELIADrawingView.h"
#include "QELIADrawingViews.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwFactory.h"
#include "QELIView.h"
#include "QELUnicodeString.h"
#include "TIE_QELIADrawingViews.h"

QEL_IMPLEMENT_CLASS(QELDrwScriptViews, QELDrwScriptNamed, Implementation, "QELDraftingScripting")
QEL_TIE(QELIADrawingViews, QELDrwScriptViews, 5);

namespace {

// A new view of the sheet's container placed on the sheet by its make-up.
QELIView_var NewViewOn(const QELISheet_var& sheet) {
  QELIDrwFactory_var factory(DRW_GET_CONTAINER(QELBaseUnknown_var(sheet)));
  QELIDftViewMakeUp* makeUp = nullptr;
  if (!factory || FAILED(factory->CreateViewWithMakeUp(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&makeUp))) ||
      !makeUp)
    return {};
  QELIView* made = nullptr;
  QELIView_var view;
  if (SUCCEEDED(makeUp->GetView(made)) && made) view = QELIView_var(made, QELAdopt);
  // A view that cannot be put on the sheet is dropped, so the caller gets no view; the make-up
  // reference is released on either path.
  if (view && FAILED(sheet->AddViewMakeUp(makeUp, 1))) view = QELIView_var();
  makeUp->Release();
  return view;
}

}  // namespace

HRESULT QELDrwScriptViews::Make(const QELISheet_var& sheet, QELIADrawingViews** views) {
  auto* made = new QELDrwScriptViews;
  made->_sheet = sheet;
  return QELDrwScriptOffer(made, IID_QELIADrawingViews, reinterpret_cast<void**>(views));
}

HRESULT QELDrwScriptViews::get_Count(int* count) {
  if (!count) return E_INVALIDARG;
  *count = _sheet->GetViewList().Size();
  return S_OK;
}

HRESULT QELDrwScriptViews::Add(BSTR name, QELIADrawingView** view) {
  if (!view) return E_INVALIDARG;
  *view = nullptr;
  if (!name) return E_INVALIDARG;
  // Any name but the literal is refused before a view is made.
  if (QELUnicodeString().BuildFromUTF16(name) != QELUnicodeString("AutomaticNaming")) return E_NOTIMPL;
  QELIView_var made = NewViewOn(_sheet);
  if (!made) return E_FAIL;
  made->InitViewName(0);
  return QELDrwScriptQuery(made, IID_QELIADrawingView, reinterpret_cast<void**>(view));
}

HRESULT QELDrwScriptViews::GetActiveView(QELIADrawingView** view) {
  if (!view) return E_INVALIDARG;
  return QELDrwScriptQuery(_sheet->GetCurrentView(), IID_QELIADrawingView, reinterpret_cast<void**>(view));
}
