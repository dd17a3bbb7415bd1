/*
 * Runs a dialog command as a graph of states and transitions. BuildGraph is called once, on the
 * first StartDialog, and creates states, transitions, conditions, filters and actions, all held by
 * the command. Entering a state runs its enter action, starts its held sub-commands, activates its
 * agents and offers them the current selection. Each valued agent triggers Evaluate, which fires
 * the first transition of the current state whose condition holds. The fired transition's model
 * changes are recorded in a transaction and pushed onto the outermost holding command's history
 * for transition undo and redo. A command that ends on its own may also leave an editor step per
 * undo engine, and serial numbers let stale steps be skipped.
 */
#include "QELStateCommand.h"

#include <map>
#include <string>

#include "QELAgentSet.h"
#include "QELCSO.h"
#include "QELDiaAction.h"
#include "QELDiaNoEngine.h"
#include "QELDialogState.h"
#include "QELDialogTransition.h"
#include "QELFrmEditor.h"
#include "QELNotification.h"
#include "QELSpecTransaction.h"
#include "QELStateCondition.h"

QEL_IMPLEMENT_CLASS(QELStateCommand, QELDialogAgent, Implementation, "DialogEngine")

namespace {

// The commands alive, with their serial numbers. Never destroyed: commands still
// queued for destruction die when the application ends, after other statics.
std::map<const QELStateCommand*, unsigned long>& LiveCommands() {
  static auto* live = new std::map<const QELStateCommand*, unsigned long>;
  return *live;
}
// Starts at 1 so that 0 stays free as IsAlive's "any serial" value; each command takes its serial
// in its constructor.
unsigned long nextSerial = 1;

// The model changes of the transitions of one ended command (or of the commands that
// ended within one manual block), oldest first.
struct EditorStep {
  // Held shared, so the same transaction sits both in the command's own transition history and in
  // this editor step.
  std::vector<std::shared_ptr<QELSpecTransaction>> changes;
  // Whether the undo engine had an open block when the step was made; only such steps can merge.
  bool inBlock;
  std::size_t engineSteps;  // the undo engine's step count when it was made
};
struct EditorHistory {
  // done and undone act as stacks: undo moves the last done step to undone, redo moves it back,
  // and a new step clears undone.
  std::vector<EditorStep> done;
  std::vector<EditorStep> undone;
};
// Never destroyed, as LiveCommands: features kept aside must not die after the
// statics they tell of their end.
std::map<const QELDiaNoEngine*, EditorHistory>& EditorHistories() {
  static auto* histories = new std::map<const QELDiaNoEngine*, EditorHistory>;
  return *histories;
}

// The transaction records the changes from here to the end of the scope.
class Recording {
 public:
  // Open on construction and Close on destruction pair up on every return path of Fire, including
  // the early ones.
  explicit Recording(QELSpecTransaction& transaction) : _transaction(transaction) {
    _transaction.Open();
  }
  ~Recording() { _transaction.Close(); }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

 private:
  QELSpecTransaction& _transaction;
};

class MethodCondition : public QELStateCondition {
 public:
  // The method is called with the command and data at each evaluation.
  MethodCondition(QELStateCommand* command, QELDiaMethod method, void* data)
      : _command(command), _method(std::move(method)), _data(data) {}
  bool Evaluate() override { return _method(_command, _data); }

 private:
  QELStateCommand* _command;
  QELDiaMethod _method;
  void* _data;
};

class OutputSetCondition : public QELStateCondition {
 public:
  explicit OutputSetCondition(QELDialogAgent* agent) : _agent(agent) {}
  // A null agent makes the condition false.
  bool Evaluate() override { return _agent && _agent->IsOutputSet(); }

 private:
  QELDialogAgent* _agent;
};

class LastModifiedCondition : public QELStateCondition {
 public:
  LastModifiedCondition(QELStateCommand* command, QELDialogAgent* agent, const char* cls)
      : _command(command), _agent(agent), _class(cls ? cls : "") {}
  // True when the agent, or for an agent set one of its members, was the last valued. With a class
  // name, the last valued agent's last notification must also be of that class; a null or empty
  // class accepts any notification.
  bool Evaluate() override {
    if (!_command->IsLastModifiedAgent(_agent)) return false;
    if (_class.empty()) return true;
    QELNotification* notification = _command->GetLastModifiedAgent()->GetLastNotification();
    return notification && notification->IsAKindOf(_class.c_str());
  }

