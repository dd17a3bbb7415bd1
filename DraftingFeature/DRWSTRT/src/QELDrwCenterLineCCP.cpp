#include "QELDrwCenterLineCCP.h"

#include "IDMCircle2D.h"
#include "QELDrwLineReferences.h"
#include "QELDrwRealReference.h"
#include "QELDrwServices.h"
#include "QELICutAndPastable.h"
#include "QELIDrwCenterLine.h"
#include "QELIDrwElement.h"
#include "QELIDrwEltInView.h"
#include "QELIDrwSubscriber.h"
#include "QELTie.h"
#include "TIE_QELICutAndPastable.h"
#include "TIE_QELIDrwElement.h"

// The metaclass names QELBaseUnknown as its base, as the feature tree records it.
QEL_IMPLEMENT_CLASS(QELDrwCenterLineCCP, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "DrwCenterLine")
QEL_TIE(QELIDrwElement, QELDrwCenterLineCCP, 6);
QEL_TIE(QELICutAndPastable, QELDrwCenterLineCCP, 6);

HRESULT QELDrwCenterLineCCP::GetPointedElements(QELListValQELBaseUnknown_var& first,
                                                QELListValQELBaseUnknown_var& second) {
  return qel_drw_lines::GetConnectors<QELIDrwCenterLine_var>(GetImpl(), first, second);
}

HRESULT QELDrwCenterLineCCP::SetPointedElements(QELListValQELBaseUnknown_var& first,
                                                QELListValQELBaseUnknown_var&) {
  QELListValQELBaseUnknown_var current, unused;
  if (FAILED(GetPointedElements(current, unused))) return E_FAIL;
  return qel_drw_lines::ReplaceConnectors<QELIDrwCenterLine_var>(GetImpl(), current, first);
}

// Pasted onto a 2D circle, the centre line takes the circle as its first reference and
// keeps the others (a second one orients it); on anything else it stays as copied.
void QELDrwCenterLineCCP::AdjustForPaste(QELISpecObject_var& target) {
  if (!target || !IDMCircle2D_var(target)) return;
  QELISpecObject_var self(GetImpl());
  QELIDrwEltInView_var inView(target);
  QELIView_var view = inView ? inView->GetParentView() : QELIView_var();
  QELISpecObject_var reference;
  QELAnnViewing viewing = QELAnnViewing0;
  GetRealReference(QELDrwAxisLineType_CenterLine, QELBaseUnknown_var(target),
                   DRW_GET_CONTAINER(self), view, reference, viewing, 0);
  QELIDrwCenterLine_var line(self);
  if (!reference || !line || !self) return;
  QELListVal<QELISpecObject_var> current = qel_drw_lines::References(line);
  if (current.Size() > 0) line->RemoveReference(current[1]);
  line->AddReference(reference);
  if (QELIDrwSubscriber_var subscriber = QELIDrwSubscriber_var(self)) subscriber->DoConnection();
  qel_drw_lines::Settle(self, view);
}
