/*
 * Specification-tree behaviour for drawings, sheets, views and details. The navigation extensions
 * decide what text a node shows and which children it lists. The modify extensions set a node's
 * icon, text and masks from the object's update, current and lock state. The edit extensions make
 * a view the active one when it is activated. A drawing lists its parameter and relation sets
 * (when enabled), then plain sheets, then detail sheets; a sheet lists its views; views are
 * leaves. Each modify object keeps the state it last drew, so masks are only rebuilt when that
 * state changes, and all of them write to one shared trace.
 */
#include "QELDrwNavig.h"

#include <string>

#include "QELDocument.h"
#include "QELDrwEnv.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwViewStates.h"
#include "QELI2DDetail.h"
#include "QELIADrawingView.h"
#include "QELIAlias.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawing.h"
#include "QELIDrwLock.h"
#include "QELISheet.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELIWskParm.h"
#include "QELPathElement.h"
#include "QELSettingRepository.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELIEdit.h"
#include "TIE_QELINavigModify.h"
#include "TIE_QELINavigateObject.h"
#include "TIE_QELINavigateObjectModify.h"

// Each macro pair registers a class as an extension of the named feature type (the _node types for
// the modify classes) and ties it to the interface it answers.
QEL_IMPLEMENT_CLASS(QELDrawingNavig, QELBaseUnknown, DataExtension, "DraftingFeature", "DrwDrawing")
QEL_TIE(QELINavigateObject, QELDrawingNavig, 6);
QEL_IMPLEMENT_CLASS(QELDrawingModify, QELNodeExtension, DataExtension, "DraftingFeature", "DrwDrawing_node")
QEL_TIE(QELINavigModify, QELDrawingModify, 6);
QEL_IMPLEMENT_CLASS(QELSheetNavig, QELBaseUnknown, DataExtension, "DraftingFeature", "Sheet")
QEL_TIE(QELINavigateObject, QELSheetNavig, 6);
QEL_IMPLEMENT_CLASS(QELSheetModify, QELNodeExtension, DataExtension, "DraftingFeature", "Sheet_node")
QEL_TIE(QELINavigModify, QELSheetModify, 6);
// One code extension serves both views and details, and it is tied to both the read and the modify
// navigation interfaces.
QEL_IMPLEMENT_CLASS(QELViewNavig, QELBaseUnknown, CodeExtension, "DraftingFeature", "View", "DrwDetail")
QEL_TIE(QELINavigateObject, QELViewNavig, 6);
QEL_TIE(QELINavigateObjectModify, QELViewNavig, 6);
QEL_IMPLEMENT_CLASS(QELViewModify, QELNodeExtension, DataExtension, "DraftingFeature", "View_node",
                    "DrwDetail_node")
QEL_TIE(QELINavigModify, QELViewModify, 6);
QEL_IMPLEMENT_CLASS(QELViewEdit, QELExtIEdit, DataExtension, "DraftingFeature", "View", "DrwDetail")
QEL_TIE(QELIEdit, QELViewEdit, 6);
QEL_IMPLEMENT_CLASS(QELViewMakeUpEdit, QELExtIEdit, DataExtension, "DraftingFeature", "ViewMakeUp")
QEL_TIE(QELIEdit, QELViewMakeUpEdit, 6);

