// The projection view command: while the cursor moves beside the current view of the
// active sheet, it previews the neighbour view (its frame and the part seen from that
// side); a click creates that view through the drawing's scripting objects.
#pragma once

#include <memory>

#include "QELISheet.h"
#include "QELIView.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"
#include "QELStateCommand.h"

class QEL2DBagRep;
class QEL2DPointIndication;
class QEL3DRep;
class QELDraftingViewer;
class QELDrw3DLinkAnalizer;

class QELGenProjView : public QELStateCommand {
  QEL_DECLARE_CLASS
 public:
  QELGenProjView();
  ~QELGenProjView() override;

  void BuildGraph() override;
  int Activate(QELCommand* from, QELNotification* notification) override;
  int Desactivate(QELCommand* from, QELNotification* notification) override;
  int Cancel(QELCommand* from, QELNotification* notification) override;
  const char* GetResourceFilename(int level) override;

  // Conditions and actions of the graph.
  int CheckMove(void* data);
  int CheckIndication(void* data);
  int FollowCursor(void* data);
  int IndicateProjView(void* data);

  // The plane the part is seen along from the sheet point, given to the viewer.
  void GetAndInitProjPlane(double x, double y);
  // Moves the symbol so that its centre is at the sheet point.
  void PlacePreview(QEL2DBagRep* symbol, double x, double y);
  // Turns the reference plane's directions about its normal by the view angle.
  void TurnProjectionPlane(double angle);
  // Takes the preview out of the viewer and lets go of what showed it.
  void DeActivateInteraction();

 private:
  int Prepare();
  int EndCommand();
  void SetProgress(int value);
  void HideProgress();
  void ShowSymbol(QEL2DBagRep* symbol, double x, double y);
  void HideSymbol();
  int ComputePreviewSizes();
  void BuildSymbols();
  void PrepareVisu();
  int CreateView(double x, double y);

  QELIView_var _referenceView;
  QELISheet_var _sheet;
  double _refX = 0., _refY = 0., _scale = 1.;
  double _xmin = 0., _ymin = 0., _xmax = 0., _ymax = 0.;  // reference box on the sheet
  double _sideWidth = 0., _sideHeight = 0., _topWidth = 0., _topHeight = 0.;
  QELMathPlane _refPlane;  // turned by the view angle
  QELMathPoint _centre3D;
  QELMathPlane _candidatePlane;

  QELDraftingViewer* _viewer = nullptr;  // not owned: the current window's
  std::unique_ptr<QEL2DBagRep> _sideSymbol;
  std::unique_ptr<QEL2DBagRep> _topSymbol;
  QEL2DBagRep* _shown = nullptr;
  QEL3DRep* _visu = nullptr;  // owned by the analyser
  std::unique_ptr<QELDrw3DLinkAnalizer> _analizer;
  int _visuAdded = 0;
  int _visuRemoved = 0;

  std::unique_ptr<QEL2DPointIndication> _indication;
  // 1 first-angle, 3 third-angle projection.
  static constexpr int FirstAngle = 1;
  static constexpr int ThirdAngle = 3;
  int _method = FirstAngle;
  bool _activated = false;
};
