/*
 * Reaches a drawing document's sheets. The document's services give the drawing root, and each
 * call makes a new sheets collection over that root.
 */
#include "QELDrwScriptDocument.h"

#include "QELDrwScriptSheets.h"
#include "QELIADrawingDocument.h"
#include "QELIDftDocumentServices.h"
#include "QELIDrawing.h"
#include "TIE_QELIADrawingDocument.h"

QEL_IMPLEMENT_CLASS(QELDrwScriptDocument, QELDrwScriptNamed, DataExtension, "QELDraftingScripting", "QELDrawing")
QEL_TIE(QELIADrawingDocument, QELDrwScriptDocument, 5);

namespace {

// The drawing root of the document; empty while the document has none.
QELIDrawing_var DrawingOf(QELBaseUnknown* document) {
  QELIDftDocumentServices* services = nullptr;
  if (FAILED(QELDrwScriptQuery(document, IID_QELIDftDocumentServices, reinterpret_cast<void**>(&services))))
    return {};
  void* root = nullptr;
  QELIDrawing_var drawing;
  if (SUCCEEDED(services->GetDocumentRoot(IID_QELIDrawing, &root)) && root)
    drawing = QELIDrawing_var(static_cast<QELIDrawing*>(root), QELAdopt);
  services->Release();
  return drawing;
}

}  // namespace

HRESULT QELDrwScriptDocument::GetSheets(QELIADrawingSheets** sheets) {
  if (!sheets) return E_INVALIDARG;
  *sheets = nullptr;
  QELIDrawing_var drawing = DrawingOf(GetImpl());
  // A document without a drawing root fails here, and *sheets stays null.
  if (!drawing) return E_FAIL;
  return QELDrwScriptSheets::Make(drawing, sheets);
}
