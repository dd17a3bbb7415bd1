#include "QELDrwText.h"

#include "QELDrwFeatureAttr.h"
#include "QELDrwIdAnnApiTrace.h"
#include "QELDrwRtfParser.h"
#include "QELDrwServices.h"
#include "QELDrwTextGroup.h"
#include "QELDrwTextGroupEdit.h"
#include "QELDrwTextNotifications.h"
#include "QELIDrwAnnotation.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwPrivateText.h"
#include "QELIDrwSubString.h"
#include "QELIModelEvents.h"
#include "QELISpecAttrAccess.h"
#include "QELKeySetDraftCatalog.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"
#include "QELNotification.h"
#include "QELTie.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QELIAlias.h"
#include "TIE_QELIDrwAnnotation.h"
#include "TIE_QELIDrwAnnotationComponent.h"
#include "TIE_QELIDrwEltWithLeader.h"
#include "TIE_QELIDrwPrivateText.h"
#include "TIE_QELIDrwText.h"
#include "TIE_QELIMove2D.h"

QEL_IMPLEMENT_CLASS(QELDrwText, QELDrwAnnotationComponent, DataExtension, "DraftingFeature",
                    "DrwText")
QEL_TIE(QELIDrwText, QELDrwText, 6);
QEL_TIE(QELIDrwPrivateText, QELDrwText, 6);
QEL_TIE(QELIDrwAnnotationComponent, QELDrwText, 6);
QEL_TIE(QELIDrwAnnotation, QELDrwText, 6);
QEL_TIE(QELIDrwEltWithLeader, QELDrwText, 6);
// Asked of the text itself, so that a plane transformation moves it as the text moves.
QEL_TIE(QELIMove2D, QELDrwText, 6);
QEL_TIE(QELIAlias, QELDrwText, 6);
QEL_TIE(LifeCycleObject, QELDrwText, 6);

namespace Attr = QELDrwFeatureAttr;
using Keys = QELKeySetDraftCatalog;

namespace {

// The mixed-value status of the text properties: the range holds more than one value.
constexpr HRESULT kMixedValues = 262658;

// Characters of this block take the drawing's mathematical symbol font.
constexpr char32_t kMathSymbolsFirst = 0x2200;
constexpr char32_t kMathSymbolsLast = 0x22FF;

HRESULT UniformResult(int same) { return same ? S_OK : kMixedValues; }

// The font a symbol is drawn with when the caller names none.
QELUnicodeString SymbolFont(const QELUnicodeString& symbol, QELBaseUnknown* text) {
  const std::u32string characters = symbol.ToCodePoints();
  if (!characters.empty() && characters[0] >= kMathSymbolsFirst &&
      characters[0] <= kMathSymbolsLast)
    return "KORVI Symbols";
  return DRW_GET_STANDARD(QELBaseUnknown_var(text)) == QELUnicodeString("ISO") ? "SYM1" : "SYM2";
}

}  // namespace

QELDrwText::QELDrwText() = default;

QELDrwText::~QELDrwText() { DropCache(); }

void QELDrwText::DropCache() {
  if (!_groups) return;
  DeleteListOfGroup(*_groups);
  _groups.reset();
}

void QELDrwText::InitListOfGroup() {
  if (_groups)
    DeleteListOfGroup(*_groups);
  else
    _groups = std::make_unique<QELListPtrQELDrwTextGroup>();
  QELUnicodeString stg;
  if (Attr::HasValue(GetImpl(), Keys::GetKeyDrwTextRTFString))
    stg = Attr::GetString(GetImpl(), Keys::GetKeyDrwTextRTFString);
  GetHeaderGroup()->Clean();
  Parse(stg, *_groups, 0);
  QELTrace& trace = IdAnnApiTrace();
  if (!trace.IsActive()) return;
  trace.TraPrint("QELDrwText::InitListOfGroup \n");
  trace.TraPrint("stg = <%s>\n\n", stg.ConvertToChar());
  GetHeaderGroup()->DumpHeader();
  DumpListOfGroup(*_groups, 0);
}