namespace {

// Built on first use and shared by every modify extension below through its _trace member.
QELTrace& NavigTrace() {
  static QELTrace trace("QELDrwNavig", "[DRWNAVIG]", "STDERR", 1024);
  return trace;
}

// Tells whether the object answers the named interface. The pointer obtained is released at once,
// so nothing stays held; a null object or a failed query gives false.
bool Answers(QELBaseUnknown* object, const char* interfaceName) {
  void* asked = nullptr;
  if (!object || FAILED(object->QueryInterface(interfaceName, &asked)) || !asked) return false;
  static_cast<QELBaseUnknown*>(asked)->Release();
  return true;
}

// A drafting option as an integer: 0 when the repository is missing, otherwise whatever
// ReadSetting leaves in the value, which starts at 0.
int ReadOption(const char* key) {
  int value = 0;
  if (QELSettingRepository* options = QELSettingRepository::GetRepository("DraftingOptions"))
    options->ReadSetting(key, &value);
  return value;
}

// The alias when the object has one, else the feature name, else an empty string.
QELUnicodeString DisplayName(QELBaseUnknown* object) {
  QELIAlias_var alias(object);
  if (alias) return alias->GetAlias();
  QELSpecObject* feature = QELSpecObject::FromObject(object);
  return feature ? feature->GetName() : QELUnicodeString();
}

// Replaces every text of the node with this single one and redraws the texts.
void ShowOneText(QELGraphNode* node, const QELUnicodeString& text) {
  QELListVal<QELUnicodeString> texts;
  texts.Append(text);
  node->SetTexts(texts);
  node->RefreshTexts();
}

// Only nodes whose reference answers the navigation interface get icons, texts and masks in the
// UpdateElem methods below.
bool Navigable(QELBaseUnknown* reference) { return QELINavigateObject_var(reference) ? true : false; }

}  // namespace

// ============================================================== drawing

QELListVal<QELUnicodeString> QELDrawingNavig::GetIdentificators() {
  QELListVal<QELUnicodeString> texts;
  texts.Append(DisplayName(GetImpl()));
  return texts;
}

QELListValQELBaseUnknown_var QELDrawingNavig::GetChildren() {
  QELListValQELBaseUnknown_var children;
  QELSpecObject* drawing = QELSpecObject::FromObject(GetImpl());
  // Parameter and relation sets are listed only when the DRW_WSK environment setting is present
  // and at least one of the TreeParameters and TreeFormulas options is on. A member of the
  // _FtrList list (positions 1 to its size) is kept when it answers the interface matching an
  // enabled option.
  if (drawing && IsEnvSet("DRW_WSK")) {
    const int parameters = ReadOption("TreeParameters"), formulas = ReadOption("TreeFormulas");
    QELISpecAttrKey_var key(drawing->GetAttrKey("_FtrList"), QELAdopt);
    if (key && key->GetKind() == QELAttrKind::List && (parameters || formulas)) {
      for (int i = 1, n = drawing->GetListSize(key); i <= n; ++i) {
        QELISpecObject_var member(drawing->GetSpecObject(key, i), QELAdopt);
        if (!member) continue;
        if ((parameters && Answers(member, "QELIWskParameterSet")) ||
            (formulas && Answers(member, "QELIWskRelationSet")))
          children.Append(QELBaseUnknown_var(member));
      }
    }
  }
  // Sheets follow, with detail sheets held back and appended after all the others: sheets S1, D1,
  // S2, where D1 is a detail, list as S1, S2, D1. A sheet that does not answer QELISheet counts as
  // plain.
  QELIDrawing_var root(GetImpl());
  if (!root) return children;
  QELListVal<QELISpecObject_var> sheets = root->GetSheetList();
  QELListValQELBaseUnknown_var details;
  for (int i = 1; i <= sheets.Size(); ++i) {
    QELISheet_var sheet(sheets[i]);
    int detail = 0;
    if (sheet) sheet->IsDetail(detail);
    (detail ? details : children).Append(QELBaseUnknown_var(sheets[i]));
  }
  for (int i = 1; i <= details.Size(); ++i) children.Append(details[i]);
  return children;
}

QELDrawingModify::QELDrawingModify() : _trace(NavigTrace()) {
  _trace.TraPrint("QELDrawingModify::QELDrawingModify()  Starting --->|");
  _trace.TraPrint("QELDrawingModify::QELDrawingModify()  Ended |<---");
}

