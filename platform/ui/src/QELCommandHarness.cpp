/*
 * Drives state commands as a test or sample program would. It starts them by class name through
 * the command factory, feeds them picks, indications, panel answers and notifications, cancels,
 * undoes and redoes, and reports where they stand. Each started command is recorded with its
 * serial, so the harness can tell when it has been destroyed. After every action Observe copies
 * each live command's ended, cancelled and destruction flags, so questions about a destroyed
 * command answer what was last seen.
 */
#include "QELCommandHarness.h"

#include <string>

#include "QEL3DPickWindow.h"
#include "QELApplication.h"
#include "QELCommandFactory.h"
#include "QELFrmEditor.h"
#include "QELFrmLayout.h"
#include "QELIndicationAgent.h"
#include "QELMultiDocumentCommand.h"
#include "QELOtherDocumentAgent.h"
#include "QELPathElement.h"
#include "QELPathElementAgent.h"
#include "QELStateCommand.h"
#include "QELString.h"

// Marks where the notify journal stands now, so that GetNotifyBoxes answers only the boxes shown
// after this point.
QELCommandHarness::QELCommandHarness() : _notifyMark(QELDlgNotify::GetJournal().size()) {}

QELCommandHarness::~QELCommandHarness() {
  // Asks each started command that is still alive to be destroyed, then flushes the queue so that
  // none outlives the harness.
  for (const Started& started : _started)
    if (IsAlive(started)) started.command->RequestDelayedDestruction();
  Flush();
}

QELStateCommand* QELCommandHarness::Start(const char* className, const char* argument) {
  // A null argument type means the class is not registered; an empty one means its creator takes
  // no argument.
  const char* argumentType = QELCommandFactory::GetArgumentType(className);
  if (!argumentType) return nullptr;
  QELCommand* made = nullptr;
  if (!*argumentType) {
    made = QELCommandFactory::Create(className);
  } else if (std::string(argumentType) == "QELString") {
    // The string is local, so it exists only until this function returns.
    QELString text(argument);
    made = QELCommandFactory::Create(className, &text);
  } else {
    return nullptr;  // the harness hands strings only
  }
  auto* command = dynamic_cast<QELStateCommand*>(made);
  if (!command) {
    // A command that is not a state command is not recorded, so its destruction is asked for here.
    if (made) made->RequestDelayedDestruction();
    return nullptr;
  }
  return Start(command);
}

QELStateCommand* QELCommandHarness::Start(QELStateCommand* command) {
  if (!command) return nullptr;
  if (!Find(command)) _started.push_back({command, command->GetSerial()});
  // A constructor that found the command cannot run asked for its destruction.
  if (!command->IsDestructionRequested()) command->StartDialog();
  Observe();
  return command;
}

QELStateCommand* QELCommandHarness::GetCurrentCommand() const {
  // Searches from the last started command back, so the most recently started command still
  // running answers.
  for (auto it = _started.rbegin(); it != _started.rend(); ++it)
    if (IsAlive(*it) && it->command->IsRunning()) return it->command;
  return nullptr;
}

int QELCommandHarness::Pick(QELPathElementAgent* agent, QELPathElement* path, int modifier) {
  int taken = agent ? agent->ReceivePick(path, modifier) : 0;
  Observe();
  return taken;
}

int QELCommandHarness::Pick(QELPathElementAgent* agent, const std::vector<QELPathElement*>& paths,
                            int modifier) {
  int taken = agent ? agent->ReceivePick(paths, modifier) : 0;
  Observe();
  return taken;
}

int QELCommandHarness::Indicate(QELIndicationAgent* agent, double x, double y, Event event,
                                int modifier) {
  int taken = agent ? agent->ReceiveIndication(x, y, event, modifier) : 0;
  Observe();
  return taken;
}

int QELCommandHarness::Panel(QELPanelAcquisition* acquisition, QELPanelAcquisition::Answer answer) {
  int taken = acquisition ? acquisition->ReceiveAnswer(answer) : 0;
  Observe();
  return taken;
}

int QELCommandHarness::OtherDocPick(QELOtherDocumentAgent* agent, QELPathElement* path,
                                    int modifier, QELFrmEditor* editor) {
  if (!agent || !path) return 0;
  QELFrmEditor* previous = QELFrmEditor::GetCurrentEditor();
  if (editor) QELFrmEditor::SetCurrentEditor(editor);
  // Counts the agent's returned paths before the pick; the pick counts only if that count grows.
  const int returned = agent->GetReturnedPathCount();
  int picked = 0;
  // Starts the agent's sub-command and hands the path to the first listening agent that is a path
  // picker able to take input; other agents are skipped.
  if (QELMultiDocumentCommand* sub = agent->StartSubCommand()) {
    for (QELDialogAgent* waiting : sub->GetListeningAgents()) {
      auto* picker = dynamic_cast<QELPathElementAgent*>(waiting);
      if (!picker || !picker->CanTakeInput()) continue;
      picked = picker->ReceivePick(path, modifier);
      break;
    }
  }
  if (editor) QELFrmEditor::SetCurrentEditor(previous);
  Observe();
  // Example: with 2 paths returned before, a taken pick that leaves 3 answers 1, while a taken
  // pick that leaves 2 answers 0.
  return picked && agent->GetReturnedPathCount() > returned ? 1 : 0;
}

namespace {
// The path of a pick in a part's window, released when the pick is over.
struct PickedPath {
  explicit PickedPath(QELPathElement* held) : path(held) {}
  ~PickedPath() {
    if (path) path->Release();
  }
  PickedPath(const PickedPath&) = delete;
  PickedPath& operator=(const PickedPath&) = delete;
  QELPathElement* path;
};
}  // namespace

