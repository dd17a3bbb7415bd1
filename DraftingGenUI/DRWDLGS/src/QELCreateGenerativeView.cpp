/*
 * Drives the generative view commands. The constructor ties a new data manager to the command and,
 * unless bit 0 of the mode is set, subscribes to editor activation. A derived constructor then
 * calls SetUpSingleView, and BuildGraph reads the preview it set to choose between the one-pick
 * isometric graph and the plane, line and point graph. Each pick arrives as the path held by the
 * other-document agent: the transition conditions hand that path to the data manager to judge, and
 * re-arm the agent when another pick is needed. The last transition lets the data manager create
 * the view. The destructor then releases agent, manager and preview in that order.
 */
#include "QELCreateGenerativeView.h"

#include "QELDialogState.h"
#include "QELDocument.h"
#include "QELDrwDlgsTraces.h"
#include "QELFrmEditor.h"
#include "QELFrmEvent.h"
#include "QELFrmLayout.h"
#include "QELGraphAndDrwWindow.h"
#include "QELOtherDocumentAgent.h"
#include "QELPreviewOrient.h"
#include "QELViewCreationDataMgr.h"

QEL_IMPLEMENT_CLASS(QELCreateGenerativeView, QELGenViewCommandBase, Implementation, "DraftingGenUI")

namespace {
// The isometric preview without front flag: the isometric command picks anything once.
constexpr int IsometricPreview = 8;

// True only for a non-null document of one of the three 3D kinds. The editor-activated handler
// uses it to set the 3D window flag.
bool Is3DDocument(const QELDocument* document) {
  return document && (document->IsAKindOf("QELPart") || document->IsAKindOf("model") ||
                      document->IsAKindOf("QELProduct"));
}
}  // namespace

// With bit 0 set the command never hears of editor activations, so _3DWindow stays 0 and
// CheckSubProduct always fails.
QELCreateGenerativeView::QELCreateGenerativeView(int mode)
    : _dataManager(std::make_unique<QELViewCreationDataMgr>()), _mode(mode) {
  _dataManager->SetCommand(this);
  if (_mode & 1) return;
  QELFrmLayout::GetCurrentLayout()->AddCallback(
      this, QELFrmEvent::EditorActivated,
      static_cast<QELCallbackMethod>(&QELCreateGenerativeView::OnEditorActivated));
}

QELCreateGenerativeView::~QELCreateGenerativeView() {
  // The sub-command the agent may have started dies with it; the manager and preview go
  // before the window they were drawn in is forgotten.
  _pickAgent.reset();
  _dataManager.reset();
  // The preview was made with new in SetUpSingleView and goes through delayed destruction rather
  // than delete. A command that never called SetUpSingleView has no preview and skips this.
  if (_preview) _preview->RequestDelayedDestruction();
  _preview = nullptr;
  _currentWindow = nullptr;
}

// Must run in the derived constructor, before BuildGraph, because BuildGraph reads the preview's
// type to choose the graph. Example: QELIsomView passes previewKind 8 and viewKind 1, and with no
// front flag on that preview BuildGraph builds the one-pick graph. QELFrontView's 1 and
// QELUnfoldedView's 12 give the plane, line and point graph.
void QELCreateGenerativeView::SetUpSingleView(int previewKind, int viewKind) {
  _currentWindow = QELFrmLayout::GetCurrentLayout()->GetCurrentWindow();
  _preview = new QELPreviewOrient(previewKind);
  // For a current window of any other kind the dynamic_cast yields null, and the preview is given
  // no window.
  _preview->SetWindow(dynamic_cast<QELGraphAndDrwWindow*>(_currentWindow));
  _dataManager->SetPreview(_preview);
  _dataManager->SetViewKind(viewKind);
  _dataManager->InitJournalLog(1);
}

// _activated is set here and never reset, so only the first call in the command's life returns 0.
// Each later call traces a warning and returns 1.
int QELCreateGenerativeView::Activate(QELCommand*, QELNotification*) {
  if (_activated) {
    GDAssistantTrace().TraPrint("[Warning] : QELCreateGenerativeView - Activate canceled . ");
    return 1;
  }
  _activated = 1;
  return 0;
}

