#include "QELDrwTestDrawing.h"

#include <map>

#include "QELCatalog.h"
#include "QELICatalogManager.h"
#include "QELIDrawing.h"
#include "QELIFormatable.h"
#include "QELISheet.h"
#include "QELIView.h"
#include "QELIGenDimStorage.h"
#include "QELISheetFrame.h"
#include "QELMetaClass.h"
#include "TIE_QELIDrawing.h"
#include "TIE_QELIFormatable.h"
#include "TIE_QELISheet.h"

namespace {

// Built on first call, so the map exists whenever a root is made or queried, whatever the order of
// static initialization; nothing in this code removes entries.
std::map<const QELBaseUnknown*, DrwTestSheetSetting>& Settings() {
  static std::map<const QELBaseUnknown*, DrwTestSheetSetting> settings;
  return settings;
}

}  // namespace

// Answers QELIFormatable with fixed values (width 210, height 297, name "A4"); only the standard
// is stored and can be changed.
class DrwTestFormat : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  explicit DrwTestFormat(std::string standard = "") : _standard(std::move(standard)) {}
  QELUnicodeString GetFormatName() { return "A4"; }
  int GetFitToViews() { return 0; }
  int GetSameAsPrinter() { return 0; }
  int GetOrientation() { return 0; }
  int GetRoll() { return 0; }
  int GetShowFormat() { return 1; }
  double GetHeight() { return 297; }
  double GetWidth() { return 210; }
  QELISpecObject_var GetHeightParameter() { return QELISpecObject_var(); }
  QELISpecObject_var GetWidthParameter() { return QELISpecObject_var(); }
  QELUnicodeString GetStandard() { return QELUnicodeString(_standard); }
  void SetFormatName(const QELUnicodeString&) {}
  void SetFitToViews(int) {}
  void SetSameAsPrinter(int) {}
  void SetOrientation(int) {}
  void SetRoll(int) {}
  void SetShowFormat(int) {}
  void SetHeight(double) {}
  void SetHeight(const QELUnicodeString&) {}
  void SetWidth(double) {}
  void SetWidth(const QELUnicodeString&) {}
  // The standard is kept as a narrow string, and GetStandard builds a new QELUnicodeString from it
  // on every call.
  void SetStandard(const QELUnicodeString& standard) { _standard = standard.ConvertToChar(); }
  void UpdateStandard() {}
  void CopyFrom(const QELIFormatable_var&) {}

 private:
  std::string _standard;
};

class DrwTestSheet : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Copies the whole setting, but this class only reads hasFormat and standard from it.
  explicit DrwTestSheet(DrwTestSheetSetting setting = {}) : _setting(std::move(setting)) {}
  QELUnicodeString GetComment() { return {}; }
  double GetScale() { return 1; }
  QELIDrawing_var GetDrawing();
  HRESULT ConvertToDetailSheet() { return E_NOTIMPL; }
  HRESULT IsDetail(int&) { return E_NOTIMPL; }
  QELIView_var GetCurrentView() { return QELIView_var(); }
  HRESULT GetCurrentViewMakeUp(QELIDftViewMakeUp**) { return E_NOTIMPL; }
  QELIView_var GetBackgroundView() { return {}; }
  HRESULT GetBackgroundViewMakeUp(QELIDftViewMakeUp**) { return E_NOTIMPL; }
  QELIView_var GetMainView() { return {}; }
  HRESULT GetMainViewMakeUp(QELIDftViewMakeUp**) { return E_NOTIMPL; }
  QELListVal<QELISpecObject_var> GetViewList() { return {}; }
  QELISheetFrame_var GetSheetFrame();
  QELListValQELBaseUnknown_var GetGenDimList() { return {}; }
  void SetComment(const QELUnicodeString&) {}
  void SetScale(double&) {}
  HRESULT SetCurrentViewMakeUp(QELIDftViewMakeUp*) { return E_NOTIMPL; }
  void SetCurrentView(QELIView_var) {}
  void SetPickMode(int&) {}
  void AddGenDim(QELIGenDimStorage_var) {}
  void RemoveGenDim(QELIGenDimStorage_var) {}
  HRESULT AddViewMakeUp(QELIDftViewMakeUp*, int) { return E_NOTIMPL; }
  void AddView(QELIView_var, double, double) {}
  void DuplicatePropertiesFrom(QELISheet_var) {}
  int GetViewAddedFlag() { return 0; }
  void SetViewAddedFlag(int&) {}
  int IsCurrent() { return 0; }
  int GetFramePoints(double&, double&, double&, double&) { return 0; }
  // Each call makes a new format whose creation reference is adopted by the handle, so the
  // caller's handle owns it; two calls give two distinct objects.
  QELIFormatable_var GetFormat() {
    if (!_setting.hasFormat) return QELIFormatable_var();
    QELBaseUnknown_var format(new DrwTestFormat(_setting.standard), QELAdopt);
    return QELIFormatable_var(format);
  }
  void SetFormat(QELISpecObject_var) {}
  int GetProjectionMethod() { return 0; }
  void SetProjectionMethod(int) {}

 private:
  DrwTestSheetSetting _setting;
};

