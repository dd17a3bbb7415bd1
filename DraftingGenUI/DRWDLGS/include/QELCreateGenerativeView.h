// The command that makes a generative view in the current sheet from elements picked in
// the window of a 3D document. Its graph is a selection dialog; what the picks mean (a
// plane, lines and points defining one, the body or product to project), the preview
// and the view itself belong to the view creation data manager. The picks come from an
// other-document agent ("Fsur") that starts a multi-document sub-command in the 3D
// document for each pick.
//
// Bit 0 of the mode set: the caller supplies the 3D selection to the data manager, and
// the command has no pick agent and subscribes to nothing. A derived command sets the
// window and the preview, and gives the data manager its preview and view kind, before
// the graph is built.
#pragma once

#include <memory>

#include "QELCallbackManager.h"
#include "QELGenViewCommandBase.h"

class QELBaseUnknown;
class QELDrwPreview;
class QELFrmWindow;
class QELOtherDocumentAgent;
class QELPathElement;
class QELViewCreationDataMgr;

class QELCreateGenerativeView : public QELGenViewCommandBase {
  QEL_DECLARE_CLASS
 public:
  explicit QELCreateGenerativeView(int mode);
  ~QELCreateGenerativeView() override;

  // Transition conditions: each asks the data manager about the pick agent's path (none
  // without agent) and re-arms the agent where the pick was taken or must be replaced.
  virtual int CheckSubPart(void* data);
  virtual int CheckSubProduct(void* data);
  virtual int CheckValidGeometry(void* data);
  virtual int CheckLine(void* data);
  virtual int CheckPoint(void* data);
  virtual int CheckLineFrom2Points(void* data);
  virtual int CheckPlane(void* data);
  virtual int CheckPlaneFromLinePoint(void* data);
  virtual int CheckPlaneFrom2Lines(void* data);
  virtual int BackToSelection(void* data);
  virtual int CheckPlaneFromPointLine(void* data);
  // The action of the last transition: the data manager creates the view.
  virtual int RunViewCreation(void* data);
  // A part, model or product window activated while the command runs.
  virtual void OnEditorActivated(QELBaseUnknown* publisher, QELNotification* notification,
                                 void* data, QELCallback callback);
  // 1 when Ctrl was held at the last pick.
  virtual int IsCtrlPressed();

  // The first activation goes on; later ones (a reframe) are refused.
  int Activate(QELCommand* from, QELNotification* notification) override;
  // Drops the editor-activated subscription.
  int Cancel(QELCommand* from, QELNotification* notification) override;
  const char* GetResourceFilename(int level) override;
  void BuildGraph() override;

  QELViewCreationDataMgr* GetDataManager() const { return _dataManager.get(); }
  QELDrwPreview* GetPreview() const { return _preview; }
  QELOtherDocumentAgent* GetPickAgent() const { return _pickAgent.get(); }
  QELFrmWindow* GetCurrentWindow() const { return _currentWindow; }
  int HasActivated3DWindow() const { return _3DWindow; }

 protected:
  // For the single-view commands: the current window, a preview of that kind, and the
  // data manager given preview, view kind and the journal entry.
  void SetUpSingleView(int previewKind, int viewKind);

  QELFrmWindow* _currentWindow = nullptr;
  // Owned: released (delayed destruction) with the command.
  QELDrwPreview* _preview = nullptr;
  std::unique_ptr<QELViewCreationDataMgr> _dataManager;

 private:
  QELPathElement* PickedPath() const;
  void Rearm();

  int _mode;
  std::unique_ptr<QELOtherDocumentAgent> _pickAgent;
  int _activated = 0;
  int _3DWindow = 0;
};
