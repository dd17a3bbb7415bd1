// A transition of a state command's graph: from a state to another (or to the end of
// the command when the target is null), taken when its condition holds (a missing one
// holds), running its action. Made and owned by the command (AddTransition).
#pragma once

class QELDiaAction;
class QELDialogState;
class QELStateCondition;

class QELDialogTransition {
 public:
  QELDialogState* GetSource() const { return _source; }
  // Null: the transition ends the command.
  QELDialogState* GetTarget() const { return _target; }
  QELStateCondition* GetCondition() const { return _condition; }
  QELDiaAction* GetAction() const { return _action; }
  void SetCondition(QELStateCondition* condition) { _condition = condition; }
  void SetAction(QELDiaAction* action) { _action = action; }

  QELDialogTransition(const QELDialogTransition&) = delete;
  QELDialogTransition& operator=(const QELDialogTransition&) = delete;
  ~QELDialogTransition() = default;

 private:
  friend class QELStateCommand;
  QELDialogTransition(QELDialogState* source, QELDialogState* target, QELStateCondition* condition,
                      QELDiaAction* action)
      : _source(source), _target(target), _condition(condition), _action(action) {}

  QELDialogState* _source;
  QELDialogState* _target;
  QELStateCondition* _condition;
  QELDiaAction* _action;
};
