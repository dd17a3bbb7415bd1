/*
 * Runs an interactive command that, starting from the current view of the active sheet, lets the
 * user place that view's projected neighbour view. The constructor finds the reference view and
 * refuses it when its part has no 3D extent, when its generated geometry is empty or when it is
 * locked. Activate reads the sheet's projection method, and Prepare then computes the reference
 * box on the sheet, the projection plane, two dashed preview rectangles and a scaled 3D preview of
 * the part. Each cursor move runs FollowCursor, which picks a rectangle by the cursor's zone and
 * sets the viewer's plane; a click runs IndicateProjView, which makes the view through the
 * scripting objects. DeActivateInteraction takes the whole preview down and is called on cancel,
 * on failure, after creation and from the destructor.
 */
#include "QELGenProjView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "QEL2DBagRep.h"
#include "QEL2DLineRep.h"
#include "QEL2DPointIndication.h"
#include "QEL3x3Matrix.h"
#include "QELCommandFactory.h"
#include "QELDiaAction.h"
#include "QELDialogState.h"
#include "QELDraftingBox2D.h"
#include "QELDraftingBox3D.h"
#include "QELDraftingViewer.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwError.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwViewStates.h"
#include "QELFrmLayout.h"
#include "QELGraphAndDrwWindow.h"
#include "QELIAApplication.h"
#include "QELIADrawingDocument.h"
#include "QELIADrawingSheet.h"
#include "QELIADrawingSheets.h"
#include "QELIADrawingView.h"
#include "QELIADrawingViews.h"
#include "QELIAGenerativeViewBehavior.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawing.h"
#include "QELIDrwResult.h"
#include "QELIGenerSpec.h"
#include "QELIHlrView.h"
#include "QELIWskParm.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELMath3x3Matrix.h"
#include "QELMathTransformation.h"
#include "QELScriptingApplication.h"
#include "QELSktEditorToolbox.h"
#include "QELTrace.h"

QEL_IMPLEMENT_CLASS(QELGenProjView, QELStateCommand, Implementation, "DraftingGenUI")
QEL_CREATE_CLASS(QELGenProjView);

