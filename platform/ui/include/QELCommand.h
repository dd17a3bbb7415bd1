// A command of the command framework: a name, a father command and a command mode
// (the framework's word for how the command shares the application with others; kept
// as given). Commands die through RequestDelayedDestruction, so that a command may
// ask for its own end while it still runs.
#pragma once

#include <string>

#include "QELApplication.h"

class QELCommand : public QELDelayedDestroyable {
 public:
  // The father is not owned.
  explicit QELCommand(QELCommand* father = nullptr, const char* name = nullptr, int mode = 0);

  const char* GetName() const { return _name.c_str(); }
  int GetMode() const { return _mode; }
  QELCommand* GetFather() const { return _father; }
  void SetFather(QELCommand* father) { _father = father; }

 protected:
  ~QELCommand() override;

 private:
  QELCommand* _father;
  std::string _name;
  int _mode;
};
