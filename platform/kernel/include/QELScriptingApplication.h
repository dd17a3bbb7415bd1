// The application's scripting root, offered as QELIAApplication. Which document is
// active belongs to the application frame: it installs the source that names it (the
// document of the current editor); without a source no document is active.
#pragma once

#include "QELBaseDispatch.h"
#include "QELMetaClass.h"

class QELIAApplication;
class QELIADocument;

class QELScriptingApplication : public QELBaseDispatch {
  QEL_DECLARE_CLASS
 public:
  // The active document, no reference added; null when none.
  using DocumentSource = QELBaseUnknown* (*)();

  QELScriptingApplication() = default;
  QELScriptingApplication(const QELScriptingApplication&) = delete;
  QELScriptingApplication& operator=(const QELScriptingApplication&) = delete;

  // The process's application, one reference for the caller.
  static QELIAApplication* Get();
  // A later source replaces an earlier one; null removes it.
  static void SetActiveDocumentSource(DocumentSource source);

  HRESULT GetActiveDocument(QELIADocument** document);

 private:
  static DocumentSource& Source();
};