QELListPtrQELDrwTextGroup& QELDrwText::Groups() {
  if (!_groups) InitListOfGroup();
  return *_groups;
}

QELListPtrQELDrwTextGroup& QELDrwText::OwnGroups() {
  QELListPtrQELDrwTextGroup* groups = nullptr;
  GetListOfGroup(groups);
  return *groups;
}

int QELDrwText::ValuateEncodedString(const QELUnicodeString& encoded, int drop) {
  Attr::SetString(GetImpl(), Keys::GetKeyDrwTextRTFString, encoded);
  if (drop) DropCache();
  return 1;
}

void QELDrwText::StoreGroups() {
  QELUnicodeString encoded;
  EncodeString(Groups(), encoded, 2);
  ValuateEncodedString(encoded, 0);
}

void QELDrwText::SendModify() {
  QELIModelEvents_var events(GetImpl());
  if (!events) return;
  auto* modified = new QELModify(GetImpl());
  QELBaseUnknown_var held(modified, QELAdopt);
  events->Dispatch(modified);
}

HRESULT QELDrwText::SetEncodedString(const QELUnicodeString& encoded) {
  return ValuateEncodedString(encoded, 1);
}

HRESULT QELDrwText::GetEncodedString(QELUnicodeString& encoded) {
  if (!Attr::HasValue(GetImpl(), Keys::GetKeyDrwTextRTFString)) return 1;
  encoded = Attr::GetString(GetImpl(), Keys::GetKeyDrwTextRTFString);
  return S_OK;
}

HRESULT QELDrwText::SetString(const QELUnicodeString& text, int start, int end) {
  QELListPtrQELDrwTextGroup& groups = OwnGroups();
  // 0 and 0, and a reversed range, address the whole text: for the range operation that
  // is a start of 0 with the text's last position (0 and 0 would append there).
  if ((start > end && end != 0) || (start == 0 && end == 0)) {
    start = 0;
    end = groups.Size() ? groups[groups.Size()]->EndPosition() : 0;
  }
  ::SetString(groups, start, end, text);
  StoreGroups();
  return S_OK;
}

HRESULT QELDrwText::GetString(QELUnicodeString& text, int start, int end) {
  ::GetString(Groups(), start, end, text);
  return S_OK;
}

// Every edit encodes the header with the groups: the text's own tables are put back in
// it first, or the fonts and colours of the text last parsed would be written instead.
HRESULT QELDrwText::SetParameter(int property, int start, int end,
                                 const QELUnicodeString& fontName) {
  ::SetParameter(OwnGroups(), property, start, end, fontName);
  StoreGroups();
  return S_OK;
}

HRESULT QELDrwText::SetParameter(int property, int start, int end, double value) {
  ::SetParameter(OwnGroups(), property, start, end, value);
  StoreGroups();
  return S_OK;
}

HRESULT QELDrwText::SetParameter(int property, int start, int end, int value) {
  ::SetParameter(OwnGroups(), property, start, end, value);
  StoreGroups();
  return S_OK;
}

// Fonts and colours are read by index from the process-wide header: parsing again
// puts the text's own tables back in it.
HRESULT QELDrwText::GetParameter(int property, int start, int end, QELUnicodeString& fontName,
                                 int& same) {
  if (!_groups || property == DrwFont) InitListOfGroup();
  ::GetParameter(*_groups, property, start, end, fontName, same);
  return UniformResult(same);
}

HRESULT QELDrwText::GetParameter(int property, int start, int end, double& value, int& same) {
  ::GetParameter(Groups(), property, start, end, value, same);
  return UniformResult(same);
}

HRESULT QELDrwText::GetParameter(int property, int start, int end, int& value, int& same) {
  if (!_groups || property == DrwColor) InitListOfGroup();
  ::GetParameter(*_groups, property, start, end, value, same);
  return UniformResult(same);
}

HRESULT QELDrwText::InsertSymbol(const QELUnicodeString& symbol, int start, int end,
                                 const QELUnicodeString& fontName) {
  const QELUnicodeString font =
      fontName.GetLengthInChar() == 0 ? SymbolFont(symbol, GetImpl()) : fontName;
  InsertSymb(OwnGroups(), symbol, font, start, end);
  StoreGroups();
  return S_OK;
}