 private:
  QELStateCommand* _command;
  QELDialogAgent* _agent;
  std::string _class;
};

class AndOrCondition : public QELStateCondition {
 public:
  AndOrCondition(QELStateCondition* first, QELStateCondition* second, bool isAnd)
      : _first(first), _second(second), _and(isAnd) {}
  // Null operands count as true, so And(null, c) equals c, while Or(null, c) is always true. The
  // second operand is evaluated only when the first does not decide.
  bool Evaluate() override {
    bool first = !_first || _first->Evaluate();
    if (first != _and) return first;  // decided: false for And, true for Or
    return !_second || _second->Evaluate();
  }

 private:
  QELStateCondition* _first;
  QELStateCondition* _second;
  bool _and;
};

class NotCondition : public QELStateCondition {
 public:
  explicit NotCondition(QELStateCondition* condition) : _condition(condition) {}
  // A null operand gives false, whereas AndOrCondition treats a null operand as true.
  bool Evaluate() override { return _condition && !_condition->Evaluate(); }

 private:
  QELStateCondition* _condition;
};

// The agents of a state with the members of its agent sets, in order.
void Flatten(const std::vector<QELDialogAgent*>& agents, std::vector<QELDialogAgent*>& out) {
  // Depth first, with a set listed before its members. For agents [A, S] where S holds [B, C], out
  // gets A, S, B, C.
  for (QELDialogAgent* agent : agents) {
    out.push_back(agent);
    if (auto* set = dynamic_cast<QELAgentSet*>(agent)) Flatten(set->GetAgents(), out);
  }
}

}  // namespace

// The command keeps ownership. The returned pointer stays valid for the command's lifetime,
// because growing the vector moves the unique_ptrs, not the objects.
template <class T, class... Args>
T* QELStateCommand::Keep(std::vector<std::unique_ptr<T>>& store, Args&&... args) {
  store.emplace_back(new T(std::forward<Args>(args)...));
  return store.back().get();
}

// Each command gets a fresh serial and stays in the live map until its destructor removes it.
QELStateCommand::QELStateCommand(const char* name, QELDlgEngBehavior behavior, int mode)
    : QELDialogAgent(name, behavior, mode), _serial(nextSerial++) {
  LiveCommands()[this] = _serial;
}

QELStateCommand::~QELStateCommand() {
  LiveCommands().erase(this);
  // The states let go of their agents (some may outlive the command).
  _states.clear();
}

// A serial of 0 only checks that a live command has this address. Any other serial must also
// match, which tells a new command at a reused address from a destroyed one.
int QELStateCommand::IsAlive(const QELStateCommand* command, unsigned long serial) {
  auto found = LiveCommands().find(command);
  return found != LiveCommands().end() && (serial == 0 || found->second == serial) ? 1 : 0;
}

// The base graph is empty; subclasses override BuildGraph to add their states.
void QELStateCommand::BuildGraph() {}

// Zero lets StartDialog go on. A nonzero answer keeps the command from starting, and StartDialog
// passes that value back.
int QELStateCommand::Activate(QELCommand*, QELNotification*) { return 0; }

int QELStateCommand::Desactivate(QELCommand*, QELNotification*) { return 0; }

// Zero lets CancelDialog go on and a nonzero answer makes it refuse; FinishOnItsOwn ignores the
// answer.
int QELStateCommand::Cancel(QELCommand*, QELNotification*) { return 0; }

const char* QELStateCommand::GetResourceFilename(int level) {
  // Level 0 names this class, and each higher level climbs one base class, so level 1 asks
  // QELDialogAgent for its level 0.
  return level <= 0 ? "QELStateCommand" : QELDialogAgent::GetResourceFilename(level - 1);
}

// The graph.

QELDialogState* QELStateCommand::GetInitialState(const char* name) {
  // The first call creates and names the initial state; later calls return it and ignore the name.
  if (!_initial) _initial = AddDialogState(name);
  return _initial;
}

QELDialogState* QELStateCommand::AddDialogState(const char* name) {
  return Keep(_states, this, name);
}

QELDialogTransition* QELStateCommand::AddTransition(QELDialogState* from, QELDialogState* to,
                                                    QELStateCondition* condition,
                                                    QELDiaAction* action) {
  // Both ends must belong to this command. A null target is allowed and makes a transition that
  // ends the dialog when fired. Transitions are tried in the order they are added.
  if (!from || from->GetCommand() != this || (to && to->GetCommand() != this)) return nullptr;
  QELDialogTransition* transition = Keep(_transitions, from, to, condition, action);
  from->_transitions.push_back(transition);
  return transition;
}

