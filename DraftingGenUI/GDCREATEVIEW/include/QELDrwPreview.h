// The base of the interactive previews in which the user orients a part and places it
// on the current sheet before views are generated from it. It keeps what every preview
// shares (rotation step, encumbrance, part, drawing and window, look and animation
// state) and places a new preview beside the sheet's views; drawing and turning belong
// to the subclasses.
//
// A preview is a dialog agent of its owning command, held in the command's last state:
// the engine activates it when that state is entered and cancels it when the command
// leaves the state; the user's click on the sheet values it (an indication), which
// lets the command's final transition fire.
#pragma once

#include "QELIndicationAgent.h"
#include "QELIDrawing.h"
#include "QELILinkableObject.h"
#include "QELISheet.h"
#include "QELMathPlane.h"

class QELGraphAndDrwWindow;
class QELNotification;
class QELDlgModifyAngle;
class QELCallbackManager;

class QELDrwPreview : public QELIndicationAgent {
 public:
  QELDrwPreview();
  // A preview's mode is its command mode (3); the events that value it are the
  // indication agent's (clicks).
  using QELCommand::GetMode;

  // The agent's life in its state: the subclass builds the preview, does nothing while
  // another command runs, and takes the preview down. 0 to go on.
  int Activate(QELCommand* from, QELNotification* notification) override = 0;
  int Desactivate(QELCommand* from, QELNotification* notification) override = 0;
  int Cancel(QELCommand* from, QELNotification* notification) override = 0;
  // The projection plane, and the position on the sheet, of the view of that index.
  virtual void GetViewPlane(QELMathPlane& plane, int viewIndex) = 0;
  virtual void GetViewPosition(double& x, double& y, int viewIndex) = 0;
  // The plane the preview starts from; selector 1 front, 8 isometric.
  virtual void SetViewPlane(const QELMathPlane& plane, int& selector) = 0;
  virtual void GetEncumbrancy(double& width, double& height);
  virtual void SetRotationAngle(float angle);
  virtual void SetWindow(QELGraphAndDrwWindow* window);
  // An empty handle keeps the part set before.
  virtual void SetLinkedObject(const QELILinkableObject_var& linkable);
  // 1 front, 8 isometric, 12 unfolded.
  virtual int GetPreviewType();
  virtual int HasFrontView();
  virtual QELIDrawing* GetDrawing();

  // Places a preview of that size next to the sheet's views (40 mm to their right, its
  // top on theirs), or moves x, y by half the sheet frame when the sheet has no views.
  void ComputeDefaultPosition(const QELISheet_var& sheet, double& x, double& y, double width,
                              double height);

  float GetRotationAngle() const { return _rotationAngle; }
  QELGraphAndDrwWindow* GetWindow() const { return _window; }
  const QELILinkableObject_var& GetLinkedObject() const { return _linkable; }
  int IsAnimationEnabled() const { return _animationEnabled; }
  int GetUILook() const { return _uiLook; }
  int IsTestHarness() const { return _testHarness; }
  int IsSilent() const { return _silent; }
  void SetSilent(int silent) { _silent = silent; }

 protected:
  ~QELDrwPreview() override;

  float _rotationAngle;
  double _width = 0.;
  double _height = 0.;
  QELGraphAndDrwWindow* _window = nullptr;
  QELILinkableObject_var _linkable;
  int _animationEnabled = 0;
  int _animationSteps = 0;
  int _animateStepsCurNum = 0;
  int _animationKind = 0;
  int _animationRunning = 0;
  float _stepFactor = 1.f;
  QELCallbackManager* _updateCallbackManager = nullptr;
  long _updateCallback = 0;  // the viewer's callback, 0 when none
  int _uiLook = 0;
  QELIDrawing* _drawing = nullptr;
  // Per-frame plane directions of the isometric-to-front animation (row 1 start, row
  // 24 target); the subclass fills them before playing it.
  double _animationTable[25][8];
  int _previewType = 0;
  int _hasFrontView = 0;
  int _testHarness = 0;
  int _silent = 0;
  // The rotation-angle dialog while it is open; owned by the dialog framework.
  QELDlgModifyAngle* _angleDialog = nullptr;
};
