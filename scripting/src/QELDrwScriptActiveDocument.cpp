// The application's active document is the document of the current editor: the frame's
// current window. Installed when the library loads, as the application frame's
// scripting layer would.
#include "QELDocument.h"
#include "QELFrmEditor.h"
#include "QELScriptingApplication.h"

namespace {

QELBaseUnknown* CurrentEditorDocument() {
  QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor();
  return editor ? static_cast<QELBaseUnknown*>(editor->GetDocument()) : nullptr;
}

const bool installed = (QELScriptingApplication::SetActiveDocumentSource(&CurrentEditorDocument), true);

}  // namespace