// Conditions stay owned by the command and can be shared by several transitions or combined with
// And, Or and Not.
QELStateCondition* QELStateCommand::Condition(QELDiaMethod method, void* data) {
  _conditions.push_back(std::make_unique<MethodCondition>(this, std::move(method), data));
  return _conditions.back().get();
}

QELStateCondition* QELStateCommand::IsOutputSetCondition(QELDialogAgent* agent) {
  _conditions.push_back(std::make_unique<OutputSetCondition>(agent));
  return _conditions.back().get();
}

QELStateCondition* QELStateCommand::IsLastModifiedAgentCondition(QELDialogAgent* agent,
                                                                 const char* notificationClass) {
  _conditions.push_back(std::make_unique<LastModifiedCondition>(this, agent, notificationClass));
  return _conditions.back().get();
}

QELStateCondition* QELStateCommand::AndCondition(QELStateCondition* first,
                                                 QELStateCondition* second) {
  _conditions.push_back(std::make_unique<AndOrCondition>(first, second, true));
  return _conditions.back().get();
}

QELStateCondition* QELStateCommand::OrCondition(QELStateCondition* first,
                                                QELStateCondition* second) {
  _conditions.push_back(std::make_unique<AndOrCondition>(first, second, false));
  return _conditions.back().get();
}

QELStateCondition* QELStateCommand::NotCondition(QELStateCondition* condition) {
  // The leading :: selects the file's NotCondition class rather than this member function of the
  // same name.
  _conditions.push_back(std::make_unique<::NotCondition>(condition));
  return _conditions.back().get();
}

QELDialogAgentFilter* QELStateCommand::Filter(QELDiaFilterMethod method, void* data) {
  return Keep(_filters, this, std::move(method), data);
}

QELDiaAction* QELStateCommand::Action(QELDiaMethod action, QELDiaMethod undo, QELDiaMethod redo,
                                      void* data) {
  return Keep(_actions, this, std::move(action), std::move(undo), std::move(redo), data);
}

QELDiaAction* QELStateCommand::AndAction(QELDiaAction* first, QELDiaAction* second) {
  return Keep(_actions, this, first, second);
}

// What the command knows of its agents.

int QELStateCommand::IsLastModifiedAgent(const QELDialogAgent* agent) const {
  // Also true when the agent is a set containing the last valued agent, so a condition on a set
  // holds for any of its members.
  if (!agent || !_lastModified) return 0;
  if (agent == _lastModified) return 1;
  auto* set = dynamic_cast<const QELAgentSet*>(agent);
  return set && set->Contains(_lastModified) ? 1 : 0;
}

void QELStateCommand::AddCSOClient(QELDialogAgent* agent) {
  // Marks the agent to be valued from the current selection when a state holding it is entered;
  // see OfferSelection.
  if (agent) agent->_csoClient = true;
}

void QELStateCommand::ForgetAgent(const QELDialogAgent* agent) {
  // After this, IsLastModifiedAgent answers 0 for every agent until another agent is valued.
  if (_lastModified == agent) _lastModified = nullptr;
}

const char* QELStateCommand::GetCurrentStateName() const {
  return _current ? _current->GetName() : "";
}

// Held means owned by another command or belonging to at least one agent set.
bool QELStateCommand::IsHeld() const { return _owner || !_sets.empty(); }

int QELStateCommand::IsActiveCommand() const {
  if (!_running) return 0;
  // A held running command is active only while GetListeningCommand answers non-null.
  return !IsHeld() || GetListeningCommand() ? 1 : 0;
}

QELStateCommand* QELStateCommand::GetOutermostCommand() {
  QELStateCommand* command = this;
  // Climbs at most 64 levels. A command without a direct owner takes the owner of the first agent
  // set it belongs to as the next holder.
  for (int depth = 0; depth < 64; ++depth) {  // a command never holds itself
    QELStateCommand* holder = command->_owner;
    if (!holder && !command->_sets.empty()) holder = command->_sets.front()->_owner;
    if (!holder) break;
    command = holder;
  }
  return command;
}