// Sets the drawing icon only once, shows the document name as the node's text, then sets the
// update mask.
HRESULT QELDrawingModify::UpdateElem(QELGraphNode* node) {
  _trace.TraPrint("QELDrawingModify::UpdateElem()  Starting --->|");
  QELBaseUnknown* reference = node ? node->GetReference() : nullptr;
  if (reference && Navigable(reference)) {
    if (!node->HasPixelImage()) {
      node->SetPixelImage("I_DrwDrawing");
      _trace.TraPrint("### ### QELDrawingModify ajout de la pixel image");
    } else {
      _trace.TraPrint("### ### QELDrawingModify pixel image deja existante");
    }
    QELIDrawing_var drawing(reference);
    if (drawing) {
      QELSpecObject* feature = QELSpecObject::FromObject(reference);
      QELDocument* document = feature ? feature->GetDocument() : nullptr;
      // The name is the last segment of the storage path with everything from ".QELDrawing" cut
      // off: "/a/b/Plan.QELDrawing" gives "Plan". The feature name is used when there is no
      // document or the path gives nothing.
      std::string name;
      if (document) {
        name = document->GetStoragePath().ConvertToChar();
        name = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
      }
      if (name.empty() && feature) name = feature->GetName().ConvertToChar();
      const std::string::size_type cut = name.find(".QELDrawing");
      if (cut != std::string::npos) name.erase(cut);
      ShowOneText(node, QELUnicodeString(name.c_str()));

      // _nodeState remembers the mask last drawn (1 none, 2 to-update, 3 unknown), so masks are
      // cleared and set only when the answer changes. Any other answer leaves the node as it is.
      switch (IsDrawingUpToDate(drawing)) {
        case 1:
          _trace.TraPrint("### ### QELDrawingModify DRAWING UPDATED");
          if (_nodeState != 1) {
            _nodeState = 1;
            node->RemoveAllMasks();
            _trace.TraPrint("### ### QELDrawingModify MASKS REMOVED");
          }
          break;
        case 0:
          _trace.TraPrint("### ### QELDrawingModify DRAWING NOT UPDATED");
          if (_nodeState != 2) {
            node->RemoveAllMasks();
            node->AddMask("I_MaskToUpdate", 0, 0, 1);
            _nodeState = 2;
            _trace.TraPrint("### ### QELDrawingModify MASK ADDED");
          }
          break;
        case 3:
          _trace.TraPrint("### ### QELDrawingModify DRAWING UNKNOWN");
          if (_nodeState != 3) {
            node->RemoveAllMasks();
            node->AddMask("S_DrwUnknownUpdateState", 0, 0, 1);
            _nodeState = 3;
            _trace.TraPrint("### ### QELDrawingModify MASK ADDED");
          }
          break;
        default:
          break;
      }
    }
  }
  _trace.TraPrint("QELDrawingModify::UpdateElem()  Ended |<---");
  return S_OK;
}

// ============================================================== sheet

QELListVal<QELUnicodeString> QELSheetNavig::GetIdentificators() {
  QELListVal<QELUnicodeString> texts;
  texts.Append(DisplayName(GetImpl()));
  return texts;
}

// Lists nothing for a sheet with no views or with exactly two. Otherwise each view answering
// QELIView is listed in sheet order, except those of view types 0, 13 and 14.
QELListValQELBaseUnknown_var QELSheetNavig::GetChildren() {
  QELListValQELBaseUnknown_var children;
  QELISheet_var sheet(GetImpl());
  if (!sheet) return children;
  QELListVal<QELISpecObject_var> views = sheet->GetViewList();
  if (views.Size() == 2 || views.Size() == 0) return children;
  for (int i = 1; i <= views.Size(); ++i) {
    QELIView_var view(views[i]);
    if (!view) continue;
    const int type = view->GetViewType();
    if (type == 0 || type == 13 || type == 14) continue;
    children.Append(QELBaseUnknown_var(views[i]));
  }
  return children;
}

QELSheetModify::QELSheetModify() : _trace(NavigTrace()) {
  _trace.TraPrint("QELSheetModify::QELSheetModify()  Starting --->|");
}