int QELCreateGenerativeView::Cancel(QELCommand*, QELNotification*) {
  QELFrmLayout::GetCurrentLayout()->RemoveCallbacks(this, QELFrmEvent::EditorActivated);
  return 0;
}

// Level 0 names this class's resources. Higher levels defer to the state command with the level
// reduced by one, so level 2 reaches QELStateCommand's level 1.
const char* QELCreateGenerativeView::GetResourceFilename(int level) {
  return level <= 0 ? "QELCreateGenerativeView" : QELStateCommand::GetResourceFilename(level - 1);
}

void QELCreateGenerativeView::OnEditorActivated(QELBaseUnknown*, QELNotification*, void*,
                                                QELCallback) {
  // The editor current at the event is judged, not the publisher. The flag is recomputed on every
  // activation, so returning to the drawing window sets it back to 0.
  QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor();
  _3DWindow = editor && Is3DDocument(editor->GetDocument()) ? 1 : 0;
  if (_3DWindow)
    GDAssistantTrace().TraPrint("--------------------------> Editor relates to a Part, Model or Product");
}

int QELCreateGenerativeView::IsCtrlPressed() {
  // 0 without a pick agent. Otherwise tests the Ctrl bit of the modifier recorded at the agent's
  // last pick.
  return _pickAgent && (_pickAgent->GetLastModifier() & QELDialogAgent::ControlModifier) ? 1 : 0;
}

// A missing preview, as with mode bit 0 and no SetUpSingleView, makes isometric false and gives
// the plane, line and point graph.
void QELCreateGenerativeView::BuildGraph() {
  const bool isometric = _preview && _preview->GetPreviewType() == IsometricPreview &&
                         !_preview->HasFrontView();
  if (!(_mode & 1)) {
    // The agent starts the named sub-command in the 3D document. The element types set here match
    // the ones that sub-command's own agent takes, so the two must change together.
    _pickAgent = std::make_unique<QELOtherDocumentAgent>(
        "Fsur", isometric ? "QELDrwMultiDocSubCmdIsom" : "QELDrwMultiDocSubCmdFront",
        "QELDraftingGenUI", 0x800800);
    if (isometric) {
      _pickAgent->SetElementType("QELBaseUnknown");
    } else {
      _pickAgent->SetElementType("QELPlane");
      for (const char* type : {"QELIBasicTool", "QELIProduct", "QELLine", "QELPoint"})
        _pickAgent->AddElementType(type);
    }
    _pickAgent->SetBehavior(0x10);
    _pickAgent->SetBehavior(0x20);
  }
  // The pick agent listens only in the three selection states. In FirstState only the preview
  // agent runs, so after the plane is made further 3D picks are not fed to the conditions.
  QELDialogState* null = GetInitialState("NullState");
  QELDialogState* line = AddDialogState("StateLineAcquisition");
  QELDialogState* point = AddDialogState("StatePointAcquisition");
  QELDialogState* first = AddDialogState("FirstState");
  if (_pickAgent)
    for (QELDialogState* state : {null, line, point}) state->AddDialogAgent(_pickAgent.get());
  if (_preview) first->AddDialogAgent(_preview);

  using Self = QELCreateGenerativeView;
  // The sub-part and sub-product loops are tried first from NullState, so a body or product picked
  // before the plane is taken and the agent re-armed while the command stays in NullState.
  // Transitions are tried in the order added, as the test's graph listing checks.
  AddTransition(null, null, Condition(&Self::CheckSubPart));
  AddTransition(null, null, Condition(&Self::CheckSubProduct));
  if (isometric) {
    AddTransition(null, first, Condition(&Self::CheckValidGeometry));
  } else {
    AddTransition(null, line, Condition(&Self::CheckLine));
    AddTransition(null, point, Condition(&Self::CheckPoint));
    AddTransition(null, first, Condition(&Self::CheckPlane));
    AddTransition(line, first, Condition(&Self::CheckPlaneFromLinePoint));
    AddTransition(line, first, Condition(&Self::CheckPlaneFrom2Lines));
    AddTransition(line, line, Condition(&Self::BackToSelection));
    AddTransition(point, line, Condition(&Self::CheckLineFrom2Points));
    AddTransition(point, first, Condition(&Self::CheckPlaneFromPointLine));
    AddTransition(point, point, Condition(&Self::BackToSelection));
  }
  // The transition to no state is the command's last. Its action returns CreateViews' result as 1
  // or 0.
  AddTransition(first, nullptr, nullptr, Action(&Self::RunViewCreation));
}