// A command with no current state, or one that is not active, offers no agents. A held command
// among the agents is followed by its own listening agents, so notifications reach inner running
// states too.
std::vector<QELDialogAgent*> QELStateCommand::GetListeningAgents() const {
  std::vector<QELDialogAgent*> agents;
  if (!_current || !IsActiveCommand()) return agents;
  std::vector<QELDialogAgent*> flat;
  Flatten(_current->GetAgents(), flat);
  for (QELDialogAgent* agent : flat) {
    agents.push_back(agent);
    if (auto* held = dynamic_cast<QELStateCommand*>(agent)) {
      std::vector<QELDialogAgent*> inner = held->GetListeningAgents();
      agents.insert(agents.end(), inner.begin(), inner.end());
    }
  }
  return agents;
}

// Agents are tried in listening order; the first that accepts stops the search and 1 is returned.
int QELStateCommand::OfferNotification(QELCommand* source, QELNotification* notification) {
  for (QELDialogAgent* agent : GetListeningAgents())
    if (agent->ReceiveNotification(source, notification)) return 1;
  return 0;
}

int QELStateCommand::OfferNotification(QELDlgObject* source, QELNotification* notification) {
  for (QELDialogAgent* agent : GetListeningAgents())
    if (agent->ReceiveNotification(source, notification)) return 1;
  return 0;
}

// Running the graph.

int QELStateCommand::StartDialog() {
  // A command already running or awaiting destruction is not started again. BuildGraph runs at
  // most once, and if it requests destruction the start is abandoned.
  if (IsDestructionRequested() || _running) return 1;
  if (!_graphBuilt) {
    _graphBuilt = true;
    BuildGraph();
    if (IsDestructionRequested()) return 1;
  }
  // A nonzero Activate answer is returned as is, and the command stays stopped.
  int answer = Activate(nullptr, nullptr);
  if (answer != 0) return answer;
  _running = true;
  _ended = _cancelled = false;
  if (_initial) Enter(_initial);
  return 0;
}

void QELStateCommand::InitializeAcquisition() {
  QELDialogAgent::InitializeAcquisition();
  // A held command that ran starts again from its initial state.
  if (!_graphBuilt || _cancelled || (!_running && !_ended)) return;
  _running = true;
  _ended = false;
  if (_initial) Enter(_initial);
}

void QELStateCommand::OnAgentValued(QELDialogAgent* agent) {
  // The agent is recorded before evaluation so that last-modified conditions see it.
  _lastModified = agent;
  Evaluate();
}

void QELStateCommand::Evaluate() {
  // An agent valued while a transition runs (by its action, or a held command ending)
  // is looked at once that transition is done.
  if (_evaluating) {
    _evaluateAgain = true;
    return;
  }
  _evaluating = true;
  do {
    _evaluateAgain = false;
    EvaluateCurrentState();
  } while (_evaluateAgain && _running);
  _evaluating = false;
}

void QELStateCommand::EvaluateCurrentState() {
  QELDialogState* source = _current;
  if (!source || !_running) return;
  // Conditions may change the graph's agents, not its transitions: a copy is enough.
  const std::vector<QELDialogTransition*> transitions = source->GetTransitions();
  // The first transition whose condition is null or true fires, and at most one fires per pass. A
  // condition that moves or stops the command ends the pass.
  for (QELDialogTransition* transition : transitions) {
    QELStateCondition* condition = transition->GetCondition();
    if (condition && !condition->Evaluate()) {
      if (_current != source || !_running) return;
      continue;
    }
    Fire(transition);
    return;
  }
}

void QELStateCommand::Fire(QELDialogTransition* transition) {
  // Changes made by a transition that leaves no step stand and are not kept.
  auto changes = std::make_shared<QELSpecTransaction>();
  // Everything done to the model until Fire returns is recorded, including the target state's
  // enter action and any held commands it starts.
  Recording recording(*changes);
  QELDiaAction* action = transition->GetAction();
  if (action && !action->Execute()) return;  // stays in the source state
  if (!_running) return;                     // the action ended the command
  // No-undo actions leave no step. Otherwise the step goes on the outermost command's history with
  // this command's serial, so undo from the top can skip commands destroyed since, and a new step
  // drops the redo list.
  if (!action || !action->IsNoUndo()) {
    QELStateCommand* outermost = GetOutermostCommand();
    outermost->_history.push_back({this, _serial, transition, changes});
    outermost->_redoSteps.clear();
  }
  // The leave action runs even on a self-transition, but agents are cancelled only when the state
  // changes, so a loop back keeps them activated.
  if (QELDiaAction* leave = transition->GetSource()->GetLeaveAction()) leave->Execute();
  if (transition->GetTarget() != transition->GetSource()) CancelStateAgents();
  if (transition->GetTarget())
    Enter(transition->GetTarget());
  else
    EndDialog();
}

