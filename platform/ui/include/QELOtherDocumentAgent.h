// A path element agent that also picks in another document's window: armed, it starts
// there its sub-command, a multi-document command created by class name (its library
// is named too; every library is linked in here, so the name is only recorded), and
// the path that sub-command hands back (QELMultiDocumentCommand::ReturnValue) values
// it like a pick of its own.
#pragma once

#include <string>

#include "QELPathElementAgent.h"

class QELMultiDocumentCommand;

class QELOtherDocumentAgent : public QELPathElementAgent {
  QEL_DECLARE_CLASS
 public:
  QELOtherDocumentAgent(const char* name, const char* subCommandClass, const char* library,
                        QELDlgEngBehavior behavior = 0);
  ~QELOtherDocumentAgent() override;

  const char* GetSubCommandClass() const { return _subCommandClass.c_str(); }
  const char* GetSubCommandLibrary() const { return _library.c_str(); }

  // When the agent can take input: the sub-command running for it, started (created by
  // class name, graph built, activated) when none runs. Null when the agent does not
  // wait for input or the class is not a registered multi-document command.
  QELMultiDocumentCommand* StartSubCommand();
  // The sub-command running for the agent, null when none.
  QELMultiDocumentCommand* GetSubCommand() const { return _subCommand; }
  // How many paths handed back by sub-commands the agent took, so that a pick can be
  // told taken even when the command re-armed the agent at once.
  int GetReturnedPathCount() const { return _returnedPaths; }

 private:
  friend class QELMultiDocumentCommand;
  int ReceiveReturnedPath(QELPathElement* path, int modifier);
  void ForgetSubCommand(const QELMultiDocumentCommand* command);

  std::string _subCommandClass;
  std::string _library;
  QELMultiDocumentCommand* _subCommand = nullptr;
  int _returnedPaths = 0;
};
