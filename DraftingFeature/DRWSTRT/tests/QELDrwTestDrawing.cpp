#include "QELDrwTestDrawing.h"

#include <map>

#include "QELCatalog.h"
#include "QELICatalogManager.h"
#include "QELIDrawing.h"
#include "QELIFormatable.h"
#include "QELISheet.h"
#include "QELIView.h"
#include "QELMetaClass.h"
#include "TIE_QELIDrawing.h"
#include "TIE_QELIFormatable.h"
#include "TIE_QELISheet.h"

#define DRW_TEST_SLOT(n) \
  HRESULT Slot##n() { return E_NOTIMPL; }

namespace {

std::map<const QELBaseUnknown*, DrwTestSheetSetting>& Settings() {
  static std::map<const QELBaseUnknown*, DrwTestSheetSetting> settings;
  return settings;
}

}  // namespace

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
  void SetStandard(const QELUnicodeString& standard) { _standard = standard.ConvertToChar(); }
  void UpdateStandard() {}
  void CopyFrom(const QELIFormatable_var&) {}

 private:
  std::string _standard;
};

class DrwTestSheet : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  explicit DrwTestSheet(DrwTestSheetSetting setting = {}) : _setting(std::move(setting)) {}
  DRW_TEST_SLOT(00) DRW_TEST_SLOT(01) DRW_TEST_SLOT(02) DRW_TEST_SLOT(03) DRW_TEST_SLOT(04)
  QELIView_var GetCurrentView() { return QELIView_var(); }
  DRW_TEST_SLOT(06) DRW_TEST_SLOT(07) DRW_TEST_SLOT(08) DRW_TEST_SLOT(09) DRW_TEST_SLOT(10)
  DRW_TEST_SLOT(11) DRW_TEST_SLOT(12) DRW_TEST_SLOT(13) DRW_TEST_SLOT(14) DRW_TEST_SLOT(15)
  DRW_TEST_SLOT(16) DRW_TEST_SLOT(17) DRW_TEST_SLOT(18) DRW_TEST_SLOT(19) DRW_TEST_SLOT(20)
  DRW_TEST_SLOT(21) DRW_TEST_SLOT(22) DRW_TEST_SLOT(23) DRW_TEST_SLOT(24) DRW_TEST_SLOT(25)
  DRW_TEST_SLOT(26) DRW_TEST_SLOT(27)
  QELIFormatable_var GetFormat() {
    if (!_setting.hasFormat) return QELIFormatable_var();
    QELBaseUnknown_var format(new DrwTestFormat(_setting.standard), QELAdopt);
    return QELIFormatable_var(format);
  }
  DRW_TEST_SLOT(29) DRW_TEST_SLOT(30) DRW_TEST_SLOT(31)

 private:
  DrwTestSheetSetting _setting;
};

// Code extension of "DrwTestDrawing".
class DrwTestDrawingRoot : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  DRW_TEST_SLOT(00) DRW_TEST_SLOT(01) DRW_TEST_SLOT(02) DRW_TEST_SLOT(03) DRW_TEST_SLOT(04)
  DRW_TEST_SLOT(05) DRW_TEST_SLOT(06) DRW_TEST_SLOT(07) DRW_TEST_SLOT(08) DRW_TEST_SLOT(09)
  DRW_TEST_SLOT(10) DRW_TEST_SLOT(11)
  QELISheet_var GetCurrentSheet() {
    auto it = Settings().find(GetImpl());
    if (it == Settings().end() || !it->second.hasSheet) return QELISheet_var();
    QELBaseUnknown_var sheet(new DrwTestSheet(it->second), QELAdopt);
    return QELISheet_var(sheet);
  }
  DRW_TEST_SLOT(13) DRW_TEST_SLOT(14) DRW_TEST_SLOT(15) DRW_TEST_SLOT(16) DRW_TEST_SLOT(17)
  DRW_TEST_SLOT(18) DRW_TEST_SLOT(19)
};

QEL_IMPLEMENT_CLASS(DrwTestFormat, QELBaseUnknown, Implementation, "DraftingFeatureTests")
QEL_IMPLEMENT_CLASS(DrwTestSheet, QELBaseUnknown, Implementation, "DraftingFeatureTests")
QEL_IMPLEMENT_CLASS(DrwTestDrawingRoot, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwTestDrawing")

QEL_TIE(QELIFormatable, DrwTestFormat, 5);
QEL_TIE(QELISheet, DrwTestSheet, 5);
QEL_TIE(QELIDrawing, DrwTestDrawingRoot, 5);

namespace {
void DefineTestCatalog(QELCatalogDefinition& catalog) { catalog.AddStartUp("DrwTestDrawing", "DrwDrawing"); }
const bool registered = (QELCatalogRegistry::Register("DrwTestCatalog.feat", &DefineTestCatalog), true);
}  // namespace

QELISpecObject_var MakeTestDrawingRoot(const QELIContainer_var& drawingContainer,
                                       const DrwTestSheetSetting& setting) {
  QELICatalogManager_var manager(drawingContainer);
  void* catalog = nullptr;
  if (!manager || FAILED(manager->LoadCatalog("DrwTestCatalog.feat", "QELIContainer", &catalog))) return {};
  QELIContainer_var catalogContainer(static_cast<QELIContainer*>(catalog), QELAdopt);
  void* found = nullptr;
  if (FAILED(QELFindStartUp("QELISpecObject", "DrwTestDrawing", "DrwTestDrawing", catalogContainer, &found)))
    return {};
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  QELISpecObject_var root(startUp->Instanciate(QELUnicodeString(), drawingContainer, 0), QELAdopt);
  if (root) Settings()[root->GetImpl()] = setting;
  return root;
}
