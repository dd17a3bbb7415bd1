// Conditions of transitions and acquisition filters of agents. Both are made by a
// state command (Condition, IsOutputSetCondition, ..., Filter), owned by it and bound
// to it: a member condition or filter is called on that command. Conditions may have
// side effects (store a pick, re-arm an agent): the engine asks them once per
// evaluation, in the order of the transitions, and And/Or stop at the first answer
// that decides.
#pragma once

#include "QELDiaMethod.h"

class QELDialogAgent;
class QELStateCommand;

class QELStateCondition {
 public:
  virtual ~QELStateCondition() = default;
  virtual bool Evaluate() = 0;

 protected:
  QELStateCondition() = default;
};

class QELDialogAgentFilter {
 public:
  // Whether the agent may take the value it holds as a candidate.
  bool Accept(QELDialogAgent* agent) const { return _method(_command, agent, _data); }

 private:
  friend class QELStateCommand;
  QELDialogAgentFilter(QELStateCommand* command, QELDiaFilterMethod method, void* data)
      : _command(command), _method(std::move(method)), _data(data) {}

  QELStateCommand* _command;
  QELDiaFilterMethod _method;
  void* _data;
};
