/*
 * Gives a view default point and line properties as a data extension. Each getter first writes a
 * fallback (black, line type 1, thickness 1). ViewKind then asks the extended object for its view
 * interface, and any error is returned at once. A pure sketch view returns S_FALSE and keeps the
 * fallbacks. Any other view lets the active tool bar's current properties overwrite them. The
 * point symbol is the same for every view.
 */
#include "QELViewForDefaultProperties.h"

#include "QELIDefaultLineicProperties.h"
#include "QELIDefaultPointProperties.h"
#include "QELIDrwPropTBManager.h"
#include "QELILineicGraphicProperties.h"
#include "QELIPointGraphicProperties.h"
#include "QELIView.h"
#include "QELSktEditorToolbox.h"
#include "QELTie.h"
#include "TIE_QELIDefaultLineicProperties.h"
#include "TIE_QELIDefaultPointProperties.h"

QEL_IMPLEMENT_CLASS(QELViewForDefaultProperties, QELBaseUnknown, DataExtension, "DraftingFeature", "View",
                    "DrwDetail")
QEL_TIE(QELIDefaultPointProperties, QELViewForDefaultProperties, 6);
QEL_TIE(QELIDefaultLineicProperties, QELViewForDefaultProperties, 6);

namespace {

// This is the view type that GetViewType must return for the getters to answer S_FALSE with their
// fallbacks.
const int PureSketchView = 14;
const int PointSymbol = 8;

// The properties the tool bar currently shows, as the asked interface; empty without a
// tool bar (no part of this system offers one).
template <class Properties>
Properties ToolBarProperties() {
  void* found = nullptr;
  if (FAILED(QELSktEditorToolbox::GetUIActiveObject(IID_QELIDrwPropTBManager, &found)) || !found) return {};
  QELIDrwPropTBManager_var toolBar(static_cast<QELIDrwPropTBManager*>(found), QELAdopt);
  return Properties(toolBar->GetCurrentProperties());
}

void Black(int& red, int& green, int& blue, int& alpha) {
  red = green = blue = 0;
  // Alpha stays 255 on every path, because the tool bar's GetColor fills only red, green and blue.
  alpha = 255;
}

}  // namespace

HRESULT QELViewForDefaultProperties::ViewKind(bool& pureSketch) {
  pureSketch = false;
  void* found = nullptr;
  HRESULT rc = GetImpl()->QueryInterface(IID_QELIView, &found);
  // A query that succeeds but yields no object still counts as failure (E_FAIL), so getters never
  // treat an unknown view as a plain one.
  if (FAILED(rc) || !found) return FAILED(rc) ? rc : E_FAIL;
  QELIView_var view(static_cast<QELIView*>(found), QELAdopt);
  pureSketch = view->GetViewType() == PureSketchView;
  return rc;
}

HRESULT QELViewForDefaultProperties::GetPointColor(int& red, int& green, int& blue, int& alpha) {
  Black(red, green, blue, alpha);
  bool pureSketch = false;
  HRESULT rc = ViewKind(pureSketch);
  if (FAILED(rc)) return rc;
  if (pureSketch) return S_FALSE;
  // Without an active tool bar the wrapper is empty, and the black fallback is returned with S_OK.
  if (QELIPointGraphicProperties_var properties = ToolBarProperties<QELIPointGraphicProperties_var>())
    properties->GetColor(red, green, blue);
  return S_OK;
}

HRESULT QELViewForDefaultProperties::GetPointSymbol(int& symbol) {
  symbol = PointSymbol;
  return S_OK;
}

HRESULT QELViewForDefaultProperties::GetLineColor(int& red, int& green, int& blue, int& alpha) {
  Black(red, green, blue, alpha);
  bool pureSketch = false;
  HRESULT rc = ViewKind(pureSketch);
  if (FAILED(rc)) return rc;
  if (pureSketch) return S_FALSE;
  if (QELILineicGraphicProperties_var properties = ToolBarProperties<QELILineicGraphicProperties_var>())
    properties->GetColor(red, green, blue);
  return S_OK;
}

HRESULT QELViewForDefaultProperties::GetLineType(int& lineType) {
  lineType = 1;
  bool pureSketch = false;
  HRESULT rc = ViewKind(pureSketch);
  if (FAILED(rc)) return rc;
  if (pureSketch) return S_FALSE;
  if (QELILineicGraphicProperties_var properties = ToolBarProperties<QELILineicGraphicProperties_var>())
    properties->GetLineType(lineType);
  return S_OK;
}

HRESULT QELViewForDefaultProperties::GetLineThickness(int& thickness) {
  thickness = 1;
  bool pureSketch = false;
  HRESULT rc = ViewKind(pureSketch);
  if (FAILED(rc)) return rc;
  // Pure sketch views are the one case whose value differs from the first fallback: thickness
  // becomes 2.
  if (pureSketch) {
    thickness = 2;
    return S_FALSE;
  }
  if (QELILineicGraphicProperties_var properties = ToolBarProperties<QELILineicGraphicProperties_var>())
    properties->GetThickness(thickness);
  return S_OK;
}
