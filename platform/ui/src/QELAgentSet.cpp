/*
 * Implements an agent set: a dialog agent grouping other agents, counted as valued when any member
 * is, and re-armed together with its members. Membership is kept on both sides, because the set
 * lists its members and each member lists its sets. The destructor therefore tells every member to
 * forget the set.
 */
#include "QELAgentSet.h"

#include <algorithm>

QEL_IMPLEMENT_CLASS(QELAgentSet, QELDialogAgent, Implementation, "DialogEngine")

QELAgentSet::QELAgentSet(const char* name, QELDlgEngBehavior behavior)
    : QELDialogAgent(name, behavior) {}

QELAgentSet::~QELAgentSet() {
  for (QELDialogAgent* member : _members) member->ForgetSet(this);
}

void QELAgentSet::AddAgent(QELDialogAgent* agent) {
  // Null, the set itself and a member already held are refused, so each agent appears once on each
  // side.
  if (!agent || agent == this || Contains(agent)) return;
  _members.push_back(agent);
  agent->_sets.push_back(this);
}

int QELAgentSet::Contains(const QELDialogAgent* agent) const {
  return std::find(_members.begin(), _members.end(), agent) != _members.end() ? 1 : 0;
}

int QELAgentSet::IsOutputSet() const {
  return std::any_of(_members.begin(), _members.end(),
                     [](const QELDialogAgent* member) { return member->IsOutputSet() != 0; })
             ? 1
             : 0;
}

void QELAgentSet::InitializeAcquisition() {
  QELDialogAgent::InitializeAcquisition();
  for (QELDialogAgent* member : _members) member->InitializeAcquisition();
}

void QELAgentSet::ForgetMember(const QELDialogAgent* agent) {
  _members.erase(std::remove(_members.begin(), _members.end(), agent), _members.end());
}
