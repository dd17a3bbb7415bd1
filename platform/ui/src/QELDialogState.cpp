/*
 * A state of a state command lists the agents that may take input while it is current, with links
 * kept both ways. Adding an agent records the state in the agent and makes the command its owner.
 * Destroying the state unlinks each agent.
 */
#include "QELDialogState.h"

#include <algorithm>

#include "QELDialogAgent.h"
#include "QELStateCommand.h"

QELDialogState::QELDialogState(QELStateCommand* command, const char* name)
    : _command(command), _name(name ? name : "") {}

QELDialogState::~QELDialogState() {
  for (QELDialogAgent* agent : _agents) {
    agent->ForgetState(this);
    // Clears ownership only if no other command has taken the agent since.
    if (agent->_owner == _command) agent->_owner = nullptr;
  }
}

void QELDialogState::AddDialogAgent(QELDialogAgent* agent) {
  // Null agents, the command itself and agents already held are ignored.
  if (!agent || agent == _command || Holds(agent)) return;
  _agents.push_back(agent);
  agent->_states.push_back(this);
  agent->_owner = _command;
}

int QELDialogState::Holds(const QELDialogAgent* agent) const {
  return std::find(_agents.begin(), _agents.end(), agent) != _agents.end() ? 1 : 0;
}

void QELDialogState::Forget(const QELDialogAgent* agent) {
  _agents.erase(std::remove(_agents.begin(), _agents.end(), agent), _agents.end());
}