int QELCommandHarness::Pick3D(QELPathElementAgent* agent, QELDocument* part, QELTopObject* picked,
                              int modifier) {
  // The path from MakePath carries one reference owned here, and PickedPath releases it when this
  // function returns, after the agent has had its pick.
  PickedPath picking(QEL3DPickWindow::MakePath(part, picked));
  return agent && picking.path ? Pick(agent, picking.path, modifier) : 0;
}

int QELCommandHarness::OtherDocPick3D(QELOtherDocumentAgent* agent, QELDocument* part,
                                      QELTopObject* picked, int modifier, QELFrmEditor* editor) {
  PickedPath picking(QEL3DPickWindow::MakePath(part, picked));
  if (!agent || !picking.path) return 0;
  // The editor is activated through the current layout and stays active afterwards; OtherDocPick
  // gets no editor, so it does not switch editors again.
  if (editor) QELFrmLayout::GetCurrentLayout()->ActivateEditor(editor);
  return OtherDocPick(agent, picking.path, modifier);
}

template <class Source>
int QELCommandHarness::SendFrom(Source* source, QELNotification* notification) {
  int taken = 0;
  // Offers the notification to running commands from the last started back, stopping at the first
  // that takes it.
  for (auto it = _started.rbegin(); it != _started.rend() && !taken; ++it)
    if (IsAlive(*it) && it->command->IsRunning())
      taken = it->command->OfferNotification(source, notification);
  Observe();
  return taken;
}

int QELCommandHarness::Send(QELCommand* source, QELNotification* notification) {
  return SendFrom(source, notification);
}

int QELCommandHarness::Send(QELDlgObject* source, QELNotification* notification) {
  return SendFrom(source, notification);
}

int QELCommandHarness::Value(QELDialogAgent* agent) {
  int taken = agent ? agent->Accept() : 0;
  Observe();
  return taken;
}

int QELCommandHarness::Escape() {
  QELStateCommand* command = GetCurrentCommand();
  // Cancels only the command GetCurrentCommand finds; answers 0 when none is running.
  int cancelled = command ? command->CancelDialog() : 0;
  Observe();
  return cancelled;
}

int QELCommandHarness::Undo() {
  QELStateCommand* command = GetCurrentCommand();
  int undone = command ? command->UndoTransition() : 0;
  Observe();
  return undone;
}

int QELCommandHarness::Redo() {
  QELStateCommand* command = GetCurrentCommand();
  int redone = command ? command->RedoTransition() : 0;
  Observe();
  return redone;
}

int QELCommandHarness::Flush() {
  Observe();
  // Observes first, so the flags of commands about to be destroyed are recorded before they go.
  return QELApplication::MainApplication()->FlushDelayedDestructions();
}

const char* QELCommandHarness::CurrentState(QELStateCommand* command) const {
  const Started* started = Find(command);
  return started && IsAlive(*started) ? command->GetCurrentStateName() : "";
}

int QELCommandHarness::IsEnded(QELStateCommand* command) const {
  const Started* started = Find(command);
  if (!started) return 0;
  // A live command answers for itself; a destroyed one answers the flag Observe saw last.
  return IsAlive(*started) ? command->IsEnded() : (started->ended ? 1 : 0);
}

int QELCommandHarness::IsCancelled(QELStateCommand* command) const {
  const Started* started = Find(command);
  if (!started) return 0;
  return IsAlive(*started) ? command->IsCancelled() : (started->cancelled ? 1 : 0);
}

int QELCommandHarness::IsDestructionRequested(QELStateCommand* command) const {
  const Started* started = Find(command);
  if (!started) return 0;
  return IsAlive(*started) ? command->IsDestructionRequested()
                           : (started->destructionRequested ? 1 : 0);
}

int QELCommandHarness::IsDestroyed(QELStateCommand* command) const {
  const Started* started = Find(command);
  return started && !IsAlive(*started) ? 1 : 0;
}

std::vector<QELDlgNotify::Record> QELCommandHarness::GetNotifyBoxes() const {
  const std::vector<QELDlgNotify::Record>& journal = QELDlgNotify::GetJournal();
  // Example: with a mark of 5 and a journal since cleared down to 2 records, both records are
  // answered.
  std::size_t from = _notifyMark <= journal.size() ? _notifyMark : 0;  // cleared meanwhile
  return std::vector<QELDlgNotify::Record>(journal.begin() + static_cast<long>(from),
                                           journal.end());
}

const QELCommandHarness::Started* QELCommandHarness::Find(const QELStateCommand* command) const {
  // A record matches while its command lives with the recorded serial; a record of a destroyed
  // command matches only while no live command sits at that address, because a new command may
  // reuse it.
  for (const Started& started : _started)
    if (started.command == command && (IsAlive(started) || !QELStateCommand::IsAlive(command)))
      return &started;
  return nullptr;
}

bool QELCommandHarness::IsAlive(const Started& started) const {
  // Checks the serial as well as the address, so a new command made at the address of a destroyed
  // one is not taken for it.
  return QELStateCommand::IsAlive(started.command, started.serial) != 0;
}

void QELCommandHarness::Observe() {
  for (Started& started : _started) {
    if (!IsAlive(started)) continue;
    started.ended = started.command->IsEnded();
    started.cancelled = started.command->IsCancelled();
    started.destructionRequested = started.command->IsDestructionRequested();
  }
}
