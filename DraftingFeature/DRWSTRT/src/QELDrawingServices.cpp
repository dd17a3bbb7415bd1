/*
 * Two data extensions provide the drawing services: one for drawing features and one for drawing
 * containers. The drawing-side extension builds its print parameters, coordinate converter and HLR
 * computer from the current sheet, format and view on first request. It keeps them until a setter
 * replaces them: converters and print parameters are copied in, while the HLR computer is shared
 * by reference count. Both extensions resolve the standard name only while the cached name reads
 * "INIT", and fall back to ANSI. The drawing extension also passes the name to the session, while
 * the container extension stores it on a standard feature among its members. Integer values live
 * in a map that is made on the first set.
 */
#include "QELDrawingServices.h"

#include "QELCatalog.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwPrintParameters.h"
#include "QELDrwSession.h"
#include "QELHLRComputer.h"
#include "QELIContainer.h"
#include "QELIDrawing.h"
#include "QELIDrawingServices.h"
#include "QELIFormatable.h"
#include "QELISheet.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "TIE_QELIDrawingServices.h"

// The first extension attaches to "DrwDrawing" features and the second to "QELDrwCont" containers,
// and both answer QELIDrawingServices.
QEL_IMPLEMENT_CLASS(QELDrawingServices, QELBaseUnknown, DataExtension, "DraftingFeature", "DrwDrawing")
QEL_IMPLEMENT_CLASS(QELDrawingServicesForCont, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "QELDrwCont")

QEL_TIE(QELIDrawingServices, QELDrawingServices, 6);
QEL_TIE(QELIDrawingServices, QELDrawingServicesForCont, 6);

namespace {

// This is the fallback standard name, used when neither a format nor a standard feature supplies
// one.
const QELUnicodeString Ansi("ANSI");

// Every name test in this file goes through here, and it holds only when Compare returns 2.
bool Is(const QELUnicodeString& text, const char* value) {
  return text.Compare(QELUnicodeString(value)) == 2;
}

}  // namespace

// ---------------------------------------------------------------- drawing root

QELDrwPrintParameters* QELDrawingServices::GetPrintParameters() {
  // The cached object is reused until SetPrintParameters replaces or clears it.
  if (_print) return _print.get();
  // Made from the current sheet's format; without one there is nothing to print on,
  // and the next call tries again.
  QELIDrawing_var drawing(GetImpl());
  // Each step yields an empty handle when the one before it is missing, so a drawing with no sheet
  // or no format ends up returning null.
  QELISheet_var sheet = drawing ? drawing->GetCurrentSheet() : QELISheet_var();
  QELIFormatable_var format = sheet ? sheet->GetFormat() : QELIFormatable_var();
  if (!format) return nullptr;
  _print = std::make_unique<QELDrwPrintParameters>();
  QELPrintForm form(format->GetFormatName(), format->GetWidth(), format->GetHeight());
  // A nonzero orientation becomes 1; a format whose standard is "ISO" passes 0 as the last
  // argument, and one whose standard is "ANSI" passes 1.
  _print->SetCurrentForm(form, format->GetOrientation() ? 1 : 0, Is(format->GetStandard(), "ANSI") ? 1 : 0);
  return _print.get();
}

// The computer is created on first request and released in the destructor.
QELHLRComputer* QELDrawingServices::GetHLRComputer() {
  if (!_hlr) _hlr = new QELHLRComputer();
  return _hlr;
}

// The converter is owned outright and deleted, while the HLR computer is only reference counted.
QELDrawingServices::~QELDrawingServices() {
  delete _converter;
  if (_hlr) _hlr->Release();
}

QELDrwCoordConverter* QELDrawingServices::GetCoordConverter() {
  if (_converter) return _converter;
  // Made for the current view of the current sheet; without one there is nothing to
  // convert for, and the next call tries again.
  QELIDrawing_var drawing(GetImpl());
  QELISheet_var sheet = drawing ? drawing->GetCurrentSheet() : QELISheet_var();
  QELIView_var view = sheet ? sheet->GetCurrentView() : QELIView_var();
  if (view) _converter = new QELDrwCoordConverter(view);
  return _converter;
}

QELUnicodeString QELDrawingServices::GetStandard() {
  // The first call on a fresh cache resolves the name and, through SetStandard, also sets the
  // session standard.
  if (Is(_standard, "INIT")) {
    QELUnicodeString standard = Ansi;
    QELIDrawing_var drawing(GetImpl());
    QELISheet_var sheet = drawing ? drawing->GetCurrentSheet() : QELISheet_var();
    if (sheet) {
      QELIFormatable_var format = sheet->GetFormat();
      if (format) standard = format->GetStandard();
    }
    SetStandard(standard);
  }
  return _standard;
}