void QELStateCommand::Enter(QELDialogState* state) {
  _current = state;
  // Each later stage re-checks that the state is still current and the command still running,
  // because the enter action, a held command or a selection can fire a transition or end the
  // command.
  if (QELDiaAction* entry = state->GetEnterAction()) entry->Execute();
  if (_current != state || !_running) return;
  StartHeldCommands(state);
  if (_current != state || !_running) return;
  ActivateStateAgents(state);
  if (_current == state && _running) OfferSelection(state);
}

void QELStateCommand::ActivateStateAgents(QELDialogState* state) {
  if (_agentsActivatedIn == state) return;  // still up from the last entry
  _agentsActivatedIn = state;
  // Held commands in the list are skipped here, since StartHeldCommands starts them.
  const std::vector<QELDialogAgent*> agents = state->GetAgents();
  for (QELDialogAgent* agent : agents)
    if (!dynamic_cast<QELStateCommand*>(agent)) agent->Activate(this, nullptr);
}

void QELStateCommand::CancelStateAgents() {
  // Cancels the agents of the state that last activated them, which need not be the current one.
  // The marker is cleared first so that the next entry activates them again.
  QELDialogState* state = _agentsActivatedIn;
  if (!state) return;
  _agentsActivatedIn = nullptr;
  const std::vector<QELDialogAgent*> agents = state->GetAgents();
  for (QELDialogAgent* agent : agents)
    if (!dynamic_cast<QELStateCommand*>(agent)) agent->Cancel(this, nullptr);
}

void QELStateCommand::StartHeldCommands(QELDialogState* state) {
  const std::vector<QELDialogAgent*> agents = state->GetAgents();
  for (QELDialogAgent* agent : agents) {
    auto* held = dynamic_cast<QELStateCommand*>(agent);
    // A held command that ended or was cancelled is not restarted by entering the state again.
    if (held && !held->_running && !held->_ended && !held->_cancelled) held->StartDialog();
  }
}

void QELStateCommand::OfferSelection(QELDialogState* state) {
  // With no editor or an empty selection, client agents are still marked as offered and get no
  // value.
  QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor();
  QELCSO* selection = editor ? editor->GetCSO() : nullptr;
  std::vector<QELDialogAgent*> agents;
  Flatten(state->GetAgents(), agents);
  for (QELDialogAgent* agent : agents) {
    if (!agent->_csoClient || agent->_csoOffered) continue;
    agent->_csoOffered = true;  // first valued from the selection, and only then
    if (selection && !selection->IsEmpty() && agent->CanTakeInput())
      agent->TakeSelection(selection);
    if (_current != state || !_running) return;
  }
}

void QELStateCommand::Stop() {
  _current = nullptr;
  _running = false;
}

void QELStateCommand::EndDialog() {
  Stop();
  _ended = true;
  // An unheld command finishes and is destroyed; a held one keeps its ended state for its holder.
  if (!IsHeld()) {
    FinishOnItsOwn();
    return;
  }
  // Its output is set for the command holding it, which then looks at its transitions.
  if (!Take(0, ClickValuation)) _valued = true;
}

void QELStateCommand::FinishOnItsOwn() {
  Cancel(nullptr, nullptr);  // the platform's end-of-command call; its answer does not matter
  // The editor step must be left before the history is cleared, because it takes its changes from
  // that history.
  LeaveEditorStep();
  _history.clear();
  _redoSteps.clear();
  _valued = true;
  RequestDelayedDestruction();
}

void QELStateCommand::LeaveEditorStep() {
  QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor();
  // Nothing is left unless the command asks for an editor step, fired at least one undoable
  // transition and an editor is current.
  if (!_editorStepAtEnd || _history.empty() || !editor) return;
  QELDiaNoEngine* engine = editor->GetNoEngine();
  // The engine records a step named after the command, while the model changes themselves are kept
  // in this file's map under that engine.
  engine->AddStep(GetName());
  EditorHistory& history = EditorHistories()[engine];
  // A new step makes the earlier undone steps unreachable.
  history.undone.clear();
  EditorStep step{{}, engine->GetOpenBlockCount() > 0, engine->GetUndoSteps().size()};
  // Inside one manual block the commands ending make one step.
  bool sameBlock = step.inBlock && !history.done.empty() && history.done.back().inBlock &&
                   history.done.back().engineSteps == step.engineSteps;
  if (!sameBlock) history.done.push_back(std::move(step));
  // Changes are appended oldest first, in the command's history order.
  for (const Step& made : _history)
    if (made.changes) history.done.back().changes.push_back(made.changes);
}

