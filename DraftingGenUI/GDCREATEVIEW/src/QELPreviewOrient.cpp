/*
 * Shows one oriented part view as a preview in the current sheet's viewer. Activate needs a plane
 * from SetViewPlane and a linked object. It builds a link analyser and takes its 3D
 * representation. It sizes the part's box along the plane with the sheet scale, places it beside
 * the sheet's views, frames it and moves the viewer's plane so the part sits in the frame. Cancel
 * or destruction undoes this through TakeDown. The owner then reads the centred plane and the
 * accepted position.
 */
#include "QELPreviewOrient.h"

#include <algorithm>

#include "QEL2DBagRep.h"
#include "QEL2DLineRep.h"
#include "QELDraftingViewer.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELFrmLayout.h"
#include "QELGDAssistantTrace.h"
#include "QELGenViewDefaults.h"
#include "QELGraphAndDrwWindow.h"
#include "QELGraphicAttributeSet.h"
#include "QELIDrawing.h"
#include "QELMathTransformation.h"
#include "QELTrace.h"

QEL_IMPLEMENT_CLASS(QELPreviewOrient, QELIndicationAgent, Implementation, "DraftingGenUI")

namespace {

constexpr int IsometricPreview = 8;
constexpr int FrontPreview = 1;
constexpr int UnfoldedPreview = 12;
// The frame's strokes: line type 3, thickness 2.
constexpr uint32_t FrameAttribute = 0xF6034200;

// Shows the window's progress bar for the activation and hides it at the end.
class ActivationProgress {
 public:
  // The object lives for Activate's scope, so the bar and busy cursor are hidden on every return;
  // with no window it does nothing.
  explicit ActivationProgress(QELFrmWindow* window) : _window(window) {
    if (!_window) return;
    _window->SetBusyCursor(1);
    _window->SetProgressBarVisibility(1);
  }
  ~ActivationProgress() {
    if (!_window) return;
    _window->SetProgressBarVisibility(0);
    _window->SetBusyCursor(0);
  }
  ActivationProgress(const ActivationProgress&) = delete;
  ActivationProgress& operator=(const ActivationProgress&) = delete;
  void operator()(int value) const {
    if (_window) _window->SetProgressBarValue(value);
  }

 private:
  QELFrmWindow* _window;
};

}  // namespace

// Only the front kind counts as having a front view.
QELPreviewOrient::QELPreviewOrient(int& kind) {
  _previewType = kind;
  _hasFrontView = kind == FrontPreview ? 1 : 0;
  GDAssistantTrace().TraPrint("### QELPreviewOrient - preview type %d", kind);
}

QELPreviewOrient::~QELPreviewOrient() {
  // A preview that dies while shown must not leave its reps with the viewer.
  if (_activated) TakeDown();
}

int QELPreviewOrient::Activate(QELCommand*, QELNotification*) {
  GDAssistantTrace().TraPrint("### QELPreviewOrient::Activate ...");
  if (_activated) return 0;
  if (!_plane || !GetLinkedObject()) {
    GDAssistantTrace().TraPrint("[ERROR] :  QELPreviewOrient::Activate without plane or part");
    return 0;
  }
  // The flag is raised before the work, so a repeated Activate returns at once until TakeDown
  // clears it.
  _activated = 1;
  QELGraphAndDrwWindow* window = GetWindow();
  // Without a window from SetWindow, the current layout's window is used. If that is not a
  // drafting window, the preview is still computed but nothing is shown.
  if (!window)
    window =
        dynamic_cast<QELGraphAndDrwWindow*>(QELFrmLayout::GetCurrentLayout()->GetCurrentWindow());
  ActivationProgress progress(window);
  progress(10);
  _2DViewer = window ? window->GetCurrentSheetViewer() : nullptr;
  if (!_2DViewer) GDAssistantTrace().TraPrint("[ERROR] :  QELPreviewOrient::Activate _2DViewer is nil !");
  _linkAnalyser = std::make_unique<QELDrw3DLinkAnalizer>(GetLinkedObject());
  progress(20);
  // The representation stays the analyser's; TakeDown hands it back with ReleaseVisu before the
  // analyser goes.
  _part3DRep = _linkAnalyser->GetVisu(1);
  progress(40);
  progress(50);
  // Without a 3D viewer to read the screen's directions from, the isometric preview
  // starts along the xy plane.
  if (_previewType == IsometricPreview)
    _plane = std::make_unique<QELMathPlane>(_plane->GetOrigin(), QELMathDirection(1, 0, 0),
                                            QELMathDirection(0, 1, 0));
  progress(55);
  QELIDrawing* drawing = GetDrawing();
  _sheet = drawing ? drawing->GetCurrentSheet() : QELISheet_var();
  progress(60);
  // The encumbrance is measured along the plane the part is shown on.
  _planeCopy = *_plane;
  ComputeEncumbrancy();
  progress(70);
  // The position is zeroed first, because the fallback in ComputeDefaultPosition adds the sheet
  // centre to the values it receives.
  _positionX = _positionY = 0.;
  ComputeDefaultPosition(_sheet, _positionX, _positionY, _width, _height);
  BuildFrame();
  // Copied again because ComputeEncumbrancy moved _plane's origin to the box centre; PlacePlane
  // then shifts this copy.
  _planeCopy = *_plane;
  if (_2DViewer) {
    _2DViewer->AddRep(_frameBag.get());
    _2DViewer->SetPlane(_planeCopy);
    if (_part3DRep) _2DViewer->GetMain3DViewpoint()->AddRep(_part3DRep);
  }
  progress(80);
  PlacePlane();
  progress(90);
  progress(100);
  if (_2DViewer) _2DViewer->Draw();
  GDAssistantTrace().TraPrint("### QELPreviewOrient::Activate - Done.");
  return 0;
}

