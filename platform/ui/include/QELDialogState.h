// A state of a state command: the agents it waits for, in the order added, its
// transitions in the order added, and optional actions run when a transition enters
// or leaves it. States are made and owned by their command (GetInitialState,
// AddDialogState).
#pragma once

#include <string>
#include <vector>

class QELDiaAction;
class QELDialogAgent;
class QELDialogTransition;
class QELStateCommand;

class QELDialogState {
 public:
  const char* GetName() const { return _name.c_str(); }
  QELStateCommand* GetCommand() const { return _command; }

  // The agent listens while the state is its command's current state. An agent may
  // stand in several states of its command; added twice to a state it is kept once.
  void AddDialogAgent(QELDialogAgent* agent);
  const std::vector<QELDialogAgent*>& GetAgents() const { return _agents; }
  int Holds(const QELDialogAgent* agent) const;

  // Run (answers ignored) each time a transition enters, respectively leaves, the
  // state, self transitions included; the entry action also when the command starts in
  // its initial state. Not run by undo and redo.
  void SetEnterAction(QELDiaAction* action) { _enterAction = action; }
  void SetLeaveAction(QELDiaAction* action) { _leaveAction = action; }
  QELDiaAction* GetEnterAction() const { return _enterAction; }
  QELDiaAction* GetLeaveAction() const { return _leaveAction; }

  const std::vector<QELDialogTransition*>& GetTransitions() const { return _transitions; }

  QELDialogState(const QELDialogState&) = delete;
  QELDialogState& operator=(const QELDialogState&) = delete;
  ~QELDialogState();

 private:
  friend class QELDialogAgent;
  friend class QELStateCommand;
  QELDialogState(QELStateCommand* command, const char* name);
  void Forget(const QELDialogAgent* agent);

  QELStateCommand* _command;
  std::string _name;
  std::vector<QELDialogAgent*> _agents;
  std::vector<QELDialogTransition*> _transitions;  // owned by the command
  QELDiaAction* _enterAction = nullptr;
  QELDiaAction* _leaveAction = nullptr;
};