int QELStateCommand::UndoEditorStep(const QELDiaNoEngine* engine) {
  auto found = EditorHistories().find(engine);
  if (found == EditorHistories().end() || found->second.done.empty()) return 0;
  EditorHistory& history = found->second;
  EditorStep step = std::move(history.done.back());
  history.done.pop_back();
  // Transactions are undone newest first, each in the state the later ones left.
  for (auto changes = step.changes.rbegin(); changes != step.changes.rend(); ++changes)
    (*changes)->Undo();
  history.undone.push_back(std::move(step));
  return 1;
}

int QELStateCommand::RedoEditorStep(const QELDiaNoEngine* engine) {
  auto found = EditorHistories().find(engine);
  if (found == EditorHistories().end() || found->second.undone.empty()) return 0;
  EditorHistory& history = found->second;
  EditorStep step = std::move(history.undone.back());
  history.undone.pop_back();
  // Transactions are redone in their original order.
  for (const auto& changes : step.changes) changes->Redo();
  history.done.push_back(std::move(step));
  return 1;
}

void QELStateCommand::ForgetEditorSteps(const QELDiaNoEngine* engine) {
  // Drops all done and undone steps for the engine; an engine with none is ignored.
  auto found = EditorHistories().find(engine);
  if (found == EditorHistories().end()) return;
  // Taken out first: a feature let go may end a command that leaves a step here.
  EditorHistory forgotten = std::move(found->second);
  // The history taken out dies at the end of the function, once the map no longer holds it.
  EditorHistories().erase(found);
}

int QELStateCommand::CancelDialog() {
  // Returns 1 after cancelling, and 0 when the command is not running or its Cancel answers
  // nonzero.
  if (!_running || Cancel(nullptr, nullptr) != 0) return 0;
  CancelStateAgents();
  Stop();
  // _cancelled keeps StartHeldCommands and InitializeAcquisition from restarting it.
  _cancelled = true;
  _history.clear();
  _redoSteps.clear();
  if (!IsHeld()) RequestDelayedDestruction();  // a held command belongs to its holder
  return 1;
}

// Undo and redo of the steps of the outermost command.

int QELStateCommand::UndoTransition() {
  // Steps whose command is gone, or whose address now holds another command, are discarded rather
  // than undone. The newest live step is undone, and 0 means none was left.
  while (!_history.empty()) {
    Step step = _history.back();
    _history.pop_back();
    if (!IsAlive(step.command, step.serial)) continue;
    QELStateCommand* command = step.command;
    QELDialogTransition* transition = step.transition;
    // The action's undo runs before the recorded model changes are rolled back.
    if (QELDiaAction* action = transition->GetAction()) action->Undo();
    if (step.changes) step.changes->Undo();
    // A step that ended its command brings it back to running at the transition's source and no
    // longer valued.
    if (!transition->GetTarget()) {  // back before its end
      command->_ended = false;
      command->_running = true;
      command->_valued = false;
    }
    command->_current = transition->GetSource();
    _redoSteps.push_back(step);
    return 1;
  }
  return 0;
}

int QELStateCommand::RedoTransition() {
  while (!_redoSteps.empty()) {
    Step step = _redoSteps.back();
    _redoSteps.pop_back();
    if (!IsAlive(step.command, step.serial)) continue;
    QELStateCommand* command = step.command;
    QELDialogTransition* transition = step.transition;
    // Reverses undo's order: the recorded changes first, then the action's redo, with _redoMode
    // true only during that redo.
    if (step.changes) step.changes->Redo();
    command->_redoMode = true;
    if (QELDiaAction* action = transition->GetAction()) action->Redo();
    command->_redoMode = false;
    // A step into a target moves the command there; a step that ended the command ends it again
    // and marks it valued.
    if (transition->GetTarget()) {
      command->_current = transition->GetTarget();
    } else {
      command->Stop();
      command->_ended = true;
      command->_valued = true;
    }
    _history.push_back(step);
    return 1;
  }
  return 0;
}
