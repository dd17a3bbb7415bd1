/*
 * One-pick sub-command for planes. Its agent "A1" takes only planes; the command waits in
 * FirstState until the agent holds a path, then returns it through the shared
 * QELDrwReturnPickedPath, which ends the graph.
 */
#include "QELDrwMultiDocSubCmdSection.h"

#include "QELCommandFactory.h"
#include "QELDialogState.h"
#include "QELDrwMultiDocSubCmd.h"
#include "QELPathElementAgent.h"

QEL_IMPLEMENT_CLASS(QELDrwMultiDocSubCmdSection, QELMultiDocumentCommand, Implementation, "DraftingGenUI")
QEL_CREATE_CLASS(QELDrwMultiDocSubCmdSection);

QELDrwMultiDocSubCmdSection::QELDrwMultiDocSubCmdSection()
    : _agent(std::make_unique<QELPathElementAgent>("A1", 0x800800)) {
  _agent->SetElementType("QELPlane");
}

QELDrwMultiDocSubCmdSection::~QELDrwMultiDocSubCmdSection() = default;

void QELDrwMultiDocSubCmdSection::BuildGraph() {
  QELDialogState* first = GetInitialState("FirstState");
  first->AddDialogAgent(_agent.get());
  AddTransition(first, nullptr, IsOutputSetCondition(_agent.get()),
                Action(&QELDrwMultiDocSubCmdSection::ReturnPickedPath));
}

// Derives straight from the multi-document command, so level 1 skips the QELDrwMultiDocSubCmd
// resources.
const char* QELDrwMultiDocSubCmdSection::GetResourceFilename(int level) {
  return level <= 0 ? "QELDrwMultiDocSubCmdSection"
                    : QELMultiDocumentCommand::GetResourceFilename(level - 1);
}

int QELDrwMultiDocSubCmdSection::ReturnPickedPath(void*) {
  return QELDrwReturnPickedPath(*this, *_agent);
}
