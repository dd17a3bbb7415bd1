/*
 * A cut-copy-paste extension for axis lines. It reports and replaces the elements a line points to
 * through the shared line helpers. On paste onto a generated edge, it swaps the line's references
 * for the one found for that edge in its view.
 */
#include "QELDrwAxisLineCCP.h"

#include "QELDrwLineReferences.h"
#include "QELDrwRealReference.h"
#include "QELDrwServices.h"
#include "QELICutAndPastable.h"
#include "QELIDrawEdge.h"
#include "QELIDrwAxisLine.h"
#include "QELIDrwElement.h"
#include "QELIDrwEltInView.h"
#include "QELTie.h"
#include "TIE_QELICutAndPastable.h"
#include "TIE_QELIDrwElement.h"

// The metaclass names QELBaseUnknown as its base, as the feature tree records it.
QEL_IMPLEMENT_CLASS(QELDrwAxisLineCCP, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "DrwAxisLine")
QEL_TIE(QELIDrwElement, QELDrwAxisLineCCP, 6);
QEL_TIE(QELICutAndPastable, QELDrwAxisLineCCP, 6);

HRESULT QELDrwAxisLineCCP::GetPointedElements(QELListValQELBaseUnknown_var& first,
                                              QELListValQELBaseUnknown_var& second) {
  // The lists are filled by the shared helper, typed for axis lines.
  return qel_drw_lines::GetConnectors<QELIDrwAxisLine_var>(GetImpl(), first, second);
}

HRESULT QELDrwAxisLineCCP::SetPointedElements(QELListValQELBaseUnknown_var& first,
                                              QELListValQELBaseUnknown_var&) {
  // The second list is ignored; the current connectors are read first, then replaced by those in
  // first.
  QELListValQELBaseUnknown_var current, unused;
  if (FAILED(GetPointedElements(current, unused))) return E_FAIL;
  return qel_drw_lines::ReplaceConnectors<QELIDrwAxisLine_var>(GetImpl(), current, first);
}

// Pasted onto a generated edge, the axis line stands on the face of revolution the edge
// shows side-on; on anything else it stays as copied.
void QELDrwAxisLineCCP::AdjustForPaste(QELISpecObject_var& target) {
  // Any target that is not a drawn edge leaves the line unchanged.
  if (!target || !QELIDrawEdge_var(target)) return;
  QELISpecObject_var self(GetImpl());
  QELIDrwEltInView_var inView(target);
  QELIView_var view = inView ? inView->GetParentView() : QELIView_var();
  QELISpecObject_var reference;
  QELAnnViewing viewing = QELAnnViewing0;
  // The return value is not checked; success is judged by whether reference was filled.
  GetRealReference(QELDrwAxisLineType_AxisLine, QELBaseUnknown_var(target), DRW_GET_CONTAINER(self),
                   view, reference, viewing, 0);
  QELIDrwAxisLine_var line(self);
  if (!reference || !line || !self) return;
  // Every listed reference is removed before the found one is added, and the line is then settled
  // in the target's view.
  for (const QELISpecObject_var& old : qel_drw_lines::References(line)) line->RemoveReference(old);
  line->AddReference(reference);
  qel_drw_lines::Settle(self, view);
}
