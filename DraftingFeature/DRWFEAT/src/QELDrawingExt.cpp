/*
 * Drawing extension that keeps the drawing's text and integer settings and three lists:
 * "FormatList", "SheetList" and "TechnoFeatures". It stores "Current_Sheet" as a 1-based position
 * in SheetList, not as a link. Adding a sheet, switching the current sheet and removing a sheet
 * keep that position in step with the list. Switching dispatches a status event for the old
 * sheet's current view. Removal dispatches display deletes beforehand and notifies the sheet page
 * manager afterwards. View identifiers and names are checked across every view of every sheet.
 */
#include "QELDrawingExt.h"

#include "QELDrwFeatTrace.h"
#include "QELDrwModelNotifications.h"
#include "QELDrwViewReads.h"
#include "QELDrwVisuSupport.h"
#include "QELException.h"
#include "QELIFormatable.h"
#include "QELIModelEvents.h"
#include "QELISheetFrame.h"
#include "QELISheetPageManager.h"
#include "QELSpecObject.h"
#include "TIE_QELIDrawing.h"
#include "TIE_QELISpecObject.h"

QEL_IMPLEMENT_CLASS(QELDrawingExt, QELBaseUnknown, DataExtension, "DraftingFeature", "DrwDrawing")
QEL_TIE(QELIDrawing, QELDrawingExt, 6);
QEL_TIE(QELISpecObject, QELDrawingExt, 6);

namespace {

bool Same(const QELBaseUnknown_var& a, const QELBaseUnknown_var& b) { return a && b && a->IsEqual(b); }

}  // namespace

QELUnicodeString QELDrawingExt::GetComment() { return GetString("Comment"); }
QELUnicodeString QELDrawingExt::GetResponsible() { return GetString("Responsible"); }
int QELDrawingExt::GetDimAssociativity() { return GetInteger("DimAssociativity"); }
int QELDrawingExt::GetDimUnicity() { return GetInteger("DimUnicity"); }
void QELDrawingExt::SetComment(const QELUnicodeString& comment) { SetString("Comment", comment); }
void QELDrawingExt::SetResponsible(const QELUnicodeString& responsible) { SetString("Responsible", responsible); }
void QELDrawingExt::SetDimAssociativity(int associativity) { SetInteger("DimAssociativity", associativity); }
void QELDrawingExt::SetDimUnicity(int unicity) { SetInteger("DimUnicity", unicity); }

QELListVal<QELISpecObject_var> QELDrawingExt::ListOf(const char* attribute) {
  QELListVal<QELISpecObject_var> list;
  int size = ListSize(attribute);
  // Attribute lists are 1-based.
  for (int i = 1; i <= size; ++i) list.Append(GetFeature(attribute, i));
  return list;
}

QELListVal<QELISpecObject_var> QELDrawingExt::GetFormatList() { return ListOf("FormatList"); }
QELListVal<QELISpecObject_var> QELDrawingExt::GetSheetList() { return ListOf("SheetList"); }

void QELDrawingExt::AddFormats(const QELListVal<QELISpecObject_var>& formats) {
  // Null entries are skipped, and formats already listed are not checked for.
  for (int i = 1; i <= formats.Size(); ++i)
    if (formats[i]) AppendFeature("FormatList", formats[i]);
}

void QELDrawingExt::AddSheet(QELISheet_var sheet) {
  DrwFeatTrace().TraPrint("QELDrawingExt::AddSheet");
  if (!sheet) return;
  // PositionOf gives 0 when the sheet is absent; a sheet already listed is not added again, yet it
  // still goes through the format step below.
  if (PositionOf("SheetList", sheet))
    DrwFeatTrace().TraPrint("********* La sheet ne peut etre ajoutee au drawing");
  else
    AppendFeature("SheetList", sheet);
  // Only a sheet without its own format takes the current sheet's format.
  if (sheet->GetFormat()) return;
  QELISheet_var current = GetCurrentSheet();
  if (!current || Same(current, sheet)) return;
  QELISpecObject_var format(current->GetFormat());
  if (format) sheet->SetFormat(format);
}

QELISheet_var QELDrawingExt::GetCurrentSheet() {
  DrwFeatTrace().TraPrint("QELDrawing::GetCurrentSheet");
  if (!HasValue("Current_Sheet")) return {};
  int position = GetInteger("Current_Sheet");
  // A position outside 1 to the list size gives an empty sheet.
  if (position < 1 || position > ListSize("SheetList")) return {};
  return QELISheet_var(GetFeature("SheetList", position));
}

void QELDrawingExt::SetCurrentSheet(QELISheet_var sheet) {
  DrwFeatTrace().TraPrint(">>> QELDrawing::SetCurrentSheet.");
  if (!sheet) return;
  QELISheet_var old = GetCurrentSheet();
  // Same needs both handles set, so a drawing with no current sheet goes on.
  if (Same(old, sheet)) return;
  int position = PositionOf("SheetList", sheet);
  // The sheet must already be in SheetList.
  if (!position) return;

  QELIView_var view = sheet->GetCurrentView();
  // A sheet with no current view falls back to its main view.
  if (!view) view = sheet->GetMainView();

  if (old) {
    QELIView_var oldView = old->GetCurrentView();
    if (!oldView) {
      DrwFeatTrace().TraPrint("QELDrawing::SetCurrentSheet : pas de vue courante sur l'ancienne sheet");
    } else if (DrwViewType(oldView) != 0) {
      QELIModelEvents_var events(old);
      if (events) {
        auto* status = new QELModifyStatus(oldView->GetImpl());
        events->Dispatch(status);
        status->Release();
      }
    }
  }
  // The position is recorded before the view is made current on the sheet.
  SetInteger("Current_Sheet", position);
  sheet->SetCurrentView(view);
}

