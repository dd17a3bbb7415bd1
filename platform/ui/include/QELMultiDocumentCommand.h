// A state command that an other-document agent starts in another document's window
// to pick there; it hands the picked path back to that agent with ReturnValue. Ending,
// it leaves no step in the editor's undo engine: it only picked.
#pragma once

#include "QELStateCommand.h"

class QELOtherDocumentAgent;
class QELPathElement;

class QELMultiDocumentCommand : public QELStateCommand {
  QEL_DECLARE_CLASS
 public:
  explicit QELMultiDocumentCommand(const char* name = nullptr, QELDlgEngBehavior behavior = 0,
                                   int mode = 0);
  ~QELMultiDocumentCommand() override;

  // Values the calling agent with the path. S_OK when the agent took it; E_FAIL when
  // there is no calling agent or it refused the path (not armed, not of its types,
  // filtered); E_INVALIDARG for a null path.
  HRESULT ReturnValue(QELPathElement* path);
  // The agent that started the command, null when none (or it died).
  QELOtherDocumentAgent* GetCallingAgent() const { return _caller; }

 private:
  friend class QELOtherDocumentAgent;
  QELOtherDocumentAgent* _caller = nullptr;
};
