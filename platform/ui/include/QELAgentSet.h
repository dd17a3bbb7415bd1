// A set of agents standing in a state as one: its members listen while it does, a
// member valued is the last modified agent of the command, and the set is valued while
// one of its members is. Re-arming the set re-arms every member.
#pragma once

#include <vector>

#include "QELDialogAgent.h"

class QELAgentSet : public QELDialogAgent {
  QEL_DECLARE_CLASS
 public:
  explicit QELAgentSet(const char* name = nullptr, QELDlgEngBehavior behavior = 0);
  ~QELAgentSet() override;

  // Members are not owned; a member added twice is kept once.
  void AddAgent(QELDialogAgent* agent);
  const std::vector<QELDialogAgent*>& GetAgents() const { return _members; }
  int Contains(const QELDialogAgent* agent) const;

  int IsOutputSet() const override;
  void InitializeAcquisition() override;

 private:
  friend class QELDialogAgent;
  void ForgetMember(const QELDialogAgent* agent);
  std::vector<QELDialogAgent*> _members;
};