void QELDrawingExt::RemoveSheet(QELISheet_var sheet) {
  QELISpecObject_var child(sheet);
  // Going through Remove sends sheets down the sheet path.
  if (child) Remove(child);
}

void QELDrawingExt::AddTechnoFeature(QELISpecObject_var feature) {
  if (!feature) return;
  if (PositionOf("TechnoFeatures", feature))
    DrwFeatTrace().TraPrint("Objet deja ajoute");
  else
    AppendFeature("TechnoFeatures", feature);
}

void QELDrawingExt::RemoveTechnoFeature(QELISpecObject_var feature) {
  int position = PositionOf("TechnoFeatures", feature);
  // A feature not in the list leaves it unchanged.
  if (position) RemoveAt("TechnoFeatures", position);
}

void QELDrawingExt::ListTechnoFeatures(const char* interfaceName, QELListVal<QELISpecObject_var>& list) {
  int size = ListSize("TechnoFeatures");
  for (int i = 1; i <= size; ++i) {
    QELISpecObject_var feature = GetFeature("TechnoFeatures", i);
    void* asked = nullptr;
    if (!feature || !interfaceName || FAILED(feature->QueryInterface(interfaceName, &asked)) || !asked)
      continue;
    // The query only tests support: the reference it added is released at once, and the feature
    // handle is appended.
    static_cast<QELBaseUnknown*>(asked)->Release();
    list.Append(feature);
  }
}

// The views of every sheet, sheet after sheet.
QELListVal<QELISpecObject_var> QELDrawingExt::AllViews() {
  QELListVal<QELISpecObject_var> all;
  for (const QELISpecObject_var& sheetFeature : GetSheetList())
    if (QELISheet_var sheet(sheetFeature); sheet)
      for (const QELISpecObject_var& view : sheet->GetViewList()) all.Append(view);
  return all;
}

QELUnicodeString QELDrawingExt::GetNextViewIdent() {
  QELListVal<QELUnicodeString> used;
  for (const QELISpecObject_var& view : AllViews()) {
    QELUnicodeString ident;
    if (DrwViewIdent(view, ident) && ident.GetLengthInChar() > 0) used.Append(ident);
  }
  // The first letter from A to Z not used as an identifier is returned: with A and B used, the
  // answer is "C"; with all 26 used, "Z" comes back.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char text[2] = {letter, 0};
    bool taken = false;
    for (int i = 1; i <= used.Size() && !taken; ++i) taken = used[i] == QELUnicodeString(text);
    if (!taken) return QELUnicodeString(text);
  }
  return QELUnicodeString("Z");
}

int QELDrawingExt::IsViewNameUsed(QELIView_var view, const QELUnicodeString& name) {
  for (const QELISpecObject_var& other : AllViews())
    if (other && !Same(other, view) && DrwViewNameText(other) == name) return 1;
  return 0;
}

HRESULT QELDrawingExt::Remove(QELISpecObject* child) {
  DrwFeatTrace().TraPrint("QELDrawingExt::Remove ----> Debut");
  if (!child) return E_INVALIDARG;
  QELISheet_var sheet(child);
  if (!sheet) {
    // Any child that is not a sheet is dropped from the display and then removed as a component.
    QELDrwVisuSupport::DispatchDeleteIfShown(child, GetImpl());
    return RemoveComponent(child);
  }
  return RemoveSheetChild(child);
}

// The current sheet and the page manager learn of the removal only once it has
// happened: a removal that fails leaves the drawing as it was.
HRESULT QELDrawingExt::RemoveSheetChild(QELISpecObject* child) {
  // With fewer than two sheets nothing is removed, and S_OK is returned.
  if (ListSize("SheetList") < 2) return S_OK;
  QELISheet_var removed(child);
  const bool hadCurrent = HasValue("Current_Sheet") != 0;
  const int current = GetInteger("Current_Sheet");
  const int position = PositionOf("SheetList", child);
  // A sheet missing from the list is left alone when a current sheet is set.
  if (hadCurrent && position == 0) return S_OK;

  QELISheet_var replacement;
  if (hadCurrent && position == current)
    replacement = QELISheet_var(GetFeature("SheetList", position == 1 ? 2 : position - 1));

  // The display drops the sheet's frame and the sheet before they go.
  QELISheetFrame_var frame = removed->GetSheetFrame();
  if (frame) QELDrwVisuSupport::DispatchDeleteIfShown(frame, child);
  QELDrwVisuSupport::DispatchDeleteIfShown(child, GetImpl());

  HRESULT rc = E_FAIL;
  try {
    rc = RemoveComponent(child);
  } catch (QELException&) {
    rc = E_FAIL;  // the exception releases the error
  }
  if (FAILED(rc)) {
    DrwFeatTrace().TraPrint("DRWERROR : QELDrawingExt::Remove -----> QELSpecObjectExt::Remove(child) a echoue");
    // The failure shows only in the trace; the caller still gets S_OK.
    return S_OK;
  }

  if (hadCurrent) {
    if (position == current) {
      Unset("Current_Sheet");  // the former current sheet is gone: nothing to leave
      // Because GetCurrentSheet now gives empty, SetCurrentSheet does not stop early and looks up
      // the replacement's new position.
      SetCurrentSheet(replacement);
    } else if (position < current) {
      // Later positions shift down by one: current 3 with sheet 1 removed becomes 2, still naming
      // the same sheet.
      SetInteger("Current_Sheet", current - 1);
    }
  }
  QELISheetPageManager_var pages(GetImpl());
  if (pages) {
    pages->NotifySheetRemoved(removed);
    // The page manager is told after Current_Sheet has been updated, so it sees the new current
    // sheet.
    pages->NotifySheetModified(GetCurrentSheet());
  }
  return S_OK;
}
