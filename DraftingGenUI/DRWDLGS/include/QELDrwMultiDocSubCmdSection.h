// The sub-command that the section profiles' pick agent starts in the 3D window: one
// pick of a plane with its agent "A1", handed back to the calling agent.
#pragma once

#include <memory>

#include "QELMultiDocumentCommand.h"

class QELPathElementAgent;

class QELDrwMultiDocSubCmdSection : public QELMultiDocumentCommand {
  QEL_DECLARE_CLASS
 public:
  QELDrwMultiDocSubCmdSection();
  ~QELDrwMultiDocSubCmdSection() override;
  void BuildGraph() override;
  const char* GetResourceFilename(int level) override;
  QELPathElementAgent* GetAgent() const { return _agent.get(); }

 private:
  int ReturnPickedPath(void* data);
  std::unique_ptr<QELPathElementAgent> _agent;
};
