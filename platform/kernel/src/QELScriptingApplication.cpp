/*
 * Holds the one process-wide scripting application, handed out through its QELIAApplication tie.
 * It finds the active document through a callback that the host installs with
 * SetActiveDocumentSource.
 */
#include "QELScriptingApplication.h"

#include "QELIAApplication.h"
#include "TIE_QELIAApplication.h"

QEL_IMPLEMENT_CLASS(QELScriptingApplication, QELBaseDispatch, Implementation, "System")
QEL_TIE(QELIAApplication, QELScriptingApplication, 6);

QELScriptingApplication::DocumentSource& QELScriptingApplication::Source() {
  // Null until a source is installed; until then GetActiveDocument answers E_FAIL.
  static DocumentSource source = nullptr;
  return source;
}

QELIAApplication* QELScriptingApplication::Get() {
  // Lives as long as the process, as the application does.
  static QELScriptingApplication* application = new QELScriptingApplication;
  void* found = nullptr;
  if (FAILED(application->QueryInterface(IID_QELIAApplication, &found))) return nullptr;
  return static_cast<QELIAApplication*>(found);
}

void QELScriptingApplication::SetActiveDocumentSource(DocumentSource source) { Source() = source; }

HRESULT QELScriptingApplication::GetActiveDocument(QELIADocument** document) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  QELBaseUnknown* active = Source() ? Source()() : nullptr;
  if (!active) return E_FAIL;
  // Any failed query is reported as E_FAIL.
  return FAILED(active->QueryInterface(IID_QELIADocument, reinterpret_cast<void**>(document))) ? E_FAIL : S_OK;
}
