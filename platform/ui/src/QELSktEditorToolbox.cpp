/*
 * Keeps one process-wide active UI object in a smart pointer. GetUIActiveObject queries it for an
 * interface, clearing the output first and turning every failure into E_FAIL.
 */
#include "QELSktEditorToolbox.h"

#include "QELVar.h"

namespace {
QELBaseUnknown_var& Active() {
  static QELBaseUnknown_var active;
  return active;
}
}  // namespace

HRESULT QELSktEditorToolbox::GetUIActiveObject(const IID& iid, void** object) {
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  // With no active object nothing is queried, and the output stays null.
  if (!Active()) return E_FAIL;
  return FAILED(Active()->QueryInterface(iid, object)) ? E_FAIL : S_OK;
}

void QELSktEditorToolbox::SetUIActiveObject(QELBaseUnknown* object) { Active() = QELBaseUnknown_var(object); }