void QELDrawingServices::SetHLRComputer(QELHLRComputer* computer) {
  // A computer cannot be copied (it holds bodies and a result): the services share the
  // one given, and the caller keeps its own reference.
  if (computer) computer->AddRef();
  // AddRef runs before Release, so passing the computer already held leaves its count unchanged
  // instead of dropping it to zero.
  if (_hlr) _hlr->Release();
  _hlr = computer;
}

void QELDrawingServices::SetCoordConverter(QELDrwCoordConverter* converter) {
  // Copies first: the converter given may be the one kept here.
  QELDrwCoordConverter* kept = converter ? new QELDrwCoordConverter(*converter) : nullptr;
  // The session gets its own copy, separate from the one kept here, and a null argument clears
  // both.
  QELDrwCoordConverter* forSession = converter ? new QELDrwCoordConverter(*converter) : nullptr;
  delete _converter;
  _converter = kept;
  QELDrwSession::GetSession()->SetConverter(forSession);
}

void QELDrawingServices::SetPrintParameters(QELDrwPrintParameters* parameters) {
  // Copied first: the parameters given may be the ones kept here.
  auto copy = parameters ? std::make_unique<QELDrwPrintParameters>(*parameters) : nullptr;
  // A null argument clears the cache, so the next GetPrintParameters call rebuilds the parameters
  // from the sheet's format.
  _print = std::move(copy);
}

void QELDrawingServices::SetStandard(QELUnicodeString standard) {
  _standard = standard;
  QELDrwSession* session = QELDrwSession::GetSession();
  // Names other than ISO, JIS and ANSI are cached but leave the session standard as it was.
  if (Is(standard, "ISO"))
    session->SetStandard(QELDrwSession::ISO);
  else if (Is(standard, "JIS"))
    session->SetStandard(QELDrwSession::JIS);
  else if (Is(standard, "ANSI"))
    session->SetStandard(QELDrwSession::ANSI);
}

HRESULT QELDrawingServices::GetIntegerValue(QELUnicodeString name, int& value) {
  // This returns E_FAIL when no value was ever set, because the map does not exist yet, and
  // S_FALSE when the name is absent.
  if (!_integers) return E_FAIL;
  auto it = _integers->find(name.ConvertToChar());
  if (it == _integers->end()) return S_FALSE;
  value = it->second;
  return S_OK;
}

HRESULT QELDrawingServices::SetIntegerValue(QELUnicodeString name, int& value) {
  if (!_integers) {
    _integers = std::make_unique<std::unordered_map<std::string, int>>();
    _integers->reserve(10);
  }
  // Erasing first is needed because emplace does not overwrite an existing key.
  const bool replaced = _integers->erase(name.ConvertToChar()) > 0;
  // A value of 0 is no value: the entry is gone.
  if (value == 0) return 1;
  _integers->emplace(name.ConvertToChar(), value);
  return replaced ? 1 : 0;
}

// ----------------------------------------------------------- drawing container

void QELDrawingServicesForCont::FindStandardFeature(bool create) {
  // Once a feature is found or made, later calls skip the search.
  if (_standardFeature) return;
  QELIContainer_var container(GetImpl());
  if (!container) return;
  QELListValQELBaseUnknown_var members;
  container->ListMembersHere("QELISpecObject", members);
  for (int i = 1; i <= members.Size(); ++i) {
    QELBaseUnknown* object = members[i] ? members[i]->GetImpl() : nullptr;
    // The first member whose implementation is a kind of DfDrwStandard is taken.
    if (object && object->IsAKindOf(DfDrwStandard.ConvertToChar())) {
      _standardFeature = members[i];
      return;
    }
  }
  // With create false, the method only looks.
  if (!create) return;
  void* found = nullptr;
  // The start-up is searched for from the container, and the new instance's reference is adopted.
  if (FAILED(QELFindStartUp("QELISpecObject", DfDrwStandard, DfDrwStandard, container, &found)) || !found)
    return;
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  _standardFeature = QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), container, 0), QELAdopt);
}

QELUnicodeString QELDrawingServicesForCont::GetStandard() {
  if (Is(_standard, "INIT")) {
    FindStandardFeature(true);
    QELISpecAttrAccess_var access(_standardFeature);
    // With no feature, the name becomes ANSI and nothing is stored; a feature whose key has no
    // value gets ANSI written into it.
    if (!access) {
      _standard = Ansi;
    } else {
      QELISpecAttrKey* key = access->GetAttrKey("StandardName");
      if (key && access->HasValue(key, 0))
        _standard = access->GetString(key, 0);
      else
        SetStandard(Ansi);
      if (key) key->Release();
    }
  }
  return _standard;
}

void QELDrawingServicesForCont::SetStandard(QELUnicodeString standard) {
  // The cache changes even when no feature can be found or made.
  _standard = standard;
  FindStandardFeature(true);
  QELISpecAttrAccess_var access(_standardFeature);
  if (!access) return;
  QELISpecAttrKey* key = access->GetAttrKey("StandardName");
  if (!key) return;
  access->SetString(key, standard, 0);
  key->Release();
}