namespace {

// Created on first use and kept for the rest of the process, so every trace call writes to the
// same channel with the command's prefix.
QELTrace& ProjViewTrace() {
  static QELTrace* trace = new QELTrace("GDPROJVIEW", "[GDPROJVIEW] ", "STDOUT", 1024);
  return *trace;
}

// Shows the drafting error's panel; the caller goes on (panel behaviours return).
void ShowDrwError(const char* key, DRWERRORBEHAVIOR behavior) {
  auto* error = new QELDrwError(key, "QELDrwError", behavior);
  error->Throw(__FILE__, __LINE__, nullptr);
  error->Release();
}

QELFrmWindow* CurrentWindow() { return QELFrmLayout::GetCurrentLayout()->GetCurrentWindow(); }

// The preview symbols are drawn dashed in one colour, apart from the sheet's geometry.
QELGraphicAttributeSet SymbolAttributes() {
  QELGraphicAttributeSet set;
  set.SetColorIndex(255);
  set.SetColorRGBA(255, 127, 0, 255);
  set.SetLineType(2);
  set.SetThickness(1);
  return set;
}

// A pickable bag of four segments outlining a width x height rectangle about the origin.
std::unique_ptr<QEL2DBagRep> MakeSymbol(double width, double height) {
  auto symbol = std::make_unique<QEL2DBagRep>();
  symbol->SetPickMode(1);
  // The rectangle is centred on the origin, so PlacePreview only has to translate it: a 60 x 20
  // symbol spans -30..30 by -10..10.
  const double w = width / 2., h = height / 2.;
  const QELMathPoint2D corners[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
  const QELGraphicAttributeSet set = SymbolAttributes();
  for (int i = 0; i < 4; ++i) {
    // Side i joins corner i to the next corner, and (i + 1) % 4 closes the outline from the fourth
    // corner back to the first; every side gets the same dashed attributes.
    auto* side = new QEL2DLineRep(corners[i], corners[(i + 1) % 4]);
    side->SetGraphicAttributeSet(set);
    symbol->AddChild(side);
  }
  return symbol;
}

// An out parameter of a scripting call, held by a handle that takes its reference.
template <class Var, class Itf, class Call>
Var Taken(Call call) {
  Itf* raw = nullptr;
  // A failed call and a successful call with a null pointer both give an empty handle, which every
  // caller tests before going on.
  if (FAILED(call(&raw)) || !raw) return Var();
  // QELAdopt makes the handle take over the reference the call returned instead of adding one.
  return Var(raw, QELAdopt);
}

}  // namespace

QELGenProjView::QELGenProjView() : QELStateCommand("QELProjView") {
  QELIDrawing* drawing = nullptr;
  // The out pointer already carries a reference, which the adopting handle below takes over and
  // gives back at the end of this block.
  if (SUCCEEDED(QELSktEditorToolbox::GetUIActiveObject(IID_QELIDrawing,
                                                       reinterpret_cast<void**>(&drawing)))) {
    QELIDrawing_var held(drawing, QELAdopt);
    _sheet = held->GetCurrentSheet();
    if (_sheet) _referenceView = _sheet->GetCurrentView();
  }
  // Without a reference view there is nothing to analyse: the activation ends the command.
  if (!_referenceView) return;

  // The analyser is kept so that PrepareVisu reuses it for the 3D preview instead of building it
  // again.
  _analizer = std::make_unique<QELDrw3DLinkAnalizer>(_referenceView);
  // An empty 3D box means the view has no part to project, as when it is linked to no document.
  if (_analizer->Get3DEncumbrancy(1).IsEmpty()) {
    ShowDrwError("QELDrwError.EmptyEncumbrancy", DRW_WARNING_PANEL);
    RequestDelayedDestruction();
    return;
  }
  // Pure sketch views skip this test; Activate refuses them later with an error panel.
  if (!_referenceView->IsPureSketch()) {
    QELIDrwResult_var result(_referenceView);
    QELIHlrView_var generated(result ? result->GetResult() : QELBaseUnknown_var());
    if (!generated || generated->GetDrawItems().Size() == 0) {
      ProjViewTrace().TraPrint("QELGenProjView::Warning -----> VUE VIDE");
      ShowDrwError("QELDrwError.EmptyView", DRW_WARNING_PANEL);
      RequestDelayedDestruction();
      return;
    }
  }
  NotifyIfViewIsNotUpToDate(this, 1, nullptr);
  // A nonzero answer from the lock check ends the command before anything is prepared.
  if (ViewIsLocked(_referenceView, 1) != 0) RequestDelayedDestruction();
}

QELGenProjView::~QELGenProjView() {
  ProjViewTrace().TraPrint("QELProjView::~QELProjView()");
  // Only a visible progress bar is hidden, so destroying a command that never showed one leaves
  // the window's cursor as it is.
  if (QELFrmWindow* window = CurrentWindow(); window && window->IsProgressBarVisible())
    HideProgress();
  // When Cancel or EndCommand has already run, this finds every pointer reset and only resets them
  // again.
  DeActivateInteraction();
}

void QELGenProjView::BuildGraph() {
  // A pure sketch reference gets no graph, because Activate refuses it anyway.
  if (_referenceView && _referenceView->IsPureSketch()) return;
  _indication = std::make_unique<QEL2DPointIndication>();
  _indication->SetBehavior(0x20);
  _indication->SetActivateMode();
  _indication->SetBehavior(0x10);
  QELDialogState* first = GetInitialState("FirstState");
  first->AddDialogAgent(_indication.get());
  QELDiaAction* follow = Action(&QELGenProjView::FollowCursor);
  follow->DeclareNoUndo();  // moving the cursor is no step of the user's
  // A move loops back to FirstState through FollowCursor. A click that CheckIndication accepts
  // leaves for the final state (nullptr) after IndicateProjView runs.
  AddTransition(first, first, Condition(&QELGenProjView::CheckMove), follow);
  AddTransition(first, nullptr, Condition(&QELGenProjView::CheckIndication),
                Action(&QELGenProjView::IndicateProjView));
}

const char* QELGenProjView::GetResourceFilename(int level) {
  // Level 0 names this command's own resource file. Each higher level walks one step up the class
  // chain, so level 1 asks the parent class for its level 0.
  return level <= 0 ? "QELGenProjView" : QELStateCommand::GetResourceFilename(level - 1);
}

int QELGenProjView::Desactivate(QELCommand*, QELNotification*) { return 0; }

int QELGenProjView::Cancel(QELCommand*, QELNotification*) {
  // Clearing the flag lets the next Activate prepare again instead of taking the call for a
  // reframe.
  _activated = false;
  DeActivateInteraction();
  ProjViewTrace().TraPrint("QELGenProjView::Cancel - FIN.");
  return 0;
}

// Preparation.

int QELGenProjView::Activate(QELCommand*, QELNotification*) {
  // Pure sketch views get this far because the constructor checks generated geometry only for
  // other views; returning before the busy cursor leaves the window untouched.
  if (_referenceView && _referenceView->IsPureSketch()) {
    ShowDrwError("QELDrwError.NotAGoodView", DRW_ERROR_PANEL);
    return 1;
  }
  // A second Activate without a Cancel in between comes from a reframe: everything is still
  // prepared, so nothing is redone and the preview stays.
  if (_activated) {
    ProjViewTrace().TraPrint("[Warning] : QELGenProjView -> Activate cancelled due to Reframe");
    return 1;
  }
  _activated = true;
  if (QELFrmWindow* window = CurrentWindow()) {
    window->SetBusyCursor(1);
    window->SetProgressBarVisibility(1);
  }
  // Progress runs 10 and 20 here and 30 to 100 in Prepare and PrepareVisu, before HideProgress.
  SetProgress(10);
  auto* drawingWindow = dynamic_cast<QELGraphAndDrwWindow*>(CurrentWindow());
  // Without a drawing window there is no viewer; the preview steps then skip their viewer calls,
  // but the command goes on.
  _viewer = drawingWindow ? drawingWindow->GetCurrentSheetViewer() : nullptr;
  if (_viewer)
    _viewer->ShowFTAngle(1);
  else
    ProjViewTrace().TraPrint("[ERROR] :  QELGenProjView::Activate _2DViewer is nil !");

  // A setting of 1 matches FirstAngle and 3 matches ThirdAngle; 0 means no standard was found, and
  // first angle is then used.
  _method = GetSettingsNormalization();
  if (_method == 0) {
    ProjViewTrace().TraPrint(
        "[ERROR] : QELProjView -> NO STANDARD DETECTED (ISO set as a default).");
    _method = FirstAngle;
  }
  SetProgress(20);
  // A missing view or a view type of 0 ends the command before any preparation.
  if (!_referenceView || _referenceView->GetViewType() == 0) return EndCommand();
  if (Prepare() != 0) return EndCommand();
  ProjViewTrace().TraPrint("QELGenProjView::Activate - FIN.");
  HideProgress();
  return 0;
}

// Ends the command from its preparation: the preview goes and the command dies.
int QELGenProjView::EndCommand() {
  // Any preview already shown goes first, then the progress bar; the 1 returned is passed on by
  // Activate.
  DeActivateInteraction();
  HideProgress();
  RequestDelayedDestruction();
  return 1;
}

// Steps 6 to 10 of the preparation: reference box, plane, preview sizes, symbols, 3D
// preview. 1 when the view has no placement or generated geometry to work from.
int QELGenProjView::Prepare() {
  QELIDftViewMakeUp* makeUp = nullptr;
  // The make-up holds the view's sheet position, scale and angle, and is released right after
  // these reads.
  if (FAILED(QELFindViewMakeUp(_referenceView, makeUp)) || !makeUp) return 1;
  makeUp->GetPosition(_refX, _refY);
  makeUp->GetScale(_scale);
  QELIWskParm_var angleParameter(GetAngleAsLiteral(makeUp));
  // A view without an angle parameter counts as unturned.
  const double angle = angleParameter ? angleParameter->AsReal() : 0.;
  makeUp->Release();
  SetProgress(30);

  QELIDrwResult_var result(_referenceView);
  QELIHlrView_var generated(result ? result->GetResult() : QELBaseUnknown_var());
  const QELDraftingBox2D* box = generated ? generated->GetBox2D() : nullptr;
  // An invalid 2D box means nothing was generated to place the preview beside.
  if (!box || !box->valid) return 1;
  QELDrwCoordConverter converter(_referenceView);
  // Converting both corners and then taking min and max keeps _xmin <= _xmax and _ymin <= _ymax
  // even if the conversion flips an axis, and FollowCursor's zone tests rely on that order.
  const QELMathPoint2D low = converter.ViewToSheet(QELMathPoint2D(box->xmin, box->ymin));
  const QELMathPoint2D high = converter.ViewToSheet(QELMathPoint2D(box->xmax, box->ymax));
  _xmin = std::min(low.GetX(), high.GetX());
  _xmax = std::max(low.GetX(), high.GetX());
  _ymin = std::min(low.GetY(), high.GetY());
  _ymax = std::max(low.GetY(), high.GetY());
  SetProgress(40);

  _refPlane = _referenceView->GetGenerSpec()->GetPlanProj();
  if (angle != 0.) TurnProjectionPlane(angle);
  SetProgress(50);
  // ComputePreviewSizes projects the box onto _refPlane, so the plane must already be turned.
  if (ComputePreviewSizes() != 0) return 1;
  SetProgress(60);
  BuildSymbols();
  SetProgress(70);
  PrepareVisu();
  return 0;
}

int QELGenProjView::ComputePreviewSizes() {
  QELIHlrView_var generated(QELIDrwResult_var(_referenceView)->GetResult());
  const QELDraftingBox3D* box3D = generated ? generated->GetBox3D() : nullptr;
  // There is no preview size without a valid 3D box.
  if (!box3D || !box3D->valid) return 1;
  const QELMathPlane unturned = _referenceView->GetGenerSpec()->GetPlanProj();
  // a is the box as seen in the turned plane, and b is the box as seen in the plane before the
  // turn.
  const QELDraftingBox2D a = box3D->Project(_refPlane);
  const QELDraftingBox2D b = box3D->Project(unturned);
  const double largest =
      std::max({box3D->xmax - box3D->xmin, box3D->ymax - box3D->ymin, box3D->zmax - box3D->zmin});
  // For a 100 x 50 x 20 box the largest extent is 100, so the margin is 20. With a front view that
  // sees 100 x 20 at scale 0.5, the side symbol is 0.5*(100+20) = 60 by 0.5*(20+20) = 20, and the
  // top symbol is 0.5*(100+20) = 60 by 60.
  const double margin = largest / 5.;
  const double aWidth = a.xmax - a.xmin, aHeight = a.ymax - a.ymin, bWidth = b.xmax - b.xmin;
  _sideWidth = _scale * (aWidth + margin);
  _sideHeight = _scale * (aHeight + margin);
  _topWidth = _scale * (bWidth + margin);
  _topHeight = _scale * (aWidth + margin);
  // The box's centre, about which the 3D preview is scaled and onto which the candidate plane puts
  // the cursor.
  _centre3D = QELMathPoint((box3D->xmin + box3D->xmax) / 2., (box3D->ymin + box3D->ymax) / 2.,
                           (box3D->zmin + box3D->zmax) / 2.);
  return 0;
}

void QELGenProjView::BuildSymbols() {
  // The old symbols die in the assignments below, so the pointer to the shown one is cleared
  // first.
  _shown = nullptr;
  _sideSymbol = MakeSymbol(_sideWidth, _sideHeight);
  _topSymbol = MakeSymbol(_topWidth, _topHeight);
  if (!_indication) return;
  // Restarts the indication so that from now on it reports both moves and clicks.
  _indication->SetBehavior(0x20);
  _indication->SetActivateMode();
  _indication->InitializeAcquisition();
  _indication->SetMode(QEL2DPointIndication::ClickEvents | QEL2DPointIndication::MoveEvents);
}

// The part as the new view will show it, scaled by the view scale about its centre.
void QELGenProjView::PrepareVisu() {
  // DeActivateInteraction resets the analyser, so an activation after a Cancel builds a new one
  // here.
  if (!_analizer) _analizer = std::make_unique<QELDrw3DLinkAnalizer>(_referenceView);
  _visu = _analizer->GetVisu(1);
  _visuAdded = _visuRemoved = 0;
  SetProgress(80);
  SetProgress(90);
  if (_visu) {
    const double s = _scale;
    // Scaling about the centre c is p -> s*p + (1 - s)*c. With s = 0.5 and c = (50, 25, 10), c
    // stays in place and the corner (100, 50, 20) goes to (75, 37.5, 15).
    const QELMathVector shift((1. - s) * _centre3D.GetX(), (1. - s) * _centre3D.GetY(),
                              (1. - s) * _centre3D.GetZ());
    _visu->SetMatrix(QELMathTransformation(QELMath3x3Matrix(s, 0, 0, 0, s, 0, 0, 0, s), shift));
  }
  SetProgress(100);
}

void QELGenProjView::TurnProjectionPlane(double angle) {
  const QELMathDirection d1 = _refPlane.GetFirstDirection(), d2 = _refPlane.GetSecondDirection();
  const double c = std::cos(angle), s = std::sin(angle);
  // Rotates both directions within their own plane: with angle = pi/2, turned1 = d2 and turned2 =
  // -d1.
  const QELMathDirection turned1(c * d1.AsVector() + s * d2.AsVector());
  const QELMathDirection turned2(c * d2.AsVector() - s * d1.AsVector());
  // The plane's normal is the cross product of the turned directions.
  _refPlane = QELMathPlane(_refPlane.GetOrigin(), turned1, turned2);
}

// Cursor tracking.

int QELGenProjView::CheckMove(void*) { return _indication && _indication->Move(); }

int QELGenProjView::CheckIndication(void*) {
  // A click makes a view only while a symbol is shown.
  if (_indication && _indication->Activate() && _shown) return 1;
  // A click that makes nothing leaves the indication ready for the next event.
  if (_indication) _indication->InitializeAcquisition();
  return 0;
}

int QELGenProjView::FollowCursor(void*) {
  // The position is read before the indication is reset, so the next event starts a fresh
  // acquisition.
  const double x = _indication->GetX(), y = _indication->GetY();
  _indication->InitializeAcquisition();
  if (!_sideSymbol || !_topSymbol) return 1;  // the interaction was taken down
  // The bounds are strict, so a cursor exactly on a box edge is in neither band. Inside the x band
  // but above or below the box shows the top symbol at the reference x; inside the y band but left
  // or right shows the side symbol at the reference y. Corners and the box itself show nothing.
  const bool acrossX = _xmin < x && x < _xmax, acrossY = _ymin < y && y < _ymax;
  if (acrossX && (y > _ymax || y < _ymin))
    ShowSymbol(_topSymbol.get(), _refX, y);
  else if (acrossY && (x > _xmax || x < _xmin))
    ShowSymbol(_sideSymbol.get(), x, _refY);
  else
    HideSymbol();
  // Always 1, so the transition back to FirstState is always taken.
  return 1;
}

void QELGenProjView::ShowSymbol(QEL2DBagRep* symbol, double x, double y) {
  // The reps change only when the symbol does: the previous symbol leaves the viewer, and the part
  // preview is added once per change and counted in _visuAdded.
  if (_shown != symbol) {
    if (_shown && _viewer) _viewer->RemoveRep(_shown);
    _shown = symbol;
    if (_viewer) {
      _viewer->AddRep(symbol);
      if (_visu && _viewer->GetMain3DViewpoint()->AddRep(_visu)) ++_visuAdded;
    }
  }
  PlacePreview(symbol, x, y);
  // The plane follows the cursor's own position, not the symbol's snapped one.
  GetAndInitProjPlane(_indication->GetX(), _indication->GetY());
  if (!_viewer) return;
  _viewer->AutomaticScroll(_indication->GetX(), _indication->GetY());
  _viewer->Draw();
}

void QELGenProjView::HideSymbol() {
  // Nothing is hidden when no symbol is shown; otherwise the part preview leaves together with the
  // symbol and is counted in _visuRemoved.
  if (!_shown) return;
  if (_viewer) {
    _viewer->RemoveRep(_shown);
    if (_visu && _viewer->GetMain3DViewpoint()->RemoveRep(_visu)) ++_visuRemoved;
  }
  _shown = nullptr;
  if (_viewer) _viewer->Draw();
}

void QELGenProjView::PlacePreview(QEL2DBagRep* symbol, double x, double y) {
  if (!symbol) return;
  const float c1[3] = {1.f, 0.f, 0.f}, c2[3] = {0.f, 1.f, 0.f};
  // These are the columns of a homogeneous 2D transform: the unit columns keep orientation and
  // size and the third column translates by (x, y), so the origin-centred rectangle ends up
  // centred on the point.
  const float c3[3] = {static_cast<float>(x), static_cast<float>(y), 1.f};
  auto* matrix = new QEL3x3Matrix(c1, c2, c3);
  symbol->SetMatrix(matrix);
  matrix->Release();
  if (_viewer) _viewer->Draw();
}

void QELGenProjView::GetAndInitProjPlane(double x, double y) {
  const QELMathDirection d1 = _refPlane.GetFirstDirection(), d2 = _refPlane.GetSecondDirection();
  // n is the reference view's normal. Each neighbour plane keeps one of the reference's directions
  // and replaces the other with n or -n.
  const QELMathDirection n = _refPlane.GetNormal();
  if (_shown == _sideSymbol.get()) {
    // Take a front view with first direction (1, 0, 0), second (0, 0, 1) and normal (0, -1, 0). In
    // first angle, right of _refX keeps n, giving first (0, -1, 0) and second (0, 0, 1); left of
    // it gives first (0, 1, 0). Third angle swaps the two sides.
    const bool keep = (x >= _refX && _method == FirstAngle) || (x < _refX && _method == ThirdAngle);
    _candidatePlane = QELMathPlane(_refPlane.GetOrigin(), keep ? n : -n, d2);
    // The origin is chosen so that origin + x*first + _refY*second is the part's centre, which
    // maps the cursor's sheet point to the middle of the part.
    _candidatePlane.SetOrigin(_centre3D - x * _candidatePlane.GetFirstDirection().AsVector() -
                              _refY * _candidatePlane.GetSecondDirection().AsVector());
  } else if (_shown == _topSymbol.get()) {
    const bool keep = (y >= _refY && _method == FirstAngle) || (y < _refY && _method == ThirdAngle);
    // For the top symbol the first direction is kept and the second becomes n above _refY in first
    // angle, giving (1, 0, 0) and (0, -1, 0) for the front view example.
    _candidatePlane = QELMathPlane(_refPlane.GetOrigin(), d1, keep ? n : -n);
    _candidatePlane.SetOrigin(_centre3D - _refX * _candidatePlane.GetFirstDirection().AsVector() -
                              y * _candidatePlane.GetSecondDirection().AsVector());
  } else {
    // With no symbol shown, the viewer keeps its last plane.
    return;
  }
  if (_viewer) _viewer->SetPlane(_candidatePlane);
}

// Creation of the view.

int QELGenProjView::IndicateProjView(void*) {
  // Without a shown symbol there is no direction to project, so no view is made.
  if (!_shown) return 0;
  if (QELFrmWindow* window = CurrentWindow()) {
    window->SetBusyCursor(1);
    window->SetProgressBarVisibility(1);
  }
  SetProgress(10);
  const int made = CreateView(_indication->GetX(), _indication->GetY());
  // The preview goes whether or not the view was made, before any error panel appears.
  DeActivateInteraction();
  HideProgress();
  if (!made) {
    // A scripting object was missing: no view was made, and the command cannot go on.
    ShowDrwError("QELDrwError.ViewNotCreated", DRW_ERROR_PANEL);
    RequestDelayedDestruction();
    return 0;
  }
  ProjViewTrace().TraPrint("QELProjView::IndicateProjView - Done.");
  // Returning 1 lets the transition reach the final state, which ends the command.
  return 1;
}

// The new view through the scripting objects, each one tested before it is used: 1 when
// the view was added, 0 (the sheet unchanged) when an object was missing.
int QELGenProjView::CreateView(double x, double y) {
  // Each scripting object comes from the one before it: application, document, sheets, active
  // sheet, views, active view and its behaviour. A missing link returns 0.
  QELIAApplication_var application(QELScriptingApplication::Get(), QELAdopt);
  if (!application) return 0;
  // The active document is fetched as a plain document and then held as a drawing document; a
  // document that is not a drawing leaves the handle empty.
  QELIADrawingDocument_var document(Taken<QELIADocument_var, QELIADocument>(
      [&](QELIADocument** out) { return application->GetActiveDocument(out); }));
  if (!document) return 0;
  auto sheets = Taken<QELIADrawingSheets_var, QELIADrawingSheets>(
      [&](auto out) { return document->GetSheets(out); });
  if (!sheets) return 0;
  auto sheet = Taken<QELIADrawingSheet_var, QELIADrawingSheet>(
      [&](auto out) { return sheets->GetActiveSheet(out); });
  if (!sheet) return 0;
  SetProgress(20);
  auto views = Taken<QELIADrawingViews_var, QELIADrawingViews>(
      [&](auto out) { return sheet->GetViews(out); });
  if (!views) return 0;
  auto reference = Taken<QELIADrawingView_var, QELIADrawingView>(
      [&](auto out) { return views->GetActiveView(out); });
  if (!reference) return 0;
  auto referenceBehavior = Taken<QELIAGenerativeViewBehavior_var, QELIAGenerativeViewBehavior>(
      [&](auto out) { return reference->GetGenerativeBehavior(out); });
  if (!referenceBehavior) return 0;
  SetProgress(30);
  // The name is passed as a UTF-16 buffer, and the local string keeps that buffer alive across the
  // call.
  std::u16string name = u"AutomaticNaming";
  auto view = Taken<QELIADrawingView_var, QELIADrawingView>(
      [&](auto out) { return views->Add(name.data(), out); });
  if (!view) return 0;
  auto behavior = Taken<QELIAGenerativeViewBehavior_var, QELIAGenerativeViewBehavior>(
      [&](auto out) { return view->GetGenerativeBehavior(out); });
  if (!behavior) return 0;
  SetProgress(40);

  const bool side = _shown == _sideSymbol.get();
  int type = 0;
  // The type depends on the symbol and on the cursor's position against the box edge. Side in
  // first angle gives 1 right of _xmax and 0 left of it; top gives 3 above _ymax and 2 below.
  // Third angle reverses both.
  if (side)
    type = (x >= _xmax && _method == FirstAngle) || (x < _xmax && _method == ThirdAngle) ? 1 : 0;
  else
    type = (y >= _ymax && _method == FirstAngle) || (y < _ymax && _method == ThirdAngle) ? 3 : 2;
  // A refused type is only traced; the view is still placed and updated.
  if (FAILED(behavior->DefineProjectionView(referenceBehavior, type)))
    ProjViewTrace().TraPrint("[ERROR] : QELProjView -> projection type %d refused", type);
  SetProgress(50);
  auto linked = Taken<QELBaseUnknown_var, QELBaseUnknown>(
      [&](auto out) { return referenceBehavior->get_Document(out); });
  // Links the new view to the reference's document so that it has a part to generate from.
  if (!linked || FAILED(behavior->put_Document(linked)))
    ProjViewTrace().TraPrint("[ERROR] : QELProjView -> the new view has no document");
  // The new view takes the cursor's coordinate along the axis it moves on and the reference's
  // coordinate on the other, so a side view lands at (x, 150) for a reference at (200, 150).
  view->put_X(side ? x : _refX);
  view->put_Y(side ? _refY : y);
  view->put_Scale(_scale);
  SetProgress(70);
  // Update generates the new view's geometry, SetReferenceView ties the view to the reference, and
  // Activate makes it the sheet's current view.
  behavior->Update();
  SetProgress(80);
  behavior->SetReferenceView(reference);
  SetProgress(90);
  view->Activate();
  SetProgress(100);
  return 1;
}

// Tear-down.

void QELGenProjView::DeActivateInteraction() {
  if (_viewer) {
    if (_shown) _viewer->RemoveRep(_shown);
    _shown = nullptr;
    _sideSymbol.reset();
    _topSymbol.reset();
    if (_visu) {
      if (_visuAdded >= _visuRemoved)
        for (int i = 0; i < _visuAdded - _visuRemoved + 1; ++i)
          _viewer->GetMain3DViewpoint()->RemoveRep(_visu);
      _visuAdded = _visuRemoved = 0;
    }
    // The angle indicator turned on in Activate goes off with the preview.
    _viewer->ShowFTAngle(0);
    _viewer->Draw();
  }
  // Reset again for the path without a viewer, so both paths end in the same empty state; the
  // analyser goes last, after it has let go of the 3D preview.
  _shown = nullptr;
  _sideSymbol.reset();
  _topSymbol.reset();
  if (_visu && _analizer) _analizer->ReleaseVisu();
  _visu = nullptr;
  // Dropping the viewer makes the next Activate look it up again.
  _viewer = nullptr;
  _analizer.reset();
}

void QELGenProjView::SetProgress(int value) {
  // Does nothing when there is no current window.
  if (QELFrmWindow* window = CurrentWindow()) window->SetProgressBarValue(value);
}

void QELGenProjView::HideProgress() {
  if (QELFrmWindow* window = CurrentWindow()) {
    window->SetProgressBarVisibility(0);
    window->SetBusyCursor(0);
  }
}
