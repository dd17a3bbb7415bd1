/*
 * Implements the sub-commands run in the 3D window. The concrete constructors create agent "A1"
 * with their element types. The shared BuildGraph waits in one state until that agent holds a
 * pick, and its action hands the path back through QELDrwReturnPickedPath with no target state,
 * ending the graph. The factory entries let the calling agent start them by class name.
 */
#include "QELDrwMultiDocSubCmd.h"

#include "QELCommandFactory.h"
#include "QELDialogState.h"
#include "QELDrwDlgsTraces.h"
#include "QELPathElement.h"
#include "QELPathElementAgent.h"

QEL_IMPLEMENT_CLASS(QELDrwMultiDocSubCmd, QELMultiDocumentCommand, Implementation, "DraftingGenUI")
QEL_IMPLEMENT_CLASS(QELDrwMultiDocSubCmdFront, QELDrwMultiDocSubCmd, Implementation, "DraftingGenUI")
QEL_IMPLEMENT_CLASS(QELDrwMultiDocSubCmdIsom, QELDrwMultiDocSubCmd, Implementation, "DraftingGenUI")
QEL_CREATE_CLASS(QELDrwMultiDocSubCmdFront);
QEL_CREATE_CLASS(QELDrwMultiDocSubCmdIsom);

namespace {
// Every sub-command's agent uses this behaviour, the section one included. The test checks the
// same value for all three.
constexpr QELDlgEngBehavior PickBehavior = 0x800800;
}

bool QELDrwReturnPickedPath(QELMultiDocumentCommand& command, QELPathElementAgent& agent) {
  // Re-arming lets go of the agent's reference: the path is held across it.
  QELPathElement* path = agent.GetValue();
  if (path) path->AddRef();
  agent.InitializeAcquisition();
  if (path) {
    // A refusal by the calling agent is only traced; the function returns true either way, and the
    // extra reference taken above is released on both paths.
    if (FAILED(command.ReturnValue(path)))
      XDocSubCommandTrace().TraPrint("the calling agent did not take the picked path");
    path->Release();
  }
  return true;
}

QELDrwMultiDocSubCmd::QELDrwMultiDocSubCmd() = default;

QELDrwMultiDocSubCmd::~QELDrwMultiDocSubCmd() = default;

// Relies on the concrete constructor having created _agent; the base constructor leaves it empty.
void QELDrwMultiDocSubCmd::BuildGraph() {
  QELDialogState* first = GetInitialState("FirstState");
  first->AddDialogAgent(_agent.get());
  AddTransition(first, nullptr, IsOutputSetCondition(_agent.get()),
                Action(&QELDrwMultiDocSubCmd::ReturnPickedPath));
}

const char* QELDrwMultiDocSubCmd::GetResourceFilename(int level) {
  return level <= 0 ? "QELDrwMultiDocSubCmd" : QELMultiDocumentCommand::GetResourceFilename(level - 1);
}

int QELDrwMultiDocSubCmd::ReturnPickedPath(void*) {
  return QELDrwReturnPickedPath(*this, *_agent);
}

QELDrwMultiDocSubCmdFront::QELDrwMultiDocSubCmdFront() {
  // The types listed below must match those the front command's Fsur agent takes.
  _agent = std::make_unique<QELPathElementAgent>("A1", PickBehavior);
  _agent->SetElementType("QELPlane");
  for (const char* type : {"QELIBasicTool", "QELIProduct", "QELLine", "QELPoint"})
    _agent->AddElementType(type);
}

QELDrwMultiDocSubCmdFront::~QELDrwMultiDocSubCmdFront() = default;

const char* QELDrwMultiDocSubCmdFront::GetResourceFilename(int level) {
  return level <= 0 ? "QELDrwMultiDocSubCmdFront" : QELDrwMultiDocSubCmd::GetResourceFilename(level - 1);
}

QELDrwMultiDocSubCmdIsom::QELDrwMultiDocSubCmdIsom() {
  _agent = std::make_unique<QELPathElementAgent>("A1", PickBehavior);
  // Any element at all, matching the isometric command's single pick.
  _agent->SetElementType("QELBaseUnknown");
}

QELDrwMultiDocSubCmdIsom::~QELDrwMultiDocSubCmdIsom() = default;

const char* QELDrwMultiDocSubCmdIsom::GetResourceFilename(int level) {
  return level <= 0 ? "QELDrwMultiDocSubCmdIsom" : QELDrwMultiDocSubCmd::GetResourceFilename(level - 1);
}
