/*
 * Gives a view make-up the 2D visualization of the view it shows by forwarding each representation
 * call to that view's QELI2DGeoVisu. The view is looked up afresh on each call. When none is
 * found, calls return null, 0 or E_FAIL, and UnreferenceRep does nothing.
 */
#include "QELDrwMakeUpVisu.h"

#include "QELDrwViewReads.h"
#include "QELIDftViewMakeUp.h"
#include "QELTie.h"
#include "TIE_QELI2DGeoVisu.h"

QEL_IMPLEMENT_CLASS(QELDrwMakeUpVisu, QELBaseUnknown, DataExtension, "DraftingFeature", "ViewMakeUp")
QEL_TIE(QELI2DGeoVisu, QELDrwMakeUpVisu, 6);

// The make-up reference from DrwAsMakeUp is released once the view is known. A missing make-up or
// view gives an empty handle.
QELI2DGeoVisu_var QELDrwMakeUpVisu::ViewVisu() {
  QELIDftViewMakeUp* makeUp = DrwAsMakeUp(GetImpl());
  QELISpecObject_var view = DrwViewOfMakeUp(makeUp);
  if (makeUp) makeUp->Release();
  return QELI2DGeoVisu_var(view);
}

QEL2DRep* QELDrwMakeUpVisu::GiveRep() {
  QELI2DGeoVisu_var visu = ViewVisu();
  return visu ? visu->GiveRep() : nullptr;
}

QEL2DRep* QELDrwMakeUpVisu::GetRep() {
  QELI2DGeoVisu_var visu = ViewVisu();
  return visu ? visu->GetRep() : nullptr;
}

QEL2DRep* QELDrwMakeUpVisu::BuildRep() {
  QELI2DGeoVisu_var visu = ViewVisu();
  return visu ? visu->BuildRep() : nullptr;
}

int QELDrwMakeUpVisu::ModifyRep(QELNotification* notification) {
  QELI2DGeoVisu_var visu = ViewVisu();
  return visu ? visu->ModifyRep(notification) : 0;
}

void QELDrwMakeUpVisu::UnreferenceRep() {
  if (QELI2DGeoVisu_var visu = ViewVisu()) visu->UnreferenceRep();
}

HRESULT QELDrwMakeUpVisu::BuildRepPath(QELPathElement* path, QELRepList& reps) {
  QELI2DGeoVisu_var visu = ViewVisu();
  return visu ? visu->BuildRepPath(path, reps) : E_FAIL;
}

QEL2DRep* QELDrwMakeUpVisu::BuildHighlightLook(int mode) {
  QELI2DGeoVisu_var visu = ViewVisu();
  return visu ? visu->BuildHighlightLook(mode) : nullptr;
}

HRESULT QELDrwMakeUpVisu::DecodeGraphic(QELPickPath* pickPath, QELPathElement* pathElement) {
  QELI2DGeoVisu_var visu = ViewVisu();
  return visu ? visu->DecodeGraphic(pickPath, pathElement) : E_FAIL;
}