HRESULT QELDrwText::InsertGroup(const QELDrwTextGroup& group, int start, int end) {
  ::InsertGroup(OwnGroups(), group, start, end);
  StoreGroups();
  return S_OK;
}

HRESULT QELDrwText::GetListOfGroup(QELListPtrQELDrwTextGroup*& groups) {
  if (!_groups) {
    InitListOfGroup();
  } else {
    // Only the header is wanted: the cached groups already match the string.
    QELUnicodeString stg = Attr::GetString(GetImpl(), Keys::GetKeyDrwTextRTFString);
    QELListPtrQELDrwTextGroup scratch;
    GetHeaderGroup()->Clean();
    Parse(stg, scratch, 1);
    DeleteListOfGroup(scratch);
  }
  groups = _groups.get();
  return S_OK;
}

HRESULT QELDrwText::NotifyUpdate() {
  DropCache();
  if (QELIModelEvents_var events = QELIModelEvents_var(GetImpl())) {
    auto* update = new QELDrwTextNotifUpdate(1);
    QELBaseUnknown_var held(update, QELAdopt);
    events->Dispatch(update);
  }
  RefreshSubString();
  return S_OK;
}

HRESULT QELDrwText::RefreshSubString() {
  QELIDrwSubString_var subString(GetImpl());
  if (!subString) return S_OK;
  int start = 0, end = 0, mode = 0;
  subString->GetSubString(start, end, mode);
  if (start == 0) return S_OK;
  // Setting the same sub-string again draws its cursor over the changed text.
  subString->ResetSubString();
  subString->SetSubString(start, end, mode);
  return S_OK;
}

HRESULT QELDrwText::ResetListOfGroup() {
  DropCache();
  return S_OK;
}

// A text without the "Variable" list shows no variable and says nothing of it.
HRESULT QELDrwText::InsertVariable(int position, QELIWskParm_var parameter,
                                   const QELUnicodeString&) {
  QELISpecObject_var bound(parameter);
  QELISpecAttrAccess_var access(GetImpl());
  if (!bound || !access || !Keys::GetKeyDrwTextVariable(access)) return S_OK;
  const int number = VariableNumber(bound);
  ::SetVariableGroup(OwnGroups(), position, parameter->Show(), number);
  StoreGroups();
  return S_OK;
}

// The parameter's place in the "Variable" list, counted from 1: the number its groups
// carry; a parameter not yet bound is appended.
int QELDrwText::VariableNumber(const QELISpecObject_var& parameter) {
  const int size = Attr::ListSize(GetImpl(), Keys::GetKeyDrwTextVariable);
  for (int i = 1; i <= size; ++i) {
    QELISpecObject_var entry = Attr::GetFeature(GetImpl(), Keys::GetKeyDrwTextVariable, i);
    if (entry && entry->IsEqual(parameter)) return i;
  }
  Attr::SetFeature(GetImpl(), Keys::GetKeyDrwTextVariable, parameter);
  return size + 1;
}
HRESULT QELDrwText::GetVariables(QELListVal<QELISpecObject_var>*) { return E_NOTIMPL; }
HRESULT QELDrwText::GetVariablePositions(QELIWskParm_var, QELListVal<int>&) { return E_NOTIMPL; }
HRESULT QELDrwText::RemoveVariable(QELIWskParm_var) { return E_NOTIMPL; }
HRESULT QELDrwText::CopyText(QELIDrwText_var, QELListVal<QELISpecObject_var>*, int) {
  return E_NOTIMPL;
}
HRESULT QELDrwText::ValuateVariable(QELIWskParm_var) { return E_NOTIMPL; }
HRESULT QELDrwText::CleanVariables() { return E_NOTIMPL; }
HRESULT QELDrwText::ReplaceVariable(QELIWskParm_var, QELIWskParm_var&, int&) { return E_NOTIMPL; }