// _detailShown records whether the last pass drew the sheet as a detail. The icon is set when it
// is missing or when the sheet has just become a detail, and in the up-to-date case masks are also
// cleared when the detail flag changed since the last pass.
HRESULT QELSheetModify::UpdateElem(QELGraphNode* node) {
  _trace.TraPrint("QELSheetModify::UpdateElem()  Starting --->|");
  QELBaseUnknown* reference = node ? node->GetReference() : nullptr;
  if (reference && Navigable(reference)) {
    QELISheet_var sheet(reference);
    int detailValue = 0;
    if (sheet) sheet->IsDetail(detailValue);
    const bool detail = detailValue != 0;
    if (!node->HasPixelImage() || (detail && !_detailShown)) {
      node->SetPixelImage(detail ? "I_DrwDetailSheet" : "I_DrwSheet");
      _trace.TraPrint("### ### QELSheetModify ajout de la pixel image");
    } else {
      _trace.TraPrint("### ### QELSheetModify pixel image deja existante");
    }
    if (sheet) {
      // The text is replaced only when the sheet has an alias; otherwise the node keeps its
      // current text.
      if (QELIAlias_var alias = QELIAlias_var(reference); alias) ShowOneText(node, alias->GetAlias());
      switch (IsSheetUpToDate(sheet)) {
        case 1:
          _trace.TraPrint("### ### QELSheetModify SHEET IS UPDATED");
          if (_nodeState != 1 || detail != _detailShown) {
            _nodeState = 1;
            node->RemoveAllMasks();
            _trace.TraPrint("### ### QELSheetModify MASKS REMOVED");
          }
          break;
        case 0:
          _trace.TraPrint("### ### QELSheetModify DRAWING IS NOT UPDATED");
          if (_nodeState != 2) {
            node->RemoveAllMasks();
            node->AddMask("I_MaskToUpdate", 0, 0, 1);
            _nodeState = 2;
            _trace.TraPrint("### ### QELSheetModify MASK ADDED");
          }
          break;
        case 3:
          _trace.TraPrint("### ### QELSheetModify DRAWING IS IN UNKNOWN STATE");
          if (_nodeState != 3) {
            node->RemoveAllMasks();
            node->AddMask("S_DrwUnknownUpdateState", 0, 0, 1);
            _nodeState = 3;
            _trace.TraPrint("### ### QELSheetModify MASK ADDED");
          }
          break;
        default:
          break;
      }
      // Recorded only for references answering QELISheet; for any other reference the flag stays
      // as it was.
      _detailShown = detail;
    }
  }
  _trace.TraPrint("QELSheetModify::UpdateElem()  Ended |<---");
  return S_OK;
}

// ============================================================== views and details

QELListVal<QELUnicodeString> QELViewNavig::GetIdentificators() {
  // Empty when the object is no view or has no view name; otherwise holds the shown value of the
  // view's name parameter, if it has one.
  QELListVal<QELUnicodeString> texts;
  QELIView_var view(GetImpl());
  if (!view || !view->GetViewName()) return texts;
  QELIWskParm_var name(view->GetNameParameter());
  if (name) texts.Append(name->Show());
  return texts;
}

// Views and details are leaves of the tree.
QELListValQELBaseUnknown_var QELViewNavig::GetChildren() { return {}; }

// Builds a path from the view and adds the view's make-up, when one is found, as its father
// element. The path is allocated with new, output is always set to 1, and the references from
// QELFindViewMakeUp and QueryInterface are released after use.
QELPathElement* QELViewNavig::GetPathElement(int& output) {
  QELPathElement* path = new QELPathElement(GetImpl());
  QELIView_var view(GetImpl());
  QELIDftViewMakeUp* makeUp = nullptr;
  if (view && SUCCEEDED(QELFindViewMakeUp(view, makeUp)) && makeUp) {
    void* base = nullptr;
    if (SUCCEEDED(makeUp->QueryInterface(IID_QELBaseUnknown, &base)) && base) {
      path->AddFatherElement(static_cast<QELBaseUnknown*>(base));
      static_cast<QELBaseUnknown*>(base)->Release();
    }
    makeUp->Release();
  }
  output = 1;
  return path;
}

