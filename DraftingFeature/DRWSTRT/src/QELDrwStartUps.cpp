/*
 * Registers two extensions of the drawing container that find feature start-ups in it. One returns
 * the view or background-view start-up according to a kind, and the other returns the detail
 * start-up through a requested interface.
 */
#include "QELDrwStartUps.h"

#include "QELCatalog.h"
#include "QELDrwFeatureTypes.h"
#include "QELI2DDetailStartUp.h"
#include "QELISketchStartUp.h"
#include "TIE_QELI2DDetailStartUp.h"
#include "TIE_QELISketchStartUp.h"

QEL_IMPLEMENT_CLASS(QELSketchStartUp, QELBaseUnknown, DataExtension, "DraftingFeature", "QELDrwCont")
QEL_IMPLEMENT_CLASS(QELDrwDetailStartUp, QELBaseUnknown, CodeExtension, "DraftingFeature", "QELDrwCont")

QEL_TIE(QELISketchStartUp, QELSketchStartUp, 6);
QEL_TIE(QELI2DDetailStartUp, QELDrwDetailStartUp, 5);

QELISpecObject_var QELSketchStartUp::GetStartUp(int kind) {
  // Kind 0 asks for the view start-up and kind 1 for the background view; any other kind gives an
  // empty pointer.
  const QELUnicodeString* type = kind == 0 ? &DfView : kind == 1 ? &DfBackgroundView : nullptr;
  if (!type) return QELISpecObject_var();
  void* found = nullptr;
  if (FAILED(QELFindStartUp("QELISpecObject", *type, *type, GetImpl(), &found)) || !found)
    return QELISpecObject_var();
  return QELISpecObject_var(static_cast<QELISpecObject*>(found), QELAdopt);
}

HRESULT QELDrwDetailStartUp::GetDetailStartUp(const IID& iid, void** out, void*) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  void* found = nullptr;
  if (FAILED(QELFindStartUp("QELISpecObject", DfDrwDetail, DfDrwDetail, GetImpl(), &found)) || !found)
    return E_FAIL;
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  return startUp->QueryInterface(iid, out);
}
