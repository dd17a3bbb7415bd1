// A state command of the dialog engine: a graph of states, each waiting for its agents,
// and of transitions between them. BuildGraph makes the graph once, before the first
// activation; the initial state is entered when the command starts. When an agent of
// the current state is valued, the state's transitions are tried in the order added:
// the first whose condition holds (a missing one holds) fires: its action runs and,
// unless it answers false (the command then stays), the target is entered; a null
// target ends the command. A command is itself an agent: held in a state of another
// command, it starts when that state is entered and its end values it for its holder.
//
// Each fired transition is one undo step of the outermost command (its holders'
// history takes the steps of the commands they hold), unless its action declares no
// undo. A command that ends on its own (not held) gets the platform's end-of-command
// call (Cancel), leaves one step in the current editor's undo engine when it made undo
// steps, and asks for its delayed destruction.
//
// The model changes a transition makes (its action, the leave action, entering the
// target) are recorded in a feature transaction that its undo step keeps: undo runs the
// action's undo (its undo member sees the model as the action left it), then takes the
// changes back; redo makes the changes again, then runs the action's redo (a redo
// member, or the action in redo mode, which then leaves the model work to the
// transaction). The editor step of an ended command takes back and makes again the
// changes of all its steps (UndoEditorStep, RedoEditorStep).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QELDiaMethod.h"
#include "QELDialogAgent.h"

class QELDiaAction;
class QELDiaNoEngine;
class QELDialogState;
class QELSpecTransaction;
class QELDialogTransition;
class QELStateCondition;

class QELStateCommand : public QELDialogAgent {
  QEL_DECLARE_CLASS
 public:
  // The behaviour is an opaque flag set; the mode is the framework's command mode,
  // both kept as given.
  explicit QELStateCommand(const char* name = nullptr, QELDlgEngBehavior behavior = 0,
                           int mode = 0);
  ~QELStateCommand() override;

  // Overridden by each command to make its states, agents and transitions.
  virtual void BuildGraph();
  // 0 to go on, 1 to refuse. The engine calls Activate when the command starts (after
  // BuildGraph; a refusal leaves it not running), Cancel when it is cancelled (a refusal
  // keeps it running) and when it ends on its own (the answer is then ignored). Headless,
  // no other command takes the focus: the engine never calls Desactivate. The agents of
  // a state that are not state commands get Activate when the state is entered and
  // Cancel when the command leaves it (after the action of the transition that leaves
  // it), ends or is cancelled; a transition back to the same state leaves them be.
  int Activate(QELCommand* from, QELNotification* notification) override;
  int Desactivate(QELCommand* from, QELNotification* notification) override;
  int Cancel(QELCommand* from, QELNotification* notification) override;
  // "QELStateCommand" at level 0 and below, then the dialog agent's chain.
  const char* GetResourceFilename(int level) override;

  // The graph. GetInitialState makes the initial state on its first call and answers it
  // afterwards; AddDialogState makes another state. Transitions from a state are tried
  // in the order they were added; a null target ends the command. Null when the source
  // is not a state of this command.
  QELDialogState* GetInitialState(const char* name);
  QELDialogState* AddDialogState(const char* name);
  QELDialogTransition* AddTransition(QELDialogState* from, QELDialogState* to,
                                     QELStateCondition* condition = nullptr,
                                     QELDiaAction* action = nullptr);

  // Conditions, filters and actions, owned by the command.
  QELStateCondition* Condition(QELDiaMethod method, void* data = nullptr);
  QELStateCondition* IsOutputSetCondition(QELDialogAgent* agent);
  // The agent was the last valued; with a class, by a notification of that class.
  QELStateCondition* IsLastModifiedAgentCondition(QELDialogAgent* agent,
                                                  const char* notificationClass = nullptr);
  QELStateCondition* AndCondition(QELStateCondition* first, QELStateCondition* second);
  QELStateCondition* OrCondition(QELStateCondition* first, QELStateCondition* second);
  QELStateCondition* NotCondition(QELStateCondition* condition);
  QELDialogAgentFilter* Filter(QELDiaFilterMethod method, void* data = nullptr);
  QELDiaAction* Action(QELDiaMethod action, QELDiaMethod undo = nullptr,
                       QELDiaMethod redo = nullptr, void* data = nullptr);
  QELDiaAction* AndAction(QELDiaAction* first, QELDiaAction* second);

  // The agent valued last (an agent set answers for the member valued last).
  int IsLastModifiedAgent(const QELDialogAgent* agent) const;
  QELDialogAgent* GetLastModifiedAgent() const { return _lastModified; }
  // 1 while a step of this command is being redone.
  int IsRedoMode() const { return _redoMode ? 1 : 0; }
  // The agent is first valued from the current editor's selection: once, when a state
  // holding it is first entered while the selection is not empty.
  void AddCSOClient(QELDialogAgent* agent);