int QELPreviewOrient::Desactivate(QELCommand*, QELNotification*) { return 0; }

int QELPreviewOrient::Cancel(QELCommand*, QELNotification*) {
  if (_activated) TakeDown();
  return 0;
}

// The representations leave the viewer before the bag is freed and the visualisation released. The
// final Draw refreshes the sheet without them.
void QELPreviewOrient::TakeDown() {
  _activated = 0;
  if (_2DViewer) {
    if (_frameBag) _2DViewer->RemoveRep(_frameBag.get());
    if (_part3DRep) _2DViewer->GetMain3DViewpoint()->RemoveRep(_part3DRep);
  }
  _frameBag.reset();
  _part3DRep = nullptr;
  if (_linkAnalyser) _linkAnalyser->ReleaseVisu();
  if (_2DViewer) _2DViewer->Draw();
  _linkAnalyser.reset();
  _2DViewer = nullptr;
}

void QELPreviewOrient::ComputeEncumbrancy() {
  _boundingBox.AddInside(_linkAnalyser->Get3DEncumbrancy(1));
  const QELMathPoint& low = _boundingBox.GetLow();
  const QELMathPoint& high = _boundingBox.GetHigh();
  const QELMathPoint centre(0.5 * (low.GetX() + high.GetX()), 0.5 * (low.GetY() + high.GetY()),
                            0.5 * (low.GetZ() + high.GetZ()));
  centre.GetCoord(_centre[0], _centre[1], _centre[2]);
  _plane->SetOrigin(centre);

  // A set-as-default view keeps scale 1, and so does a drawing without a default container;
  // otherwise the sheet scale is used, with 0 read as 1.
  double scale = 1.;
  int defaults = QELGenViewDefaultViewState(GetDrawing());
  if (defaults == 1) {
    GDAssistantTrace().TraPrint("### ###  A Set As Default on a view has been detected.");
  } else if (defaults == 0 && _sheet) {
    scale = _sheet->GetScale();
    if (scale == 0.) {
      GDAssistantTrace().TraPrint("[WARNING]  :QELPreviewOrient - Sheet scale is nil !!!");
      scale = 1.;
    }
  }

  // The box seen along the shown plane.
  QELMathPoint corners[8];
  _boundingBox.GetCorners(corners);
  double x1 = 0., y1 = 0., x2 = 0., y2 = 0.;
  for (int i = 0; i < 8; ++i) {
    double u = 0., v = 0.;
    _planeCopy.GetParams(corners[i], u, v);
    x1 = i ? std::min(x1, u) : u, x2 = i ? std::max(x2, u) : u;
    y1 = i ? std::min(y1, v) : v, y2 = i ? std::max(y2, v) : v;
  }
  // A fifth of the box's longest side pads both sizes before scaling. A 100 × 40 × 20 box spanning
  // 100 by 20 on the plane gets a margin of 20; at scale 0.5 that gives 60 wide by 20 high.
  const double margin =
      std::max({high.GetX() - low.GetX(), high.GetY() - low.GetY(), high.GetZ() - low.GetZ()}) / 5.;
  _width = scale * ((x2 - x1) + margin);
  _height = scale * ((y2 - y1) + margin);
  // Scales about the box centre c, taking a point p to s·p + (1−s)·c. With c = (10,0,0) and s =
  // 0.5, x = 20 lands at 15 while c stays put.
  if (_part3DRep)
    _part3DRep->SetMatrix(
        QELMathTransformation(QELMath3x3Matrix(scale, 0., 0., 0., scale, 0., 0., 0., scale),
                              (centre - QELMathPoint(0., 0., 0.)) * (1. - scale)));
}

void QELPreviewOrient::BuildFrame() {
  // The frame is the scaled encumbrance centred on the preview position; the fifth corner repeats
  // the first, so four strokes close it.
  const double left = _positionX - _width / 2., right = _positionX + _width / 2.;
  const double bottom = _positionY - _height / 2., top = _positionY + _height / 2.;
  const QELMathPoint2D corners[5] = {
      {left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}};
  _frameBag = std::make_unique<QEL2DBagRep>();
  for (int i = 0; i < 4; ++i) {
    auto* stroke = new QEL2DLineRep(corners[i], corners[i + 1]);
    *stroke->GetAttribut(1) =
        QELGraphicAttributeSet(FrameAttribute, QELGraphicAttributeSet().GetWord2());
    _frameBag->AddChild(stroke);
  }
}

void QELPreviewOrient::PlacePlane() {
  const QELMathPoint centre(_centre[0], _centre[1], _centre[2]);
  // The origin moves back by the position along the plane's directions, so the box centre shows at
  // the preview position on the sheet; _plane keeps the centred origin that GetViewPlane returns.
  _planeCopy.SetOrigin(centre - _planeCopy.GetFirstDirection() * _positionX -
                       _planeCopy.GetSecondDirection() * _positionY);
  if (_2DViewer) _2DViewer->SetPlane(_planeCopy);
}

void QELPreviewOrient::GetViewPlane(QELMathPlane& plane, int) {
  if (_plane) plane = *_plane;
}

void QELPreviewOrient::GetViewPosition(double& x, double& y, int) {
  // The accepting click's value takes precedence over the computed placement.
  if (IsOutputSet()) {
    x = GetValue().GetX();
    y = GetValue().GetY();
    return;
  }
  x = _positionX;
  y = _positionY;
}

void QELPreviewOrient::SetViewPlane(const QELMathPlane& plane, int& selector) {
  // Any other selector leaves the plane unchanged unless the preview is unfolded.
  if (selector == IsometricPreview || selector == FrontPreview || _previewType == UnfoldedPreview)
    _plane = std::make_unique<QELMathPlane>(plane);
}
