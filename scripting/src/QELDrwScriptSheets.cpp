/*
 * A collection made on demand over a drawing. Make stores the drawing and hands out
 * QELIADrawingSheets. The count and the active sheet are read live from that drawing on each call.
 */
#include "QELDrwScriptSheets.h"

#include "QELIADrawingSheet.h"
#include "QELIADrawingSheets.h"
#include "QELISheet.h"
#include "TIE_QELIADrawingSheets.h"

QEL_IMPLEMENT_CLASS(QELDrwScriptSheets, QELDrwScriptNamed, Implementation, "QELDraftingScripting")
QEL_TIE(QELIADrawingSheets, QELDrwScriptSheets, 5);

HRESULT QELDrwScriptSheets::Make(const QELIDrawing_var& drawing, QELIADrawingSheets** sheets) {
  auto* made = new QELDrwScriptSheets;
  made->_drawing = drawing;
  return QELDrwScriptOffer(made, IID_QELIADrawingSheets, reinterpret_cast<void**>(sheets));
}

HRESULT QELDrwScriptSheets::get_Count(int* count) {
  if (!count) return E_INVALIDARG;
  *count = _drawing->GetSheetList().Size();
  return S_OK;
}

HRESULT QELDrwScriptSheets::GetActiveSheet(QELIADrawingSheet** sheet) {
  if (!sheet) return E_INVALIDARG;
  // A null current sheet, or one that does not answer QELIADrawingSheet, gives E_FAIL with a null
  // sheet.
  return QELDrwScriptQuery(_drawing->GetCurrentSheet(), IID_QELIADrawingSheet, reinterpret_cast<void**>(sheet));
}