  // Where the command stands.
  QELDialogState* GetInitialState() const { return _initial; }
  QELDialogState* GetCurrentState() const { return _current; }
  // "" when the command is in no state (not started, ended, cancelled).
  const char* GetCurrentStateName() const;
  int IsRunning() const { return _running ? 1 : 0; }
  int IsEnded() const { return _ended ? 1 : 0; }
  int IsCancelled() const { return _cancelled ? 1 : 0; }
  // Running and, when held by another command, standing in its holder's current state.
  int IsActiveCommand() const;
  // The command holding this one, directly or through others (itself when none).
  QELStateCommand* GetOutermostCommand();

  // Engine entry points, for the harness, holders and agents.
  // Starts the command: BuildGraph on the first start, Activate, then the initial state
  // is entered (its entry action, commands it holds started, selection clients valued).
  // Answers Activate's answer (1 also when destruction was requested or it already
  // runs).
  int StartDialog();
  // Cancel; when accepted (0) the command stops and asks for its destruction. Answers 1
  // when cancelled.
  int CancelDialog();
  // Undoes (redoes) the last step of this command's history; 0 when there is none. Undo
  // puts the command that fired the transition back in its source state (back to
  // running when the transition ended it) around the action's undo; redo enters the
  // target again around the action's redo. No entry or leave action runs, and agents
  // keep their values: undo members re-arm what they need.
  int UndoTransition();
  int RedoTransition();
  int GetUndoStepCount() const { return static_cast<int>(_history.size()); }
  int GetRedoStepCount() const { return static_cast<int>(_redoSteps.size()); }
  // The agents listening in the current state, deep: members of agent sets and the
  // agents of commands held and active, in state order.
  std::vector<QELDialogAgent*> GetListeningAgents() const;
  // Offers a notification to the listening agents in order: 1 when one took it.
  int OfferNotification(QELCommand* source, QELNotification* notification);
  int OfferNotification(QELDlgObject* source, QELNotification* notification);

  // A held command re-armed starts again in its initial state (its values are kept).
  void InitializeAcquisition() override;

  // Every command gets a serial number of the process; IsAlive tells whether a command
  // (with that serial, when one is given) has not been destroyed.
  unsigned long GetSerial() const { return _serial; }
  static int IsAlive(const QELStateCommand* command, unsigned long serial = 0);

  // The editor steps ended commands left in that undo engine: undo takes back the model
  // changes of the last step done (of all its transitions, newest first), redo makes
  // those of the last step undone again; 1 when there was one. Commands ending while a
  // manual block is open make one step together, as in the undo engine. Forget lets go
  // of an engine's steps (before the engine dies, or when its history is emptied).
  static int UndoEditorStep(const QELDiaNoEngine* engine);
  static int RedoEditorStep(const QELDiaNoEngine* engine);
  static void ForgetEditorSteps(const QELDiaNoEngine* engine);

 protected:
  // Whether ending on its own leaves a step in the editor's undo engine (default 1).
  void SetEditorStepAtEnd(int leave) { _editorStepAtEnd = leave != 0; }

 private:
  friend class QELDialogAgent;
  struct Step {
    QELStateCommand* command;
    unsigned long serial;
    QELDialogTransition* transition;
    std::shared_ptr<QELSpecTransaction> changes;  // the model changes it made
  };

  void OnAgentValued(QELDialogAgent* agent);
  void Evaluate();
  void EvaluateCurrentState();
  void Fire(QELDialogTransition* transition);
  void Enter(QELDialogState* state);
  void StartHeldCommands(QELDialogState* state);
  void ActivateStateAgents(QELDialogState* state);
  void CancelStateAgents();
  void OfferSelection(QELDialogState* state);
  void EndDialog();
  void FinishOnItsOwn();
  void LeaveEditorStep();
  void Stop();
  void ForgetAgent(const QELDialogAgent* agent);
  bool IsHeld() const;
  template <class T, class... Args>
  T* Keep(std::vector<std::unique_ptr<T>>& store, Args&&... args);

  unsigned long _serial;
  std::vector<std::unique_ptr<QELDialogState>> _states;
  std::vector<std::unique_ptr<QELDialogTransition>> _transitions;
  std::vector<std::unique_ptr<QELStateCondition>> _conditions;
  std::vector<std::unique_ptr<QELDialogAgentFilter>> _filters;
  std::vector<std::unique_ptr<QELDiaAction>> _actions;
  QELDialogState* _initial = nullptr;
  QELDialogState* _current = nullptr;
  QELDialogAgent* _lastModified = nullptr;
  QELDialogState* _agentsActivatedIn = nullptr;  // whose agents got Activate last
  bool _graphBuilt = false;
  bool _running = false;
  bool _ended = false;
  bool _cancelled = false;
  bool _redoMode = false;
  bool _evaluating = false;
  bool _evaluateAgain = false;
  bool _editorStepAtEnd = true;
  std::vector<Step> _history;  // steps of this command and the commands it holds
  std::vector<Step> _redoSteps;
};
