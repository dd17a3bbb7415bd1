#include "QELOtherDocumentAgent.h"

#include "QELCommandFactory.h"
#include "QELMultiDocumentCommand.h"

QEL_IMPLEMENT_CLASS(QELOtherDocumentAgent, QELPathElementAgent, Implementation, "DialogEngine")

QELOtherDocumentAgent::QELOtherDocumentAgent(const char* name, const char* subCommandClass,
                                             const char* library, QELDlgEngBehavior behavior)
    : QELPathElementAgent(name, behavior),
      _subCommandClass(subCommandClass ? subCommandClass : ""),
      _library(library ? library : "") {}

QELOtherDocumentAgent::~QELOtherDocumentAgent() {
  // A sub-command still picking for the agent has nobody left to pick for.
  if (!_subCommand) return;
  _subCommand->_caller = nullptr;
  _subCommand->RequestDelayedDestruction();
}

QELMultiDocumentCommand* QELOtherDocumentAgent::StartSubCommand() {
  if (!CanTakeInput()) return nullptr;
  if (_subCommand && _subCommand->IsRunning()) return _subCommand;
  QELCommand* made = QELCommandFactory::Create(_subCommandClass.c_str(), nullptr, _library.c_str());
  auto* command = dynamic_cast<QELMultiDocumentCommand*>(made);
  if (!command) {
    if (made) made->RequestDelayedDestruction();
    return nullptr;
  }
  if (_subCommand) _subCommand->_caller = nullptr;  // an ended one, waiting for its destruction
  _subCommand = command;
  command->_caller = this;
  if (command->StartDialog() != 0) {
    command->_caller = nullptr;
    _subCommand = nullptr;
    command->RequestDelayedDestruction();
    return nullptr;
  }
  return command;
}

int QELOtherDocumentAgent::ReceiveReturnedPath(QELPathElement* path, int modifier) {
  // Counted before the pick is taken: taking it may end the command and this agent.
  ++_returnedPaths;
  if (ReceivePick(path, modifier)) return 1;
  --_returnedPaths;
  return 0;
}

void QELOtherDocumentAgent::ForgetSubCommand(const QELMultiDocumentCommand* command) {
  if (_subCommand == command) _subCommand = nullptr;
}
