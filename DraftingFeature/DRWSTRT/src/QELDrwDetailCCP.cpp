#include "QELDrwDetailCCP.h"

#include "QELDrwPasteSupport.h"
#include "QELDrwPastedRelation.h"
#include "QELI2DDetail.h"
#include "QELISheet.h"
#include "TIE_QELIDrwElement.h"

QEL_IMPLEMENT_CLASS(QELDrwDetailCCP, QELBaseUnknown, CodeExtension, "DraftingFeature", "DrwDetail")
QEL_TIE(QELIDrwElement, QELDrwDetailCCP, 6);

using namespace qel_paste;

namespace {

// The view that receives an element pasted into a detail: the target view, or the
// main view of the target sheet.
QELIView_var ReceivingView(const QELISpecObject_var& target) {
  if (QELIView_var view = QELIView_var(target)) return view;
  QELISheet_var sheet(target);
  return sheet ? sheet->GetMainView() : QELIView_var();
}

}  // namespace

void QELDrwDetailCCP::AdjustForPaste(QELISpecObject_var& target) {
  QELBaseUnknown* pasted = GetImpl();  // shared extension: bound to this object for this call only
  if (QELI2DDetail_var(pasted))
    PasteDetailOnSheet(pasted, target);
  else
    PasteIntoView(pasted, target);
}

// Unlike a view, a pasted detail keeps its name and its place.
void QELDrwDetailCCP::PasteDetailOnSheet(QELBaseUnknown* detail, const QELISpecObject_var& target) {
  QELISheet_var sheet(target);
  QELIView_var view(detail);
  if (!sheet || !view) return;
  QELIModelEvents_var dressUpEvents(view->GetDressUp());
  for (const QELISpecObject_var& component : DressUpComponents(view, IID_QELISpecObject)) {
    component->Update();  // the feature's build
    if (dressUpEvents) dressUpEvents->ConnectTo(component->GetImpl());
  }
  QELLightPtr<QELIDftViewMakeUp> makeUp = MakeUpOf(view);
  double scale = 1.0;
  bool scaled = false;
  if (makeUp) {
    DropPositionLink(makeUp.Get());
    scaled = SUCCEEDED(makeUp->GetScale(scale));
    sheet->AddViewMakeUp(makeUp.Get(), 1);
  }
  QELBaseUnknown_var base(detail);
  QELDoVisuConnections(base);
  if (!makeUp) return;
  if (scaled) makeUp->SetScale(scale);
  sheet->SetCurrentView(sheet->GetCurrentView());
}

void QELDrwDetailCCP::PasteIntoView(QELBaseUnknown* object, const QELISpecObject_var& target) {
  QELIView_var view = ReceivingView(target);
  QELSpecObject* viewFeature = FeatureOf(view);
  QELISpecAttrKey_var list = KeyOf(viewFeature, "_FtrList");
  QELISpecObject_var pasted(object);
  if (!list || !pasted) return;
  viewFeature->SetSpecObject(list, pasted, 0);
  Announce(QELIModelEvents_var(view), object->GetImpl(), new QELModify(viewFeature));
}
