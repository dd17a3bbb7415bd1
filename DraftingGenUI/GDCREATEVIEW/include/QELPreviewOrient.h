// The oriented preview of the commands that make one view from a part: front (kind 1),
// isometric (8) and unfolded (12). Activated, it shows the part's 3D representation,
// scaled to the sheet and seen along the starting plane, in the current sheet's viewer
// with a frame around the part's encumbrance, placed beside the sheet's views; a click
// on the sheet places it there and accepts it, which values it for its command. The
// owner then reads the plane and the position back.
//
// The turning controls, the drag and the opening animation are not built: the plane
// stays as the view creation data set it.
#pragma once

#include <memory>

#include "QELDrwPreview.h"
#include "QELISheet.h"
#include "QELMathBox.h"

class QEL2DBagRep;
class QELDraftingViewer;
class QELDrw3DBagRep;
class QELDrw3DLinkAnalizer;

class QELPreviewOrient : public QELDrwPreview {
  QEL_DECLARE_CLASS
 public:
  explicit QELPreviewOrient(int& kind);

  // Builds the preview (a plane and a part must have been set); a second activation
  // before Cancel does nothing. 0.
  int Activate(QELCommand* from, QELNotification* notification) override;
  int Desactivate(QELCommand* from, QELNotification* notification) override;
  // Takes the preview down: the viewer keeps none of its representations. 0.
  int Cancel(QELCommand* from, QELNotification* notification) override;
  // The view index is ignored: the preview makes one view. The position is where the
  // click that accepted the preview was, else where the preview was placed.
  void GetViewPlane(QELMathPlane& plane, int viewIndex) override;
  void GetViewPosition(double& x, double& y, int viewIndex) override;
  // Taken when the selector is 1 or 8, or for an unfolded view; ignored otherwise.
  void SetViewPlane(const QELMathPlane& plane, int& selector) override;

  int IsActivated() const { return _activated; }
  // The frame shown in the viewer, null while the preview is not shown.
  const QEL2DBagRep* GetFrame() const { return _frameBag.get(); }

 protected:
  ~QELPreviewOrient() override;

 private:
  void ComputeEncumbrancy();
  void BuildFrame();
  void PlacePlane();
  void TakeDown();

  QELDraftingViewer* _2DViewer = nullptr;
  QELMathBox _boundingBox;
  QELDrw3DBagRep* _part3DRep = nullptr;  // the analyser's
  std::unique_ptr<QEL2DBagRep> _frameBag;
  double _positionX = 0.;
  double _positionY = 0.;
  double _centre[3] = {0., 0., 0.};
  std::unique_ptr<QELMathPlane> _plane;
  QELMathPlane _planeCopy;
  QELISheet_var _sheet;
  int _activated = 0;
  std::unique_ptr<QELDrw3DLinkAnalizer> _linkAnalyser;
};
