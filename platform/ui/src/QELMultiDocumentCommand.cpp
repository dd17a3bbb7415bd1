/*
 * State command run as a sub-command for a calling agent. It hands a picked path back to that
 * caller together with the modifier of the last pick, and unlinks itself from the caller when
 * destroyed.
 */
#include "QELMultiDocumentCommand.h"

#include "QELOtherDocumentAgent.h"

QEL_IMPLEMENT_CLASS(QELMultiDocumentCommand, QELStateCommand, Implementation, "DialogEngine")

QELMultiDocumentCommand::QELMultiDocumentCommand(const char* name, QELDlgEngBehavior behavior,
                                                 int mode)
    : QELStateCommand(name, behavior, mode) {
  SetEditorStepAtEnd(0);
}

QELMultiDocumentCommand::~QELMultiDocumentCommand() {
  if (_caller) _caller->ForgetSubCommand(this);
}

HRESULT QELMultiDocumentCommand::ReturnValue(QELPathElement* path) {
  if (!path) return E_INVALIDARG;
  // Fails once the caller has gone and cleared the link.
  if (!_caller) return E_FAIL;
  // The modifier keys of the pick made here go with the path.
  QELDialogAgent* picked = GetLastModifiedAgent();
  // With no modified agent the modifier sent is 0.
  int modifier = picked ? picked->GetLastModifier() : 0;
  return _caller->ReceiveReturnedPath(path, modifier) ? S_OK : E_FAIL;
}