QELViewModify::QELViewModify() : _trace(NavigTrace()) {
  _trace.TraPrint("QELDrawingModify::QELDrawingModify()  Starting --->|");
  _trace.TraPrint("QELDrawingModify::QELDrawingModify()  Ended |<---");
}

HRESULT QELViewModify::UpdateElem(QELGraphNode* node) {
  QELBaseUnknown* reference = node ? node->GetReference() : nullptr;
  if (!reference || !Navigable(reference)) return S_OK;
  // Only when the node has no icon yet: references answering QELI2DDetail get the ditto icon, all
  // others the view icon.
  if (!node->HasPixelImage()) {
    if (QELI2DDetail_var(reference)) {
      node->SetPixelImage("I_DrwDitto");
      _trace.TraPrint("### ### QELViewModify ajout de la pixel image detail ditto");
    } else {
      node->SetPixelImage("I_DrwView");
      _trace.TraPrint("### ### QELViewModify ajout de la pixel image view");
    }
  } else {
    _trace.TraPrint("### ### QELViewModify pixel image deja existante");
  }
  QELIView_var view(reference);
  if (!view) return S_OK;
  if (QELIAlias_var alias = QELIAlias_var(reference); alias) ShowOneText(node, alias->GetAlias());
  // The current mark follows IsCurrent and is written only when it differs; values other than 0
  // and 1 leave the mark as it is.
  const int current = view->IsCurrent();
  if (current == 1 && node->GetCurrentMark() != 1) node->SetCurrentMark(1);
  if (current == 0 && node->GetCurrentMark() != 0) node->SetCurrentMark(0);
  // _lockShown holds whether the lock mask was drawn on the last pass. The mask is added on the
  // change to locked and all masks are removed on the change to unlocked, so repeated passes in
  // the same state change nothing. References without QELIDrwLock leave both flags alone.
  QELIDrwLock_var lock(reference);
  if (lock) {
    int locked = 0;
    lock->GetLock(locked, "");
    if (locked) {
      _lockNow = true;
      if (!_lockShown) {
        _trace.TraPrint("### ### QELViewModify VIEW IS LOCKED");
        node->AddMask("S_LockedView", 0, 0, 1);
        _trace.TraPrint("### ### QELViewModify MASK ADDED");
      }
    } else {
      _lockNow = false;
      if (_lockShown) node->RemoveAllMasks();
    }
    _lockShown = _lockNow;
  }
  return S_OK;
}

namespace {

// A double click on a view that is not the current one makes it the active one; the
// application answers the scripting interface that does so.
void ActivateView(const QELIView_var& view) {
  if (!view || view->IsCurrent() != 0) return;
  QELIADrawingView_var scripting(view);
  if (!scripting) return;
  scripting->Activate();
  CheckAndSetDraftingSecondaryIcons();
}

}  // namespace

// Activation yields no command; it only makes the view current when it is not already.
QELCommand* QELViewEdit::Activate(QELPathElement*) {
  ActivateView(QELIView_var(GetImpl()));
  return nullptr;
}

// Reaches the view through the make-up's QELIDftViewMakeUp interface and activates it as for the
// view itself. The references from QueryInterface and GetView are released before returning, and
// every path returns no command.
QELCommand* QELViewMakeUpEdit::Activate(QELPathElement*) {
  QELIDftViewMakeUp* makeUp = nullptr;
  QELBaseUnknown* self = GetImpl();
  if (!self || FAILED(self->QueryInterface(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&makeUp))) || !makeUp)
    return nullptr;
  QELIView* view = nullptr;
  if (SUCCEEDED(makeUp->GetView(view)) && view) {
    ActivateView(QELIView_var(view));
    view->Release();
  }
  makeUp->Release();
  return nullptr;
}