// The path from the last pick, or null when the command has no agent (mode bit 0). Every condition
// passes this value on to the data manager.
QELPathElement* QELCreateGenerativeView::PickedPath() const {
  return _pickAgent ? _pickAgent->GetValue() : nullptr;
}

void QELCreateGenerativeView::Rearm() {
  if (_pickAgent) _pickAgent->InitializeAcquisition();
}

// The conditions that take the pick re-arm the agent for the next one; those that make
// the plane leave it valued, as the preview takes over.
int QELCreateGenerativeView::CheckSubPart(void*) {
  if (!_dataManager->IsASubPart(PickedPath())) return 0;
  Rearm();
  return 1;
}

int QELCreateGenerativeView::CheckSubProduct(void*) {
  if (!_3DWindow || !_dataManager->IsASubProduct(PickedPath())) return 0;
  Rearm();
  return 1;
}

// Inverted against the take-and-re-arm conditions: a valid geometry is left in the agent for the
// preview, while an invalid one re-arms for a new pick and keeps the command in NullState.
int QELCreateGenerativeView::CheckValidGeometry(void*) {
  if (_dataManager->IsAValidGeometry(PickedPath())) return 1;
  Rearm();
  return 0;
}

int QELCreateGenerativeView::CheckLine(void*) {
  if (!_dataManager->IsALine(PickedPath())) return 0;
  Rearm();
  return 1;
}

int QELCreateGenerativeView::CheckPoint(void*) {
  if (!_dataManager->IsAPoint(PickedPath())) return 0;
  Rearm();
  return 1;
}

int QELCreateGenerativeView::CheckLineFrom2Points(void*) {
  if (!_dataManager->IsALineFrom2Points(PickedPath())) return 0;
  Rearm();
  return 1;
}

// Like CheckValidGeometry: an acquired plane stays valued, and anything else re-arms the agent and
// returns 0 so the later transitions are not reached with a stale path.
int QELCreateGenerativeView::CheckPlane(void*) {
  if (_dataManager->IsAnAcquiredPlane(PickedPath())) return 1;
  Rearm();
  return 0;
}

// No re-arm on failure: the next transition from StateLineAcquisition, CheckPlaneFrom2Lines, tries
// the same path, and BackToSelection after it re-arms.
int QELCreateGenerativeView::CheckPlaneFromLinePoint(void*) {
  return _dataManager->IsAPlaneFromLinePoint(PickedPath()) ? 1 : 0;
}

int QELCreateGenerativeView::CheckPlaneFrom2Lines(void*) {
  return _dataManager->IsAPlaneFrom2Lines(PickedPath()) ? 1 : 0;
}

// Fails without re-arming so that the BackToSelection loop after it in StatePointAcquisition
// re-arms the agent.
int QELCreateGenerativeView::CheckPlaneFromPointLine(void*) {
  return _dataManager->IsAPlaneFromPointLine(PickedPath()) ? 1 : 0;
}

// Always true. It is added last from each acquisition state, so it catches a pick no earlier
// condition took, re-arms and stays put. Example: a second line parallel to the first fails both
// plane checks and lands here, keeping StateLineAcquisition.
int QELCreateGenerativeView::BackToSelection(void*) {
  GDAssistantTrace().TraPrint("-- DUMMY TRANSITION -- BACK TO SELECTION --");
  Rearm();
  return 1;
}

int QELCreateGenerativeView::RunViewCreation(void*) {
  return _dataManager->CreateViews() ? 1 : 0;
}
