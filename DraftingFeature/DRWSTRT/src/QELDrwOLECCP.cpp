/*
 * Pastes an OLE site onto a sheet. The site joins the OLESiteList of the sheet's current view, and
 * the view's subscribers are told that it was created there.
 */
#include "QELDrwOLECCP.h"

#include "QELDrwPasteSupport.h"
#include "QELISheet.h"
#include "QELTie.h"
#include "TIE_QELIDrwElement.h"

QEL_IMPLEMENT_CLASS(QELDrwOLECCP, QELBaseUnknown, DataExtension, "DraftingFeature", "QELOleSite")
QEL_TIE(QELIDrwElement, QELDrwOLECCP, 6);

using namespace qel_paste;

void QELDrwOLECCP::AdjustForPaste(QELISpecObject_var& target) {
  QELISheet_var sheet = target ? QELISheet_var(target) : QELISheet_var();
  QELIView_var view = sheet ? sheet->GetCurrentView() : QELIView_var();
  // Without a sheet target or a current view, nothing is pasted or announced.
  if (!view) return;
  QELBaseUnknown* site = GetImpl();
  QELSpecObject* viewFeature = FeatureOf(view);
  QELISpecAttrKey_var key = KeyOf(viewFeature, "OLESiteList");
  QELISpecObject_var siteFeature(site);
  if (key && siteFeature) viewFeature->SetSpecObject(key, siteFeature, 0);
  // This runs even when the key or site feature is missing; Announce releases the notification in
  // every case.
  Announce(QELIModelEvents_var(view), site, new QELCreate(site, view));
}
