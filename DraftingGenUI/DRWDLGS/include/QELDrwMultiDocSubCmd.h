// The sub-commands that the generative view commands start in the window of a 3D
// document: each waits for one pick with its agent "A1" and hands the picked path back
// to the calling agent, then ends. The concrete sub-commands choose what "A1" takes.
#pragma once

#include <memory>

#include "QELMultiDocumentCommand.h"

class QELPathElementAgent;

class QELDrwMultiDocSubCmd : public QELMultiDocumentCommand {
  QEL_DECLARE_CLASS
 public:
  ~QELDrwMultiDocSubCmd() override;
  void BuildGraph() override;
  const char* GetResourceFilename(int level) override;
  QELPathElementAgent* GetAgent() const { return _agent.get(); }

 protected:
  QELDrwMultiDocSubCmd();
  std::unique_ptr<QELPathElementAgent> _agent;

 private:
  int ReturnPickedPath(void* data);
};

// Planes, bodies, products, lines and points, for front and unfolded views.
class QELDrwMultiDocSubCmdFront : public QELDrwMultiDocSubCmd {
  QEL_DECLARE_CLASS
 public:
  QELDrwMultiDocSubCmdFront();
  ~QELDrwMultiDocSubCmdFront() override;
  const char* GetResourceFilename(int level) override;
};

// Any element, for isometric views.
class QELDrwMultiDocSubCmdIsom : public QELDrwMultiDocSubCmd {
  QEL_DECLARE_CLASS
 public:
  QELDrwMultiDocSubCmdIsom();
  ~QELDrwMultiDocSubCmdIsom() override;
  const char* GetResourceFilename(int level) override;
};

// Hands the path the agent holds back to the command's calling agent, after re-arming
// the agent (the path is kept alive meanwhile). True.
bool QELDrwReturnPickedPath(QELMultiDocumentCommand& command, QELPathElementAgent& agent);
