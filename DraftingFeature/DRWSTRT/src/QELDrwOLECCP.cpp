#include "QELDrwOLECCP.h"

#include "QELIDrwElement.h"
#include "QELIModelEvents.h"
#include "QELISheet.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELNotification.h"
#include "QELTie.h"
#include "TIE_QELIDrwElement.h"

QEL_IMPLEMENT_CLASS(QELDrwOLECCP, QELBaseUnknown, DataExtension, "DraftingFeature", "QELOleSite")
QEL_TIE(QELIDrwElement, QELDrwOLECCP, 6);

void QELDrwOLECCP::AdjustForPaste(QELISpecObject_var& target) {
  QELISheet_var sheet = target ? QELISheet_var(target) : QELISheet_var();
  QELIView_var view = sheet ? sheet->GetCurrentView() : QELIView_var();
  if (!view) return;
  QELBaseUnknown* site = GetImpl();
  QELISpecAttrAccess_var access(view);
  QELISpecAttrKey_var key(access ? access->GetAttrKey("OLESiteList") : nullptr, QELAdopt);
  QELISpecObject_var siteFeature(site);
  if (key && siteFeature) access->SetSpecObject(key, siteFeature, 0);
  QELIModelEvents_var events(view);
  if (!events) return;
  events->ConnectTo(site);
  QELNotification* created = new QELCreate(site, view);
  events->Dispatch(created);
  created->Release();
}

HRESULT QELDrwOLECCP::GetPointedElements(QELListValQELBaseUnknown_var& first,
                                         QELListValQELBaseUnknown_var& second) {
  first.RemoveAll();
  second.RemoveAll();
  return 0;
}

HRESULT QELDrwOLECCP::SetPointedElements(QELListValQELBaseUnknown_var&,
                                         QELListValQELBaseUnknown_var&) {
  return 0;
}
