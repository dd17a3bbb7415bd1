/*
 * Answers a drawing view's scripting calls for position, scale and angle through the view's
 * make-up, which MakeUpOf finds afresh on each call. It also reaches the view's generative
 * behaviour and makes the view its sheet's current view. The behaviour's SetReferenceView uses
 * MakeUpOf too. Position is stored as a pair, so writing one coordinate means reading both and
 * writing both back.
 */
#include "QELDrwScriptView.h"

#include "QELDrwModelUtilities.h"
#include "QELIADrawingView.h"
#include "QELIAGenerativeViewBehavior.h"
#include "QELISheet.h"
#include "QELIView.h"
#include "TIE_QELIADrawingView.h"

QEL_IMPLEMENT_CLASS(QELDrwScriptView, QELDrwScriptNamed, DataExtension, "QELDraftingScripting", "View")
QEL_TIE(QELIADrawingView, QELDrwScriptView, 5);

QELDrwScriptMakeUp QELDrwScriptView::MakeUpOf(QELBaseUnknown* view) {
  QELIView_var held(view);
  QELIDftViewMakeUp* makeUp = nullptr;
  // An object that is not a view, or whose make-up cannot be found, gives an empty make-up, which
  // every caller tests before using it.
  if (!held || FAILED(QELFindViewMakeUp(held, makeUp)) || !makeUp) return {};
  return QELDrwScriptMakeUp(makeUp);
}

HRESULT QELDrwScriptView::GetPosition(double* value, bool wantX) {
  if (!value) return E_INVALIDARG;
  QELDrwScriptMakeUp makeUp = MakeUpOf(GetImpl());
  double x = 0.0, y = 0.0;
  // On failure, *value is left as it was given.
  if (!makeUp || FAILED(makeUp->GetPosition(x, y))) return E_FAIL;
  *value = wantX ? x : y;
  return S_OK;
}

HRESULT QELDrwScriptView::SetPosition(double value, bool setX) {
  QELDrwScriptMakeUp makeUp = MakeUpOf(GetImpl());
  double x = 0.0, y = 0.0;
  if (!makeUp || FAILED(makeUp->GetPosition(x, y))) return E_FAIL;
  (setX ? x : y) = value;
  return makeUp->SetPosition(x, y);
}

HRESULT QELDrwScriptView::get_X(double* x) { return GetPosition(x, true); }
HRESULT QELDrwScriptView::put_X(double x) { return SetPosition(x, true); }
HRESULT QELDrwScriptView::get_Y(double* y) { return GetPosition(y, false); }
HRESULT QELDrwScriptView::put_Y(double y) { return SetPosition(y, false); }

HRESULT QELDrwScriptView::get_Scale(double* scale) {
  if (!scale) return E_INVALIDARG;
  QELDrwScriptMakeUp makeUp = MakeUpOf(GetImpl());
  return makeUp ? makeUp->GetScale(*scale) : E_FAIL;
}

HRESULT QELDrwScriptView::put_Scale(double scale) {
  // A view drawn at no size, or mirrored through its scale, has no place on a sheet.
  if (!(scale > 0.0)) return E_INVALIDARG;
  QELDrwScriptMakeUp makeUp = MakeUpOf(GetImpl());
  return makeUp ? makeUp->SetScale(scale) : E_FAIL;
}

HRESULT QELDrwScriptView::get_Angle(double* angle) {
  if (!angle) return E_INVALIDARG;
  QELDrwScriptMakeUp makeUp = MakeUpOf(GetImpl());
  return makeUp ? makeUp->GetAngle(*angle) : E_FAIL;
}

HRESULT QELDrwScriptView::put_Angle(double angle) {
  QELDrwScriptMakeUp makeUp = MakeUpOf(GetImpl());
  return makeUp ? makeUp->SetAngle(angle) : E_FAIL;
}

HRESULT QELDrwScriptView::GetGenerativeBehavior(QELIAGenerativeViewBehavior** behavior) {
  return QELDrwScriptQuery(GetImpl(), IID_QELIAGenerativeViewBehavior, reinterpret_cast<void**>(behavior));
}

HRESULT QELDrwScriptView::Activate() {
  QELIView_var view(GetImpl());
  QELISheet_var sheet = view ? view->GetSheet() : QELISheet_var();
  if (!sheet) return E_FAIL;
  // The view becomes current on its own sheet, the one it reports through GetSheet.
  sheet->SetCurrentView(view);
  return S_OK;
}
