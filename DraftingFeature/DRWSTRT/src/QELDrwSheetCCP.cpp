/*
 * Handles copy and paste of drawing sheets through two extensions. QELDrwSheetCCP finishes a
 * pasted sheet: it adds the sheet to the target drawing, makes it current, connects its events and
 * the display of every descendant, and empties the undo history. QELDrwSheetForCCP widens the base
 * copy of a sheet in the drawing format, outside the clipboard, with the elements each view's
 * dress-up points at, and lets those components update their own copies. When a detail sheet is
 * removed, it also adds the instances of its details.
 */
#include "QELDrwSheetCCP.h"

#include "QELDiaNoEngine.h"
#include "QELDrwPasteSupport.h"
#include "QELFrmEditor.h"
#include "QELI2DDetail.h"
#include "QELICutAndPastable.h"
#include "QELIDescendants.h"
#include "QELIDrawing.h"
#include "QELIModelEvents.h"
#include "QELISheet.h"
#include "QELISheetPageManager.h"
#include "QELListPtrQELBaseUnknown.h"
#include "TIE_QELICutAndPastable.h"
#include "TIE_QELIDrwElement.h"

QEL_IMPLEMENT_CLASS(QELDrwSheetCCP, QELDrwElement, DataExtension, "DraftingFeature", "Sheet")
QEL_TIE(QELIDrwElement, QELDrwSheetCCP, 6);
QEL_IMPLEMENT_CLASS(QELDrwSheetForCCP, ObjectCCP_SPEC, CodeExtension, "DraftingFeature", "Sheet")
QEL_TIE(QELICutAndPastable, QELDrwSheetForCCP, 6);

using namespace qel_paste;

namespace {

// Main view, background view and working views of the sheet, in that order.
QELListVal<QELISpecObject_var> ViewsOf(QELSpecObject* sheet) {
  QELISheet_var itf(sheet);
  return itf ? itf->GetViewList() : QELListVal<QELISpecObject_var>();
}

// A sheet pasted in the middle of the user's work cannot be undone step by step: the
// undo history of the current editor starts again from here.
void EmptyUndoHistory() {
  QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor();
  QELDiaNoEngine* engine = editor ? editor->GetNoEngine() : nullptr;
  if (engine) engine->Empty();
}

}  // namespace

// --- QELDrwSheetCCP ----------------------------------------------------------------

void QELDrwSheetCCP::AdjustForPaste(QELISpecObject_var& target) {
  // Does nothing unless the target is a drawing and the pasted object is a sheet. The sheet is
  // added and made current before its father's events and its descendants' display are connected,
  // and the page manager hears of the change only after that.
  QELIDrawing_var drawing(target);
  QELSpecObject* sheet = FeatureOf(GetImpl());
  QELISheet_var sheetItf(sheet);
  if (!drawing || !sheetItf) return;
  drawing->AddSheet(sheetItf);
  drawing->SetCurrentSheet(sheetItf);
  QELISheetPageManager_var pages(drawing);
  if (pages) pages->NotifySheetAdded(sheetItf);
  QELIModelEvents_var fatherEvents(QELISpecObject_var(sheet->GetFather(), QELAdopt));
  if (fatherEvents) fatherEvents->ConnectTo(sheet);
  ConnectComponents(sheet);
  if (pages) pages->NotifySheetModified(sheetItf);
  EmptyUndoHistory();
}

// Walks the descendants depth first, connecting each direct child's display before its own
// children; the walk stops where a feature has no descendants interface.
void QELDrwSheetCCP::ConnectComponents(QELSpecObject* feature) {
  QELIDescendants_var descendants(feature);
  QELListValQELBaseUnknown_var children;
  if (descendants) descendants->GetDirectChildren(nullptr, children);
  for (QELBaseUnknown_var& child : children) {
    if (!child) continue;
    QELDoVisuConnections(child);
    ConnectComponents(FeatureOf(child));
  }
}

// --- QELDrwSheetForCCP -------------------------------------------------------------

int QELDrwSheetForCCP::BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                                       const QELListValQELBaseUnknown_var* optional,
                                       const QELFormat* format) {
  QELSpecObject* sheet = Feature();
  // The base extraction always runs first and its result is returned unchanged; the additions are
  // made only for the drawing format and when the sheet is not in the clipboard.
  const int result = ObjectCCP_SPEC::BoundaryExtract(boundary, optional, format);
  if (!Matches(format, DrwFormat) || InClipboard(sheet)) return result;
  for (const QELISpecObject_var& view : ViewsOf(sheet))
    AppendPointedElements(DressUpComponents(QELIView_var(view), IID_QELBaseUnknown), boundary);
  return result;
}

int QELDrwSheetForCCP::Update(QELBaseUnknown_Associations& associations, const QELFormat* format,
                              QELListValQELBaseUnknown_var& objects) {
  QELSpecObject* sheet = Feature();
  int result = ObjectCCP_SPEC::Update(associations, format, objects);
  if (!Matches(format, DrwFormat) || InClipboard(sheet)) return result;
  for (const QELISpecObject_var& view : ViewsOf(sheet))
    for (const QELISpecObject_var& component :
         DressUpComponents(QELIView_var(view), IID_QELBaseUnknown)) {
      QELICutAndPastable_var ccp(component);
      // Each dress-up component with a paste interface updates its own copies; a nonzero answer
      // replaces the result, so the last nonzero answer wins.
      const int answer = ccp ? ccp->Update(associations, format, objects) : 0;
      if (answer != 0) result = answer;
    }
  return result;
}

int QELDrwSheetForCCP::BoundaryRemove(QELListValQELBaseUnknown_var& boundary,
                                      const QELListValQELBaseUnknown_var* optional,
                                      const QELFormat* format) {
  QELSpecObject* sheet = Feature();
  const int result = ObjectCCP_SPEC::BoundaryRemove(boundary, optional, format);
  QELISheet_var sheetItf(sheet);
  int detailSheet = 0;
  // Only a sheet that reports itself as a detail sheet adds anything; a failed query or another
  // format returns the base result.
  if (!Matches(format, DrwFormat) || !sheetItf || FAILED(sheetItf->IsDetail(detailSheet)) ||
      !detailSheet)
    return result;
  QELListVal<QELISpecObject_var> views = sheetItf->GetViewList();
  // The main and background views come first and hold no detail.
  for (int i = 3; i <= views.Size(); ++i) {
    QELI2DDetail_var detail(views[i]);
    QELListPtrQELBaseUnknown instances;
    if (!detail || FAILED(QELGetDittosFromDetail(detail, instances))) continue;
    for (int k = 1; k <= instances.Size(); ++k) {
      boundary.Append(QELBaseUnknown_var(instances[k]));
      // The boundary's pointer now holds the instance, so the reference the list gave is released.
      instances[k]->Release();
    }
  }
  return result;
}