// Code extension of "DrwTestDrawing".
class DrwTestDrawingRoot : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELUnicodeString GetComment() { return {}; }
  QELUnicodeString GetResponsible() { return {}; }
  int GetDimAssociativity() { return 0; }
  int GetDimUnicity() { return 0; }
  void SetComment(const QELUnicodeString&) {}
  void SetResponsible(const QELUnicodeString&) {}
  void SetDimAssociativity(int) {}
  void SetDimUnicity(int) {}
  void AddSheet(QELISheet_var) {}
  void RemoveSheet(QELISheet_var) {}
  QELListVal<QELISpecObject_var> GetFormatList() { return {}; }
  void AddFormats(const QELListVal<QELISpecObject_var>&) {}
  // Looks the setting up by GetImpl(), the same key MakeTestDrawingRoot stored. A root made any
  // other way, or one whose setting has hasSheet false, has no current sheet; otherwise every call
  // returns a new sheet.
  QELISheet_var GetCurrentSheet() {
    auto it = Settings().find(GetImpl());
    if (it == Settings().end() || !it->second.hasSheet) return QELISheet_var();
    QELBaseUnknown_var sheet(new DrwTestSheet(it->second), QELAdopt);
    return QELISheet_var(sheet);
  }
  void SetCurrentSheet(QELISheet_var) {}
  QELListVal<QELISpecObject_var> GetSheetList() { return {}; }
  void AddTechnoFeature(QELISpecObject_var) {}
  void RemoveTechnoFeature(QELISpecObject_var) {}
  void ListTechnoFeatures(const char*, QELListVal<QELISpecObject_var>&) {}
  QELUnicodeString GetNextViewIdent() { return {}; }
  int IsViewNameUsed(QELIView_var, const QELUnicodeString&) { return 0; }
};

QELIDrawing_var DrwTestSheet::GetDrawing() { return {}; }
QELISheetFrame_var DrwTestSheet::GetSheetFrame() { return {}; }

// DrwTestDrawingRoot is registered as a code extension of "DrwTestDrawing", which is how features
// of that late type come to answer QELIDrawing through the tie below.
QEL_IMPLEMENT_CLASS(DrwTestFormat, QELBaseUnknown, Implementation, "DraftingFeatureTests")
QEL_IMPLEMENT_CLASS(DrwTestSheet, QELBaseUnknown, Implementation, "DraftingFeatureTests")
QEL_IMPLEMENT_CLASS(DrwTestDrawingRoot, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwTestDrawing")

QEL_TIE(QELIFormatable, DrwTestFormat, 5);
QEL_TIE(QELISheet, DrwTestSheet, 5);
QEL_TIE(QELIDrawing, DrwTestDrawingRoot, 5);

namespace {
// The start-up "DrwTestDrawing" is declared on "DrwDrawing", so instances are drawing features
// that this file's extension then serves.
void DefineTestCatalog(QELCatalogDefinition& catalog) { catalog.AddStartUp("DrwTestDrawing", "DrwDrawing"); }
// The comma expression runs Register during static initialization, so the catalog definition
// exists before any test asks the container to load it.
const bool registered = (QELCatalogRegistry::Register("DrwTestCatalog.feat", &DefineTestCatalog), true);
}  // namespace

QELISpecObject_var MakeTestDrawingRoot(const QELIContainer_var& drawingContainer,
                                       const DrwTestSheetSetting& setting) {
  // Every failure here (no catalog manager, a catalog that cannot load, a missing start-up)
  // returns an empty handle and records no setting.
  QELICatalogManager_var manager(drawingContainer);
  void* catalog = nullptr;
  if (!manager || FAILED(manager->LoadCatalog("DrwTestCatalog.feat", "QELIContainer", &catalog))) return {};
  // Adopts the reference LoadCatalog handed out, so the container is released when this handle
  // goes.
  QELIContainer_var catalogContainer(static_cast<QELIContainer*>(catalog), QELAdopt);
  void* found = nullptr;
  if (FAILED(QELFindStartUp("QELISpecObject", "DrwTestDrawing", "DrwTestDrawing", catalogContainer, &found)))
    return {};
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  // Instantiated with an empty name in the caller's container; the returned reference is adopted.
  QELISpecObject_var root(startUp->Instanciate(QELUnicodeString(), drawingContainer, 0), QELAdopt);
  // Recorded only when a feature was made; indexing overwrites any setting already held under the
  // same implementation pointer.
  if (root) Settings()[root->GetImpl()] = setting;
  return root;
}
