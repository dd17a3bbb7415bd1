/*
 * The shared part of the view-creation previews: the active drawing taken at construction and
 * released at destruction, plus the encumbrance, window and linked 3D object that subclasses fill.
 * ComputeDefaultPosition turns an encumbrance into a sheet position.
 */
#include "QELDrwPreview.h"

#include "QELDraftingUI.h"
#include "QELDrwEnv.h"
#include "QELISheetFrame.h"
#include "QELMathConstants.h"
#include "QELSktEditorToolbox.h"

namespace {
// The gap between the sheet's views and a new preview, in millimetres.
constexpr double PreviewGap = 40.;

// Null when the user interface has no active drawing; the reference obtained here is the one the
// destructor releases.
QELIDrawing* ActiveDrawing() {
  void* drawing = nullptr;
  if (FAILED(QELSktEditorToolbox::GetUIActiveObject(IID_QELIDrawing, &drawing))) return nullptr;
  return static_cast<QELIDrawing*>(drawing);
}
}  // namespace

QELDrwPreview::QELDrwPreview()
    : QELIndicationAgent("QELDrwPreview", 0, 3),
      _rotationAngle(static_cast<float>(QELPI * 0.16666667)),
      _uiLook(GetKorviUILook()),
      _drawing(ActiveDrawing()),
      _testHarness(IsEnvSet("HBX_TST_IN") ? 1 : 0) {
  // Animation is on only for UI look 2.
  _animationEnabled = _uiLook == 2 ? 1 : 0;
}

QELDrwPreview::~QELDrwPreview() {
  if (_drawing) _drawing->Release();
  _drawing = nullptr;
  _angleDialog = nullptr;
}

void QELDrwPreview::GetEncumbrancy(double& width, double& height) {
  width = _width;
  height = _height;
}

void QELDrwPreview::SetRotationAngle(float angle) { _rotationAngle = angle; }

void QELDrwPreview::SetWindow(QELGraphAndDrwWindow* window) { _window = window; }

void QELDrwPreview::SetLinkedObject(const QELILinkableObject_var& linkable) {
  // An empty linkable keeps the object set before.
  if (linkable) _linkable = linkable;
}

int QELDrwPreview::GetPreviewType() { return _previewType; }

int QELDrwPreview::HasFrontView() { return _hasFrontView; }

QELIDrawing* QELDrwPreview::GetDrawing() { return _drawing; }

// With frame points xmax 200, ymax 150 and a 100 × 60 preview, x = 200 + 50 + 40 = 290 and y = 150
// − 30 = 120, so the top edges are level. With no views, the sheet frame's half sizes are added to
// x and y. A negative count or a missing frame leaves them unchanged.
void QELDrwPreview::ComputeDefaultPosition(const QELISheet_var& sheet, double& x, double& y,
                                           double width, double height) {
  if (!sheet) return;
  double xmin = 0., ymin = 0., xmax = 0., ymax = 0.;
  int count = sheet->GetFramePoints(xmin, ymin, xmax, ymax);
  if (count < 0) return;
  bool noBox = xmin == 0. && ymin == 0. && xmax == 0. && ymax == 0.;
  if (count >= 1 && !noBox) {
    x = xmax + width / 2. + PreviewGap;
    y = ymax - height / 2.;
    return;
  }
  QELISheetFrame_var frame = sheet->GetSheetFrame();
  if (!frame) return;
  x += frame->GetWidth() / 2.;
  y += frame->GetHeight() / 2.;
}
