#include "QELDrwTestMakeUpOps.h"
#include "QELFormatsTestObjects.h"

#include "QELCatalog.h"
#include "QELDrwInstanciate.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwConstructionLines.h"
#include "QELIDrawing.h"
#include "QELIDrwEltInView.h"
#include "QELIGenDimStorage.h"
#include "QELISheet.h"
#include "QELISheetFrame.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELIWskParmFactory.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMetaClass.h"
#include "QELDrwTestViewOps.h"
#include "TIE_QELIDftViewMakeUp.h"
#include "TIE_QELIDrwConstructionLines.h"
#include "TIE_QELIDrwEltInView.h"
#include "TIE_QELISheet.h"
#include "TIE_QELIView.h"

namespace {

QELISpecObject_var Read(const QELBaseUnknown* feature, const char* name, int position = 1) {
  QELISpecAttrAccess_var access(feature->GetImpl());
  QELISpecAttrKey* key = access ? access->GetAttrKey(name) : nullptr;
  if (!key) return {};
  QELISpecObject_var value(access->GetSpecObject(key, position), QELAdopt);
  key->Release();
  return value;
}

QELListValQELBaseUnknown_var ReadList(const QELBaseUnknown* feature, const char* name) {
  QELListValQELBaseUnknown_var list;
  QELISpecAttrAccess_var access(feature->GetImpl());
  QELISpecAttrKey* key = access ? access->GetAttrKey(name) : nullptr;
  if (!key) return list;
  for (int i = 1; i <= access->GetListSize(key); ++i)
    list.Append(QELBaseUnknown_var(QELISpecObject_var(access->GetSpecObject(key, i), QELAdopt)));
  key->Release();
  return list;
}

}  // namespace

class DrwFmtTestView : public DrwTestViewOps {
  QEL_DECLARE_CLASS
};

// The views whose lines a view shows are in its "AuxViews", the elements in "AuxElems".
class DrwFmtTestLines : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT AddAuxView(const QELIView_var&, int) { return E_NOTIMPL; }
  HRESULT AddAuxElem(const QELBaseUnknown_var&, int) { return E_NOTIMPL; }
  HRESULT RemoveAuxElem(const QELBaseUnknown_var&, int) { return E_NOTIMPL; }
  HRESULT RemoveAuxView(const QELIView_var&) { return E_NOTIMPL; }
  HRESULT GetMyView(QELIView_var&) const { return E_NOTIMPL; }
  HRESULT GetListOfAuxiliaryViews(QELListValQELBaseUnknown_var& views) const {
    views.Append(ReadList(this, "AuxViews"));
    return S_OK;
  }
  HRESULT GetListOfElems(const QELIView_var& view, QELListValQELBaseUnknown_var& elements) const {
    QELListValQELBaseUnknown_var all = ReadList(this, "AuxElems");
    for (int i = 1; i <= all.Size(); ++i) {
      QELIDrwEltInView_var element(all[i]);
      QELIView_var parent = element ? element->GetParentView() : QELIView_var();
      if (parent && parent->IsEqual(view)) elements.Append(all[i]);
    }
    return S_OK;
  }
};

class DrwFmtTestMakeUp : public QELBaseUnknown, public DrwTestMakeUpOps {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetView(QELIView*& view) {
    view = nullptr;
    QELISpecObject_var held = Read(this, "View");
    if (!held) return E_FAIL;
    return held->QueryInterface(IID_QELIView, reinterpret_cast<void**>(&view));
  }
};

// The current view is the one in "Current", the format the one in "FormatSheet"; the
// rest is not used here.
class DrwFmtTestSheet : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELUnicodeString GetComment() { return QELUnicodeString(); }
  double GetScale() { return 1.; }
  QELIDrawing_var GetDrawing() { return QELIDrawing_var(); }
  HRESULT ConvertToDetailSheet() { return E_NOTIMPL; }
  HRESULT IsDetail(int&) { return E_NOTIMPL; }
  QELIView_var GetCurrentView() { return QELIView_var(Read(this, "Current")); }
  HRESULT GetCurrentViewMakeUp(QELIDftViewMakeUp**) { return E_NOTIMPL; }
  QELIView_var GetBackgroundView() { return QELIView_var(); }
  HRESULT GetBackgroundViewMakeUp(QELIDftViewMakeUp**) { return E_NOTIMPL; }
  QELIView_var GetMainView() { return QELIView_var(); }
  HRESULT GetMainViewMakeUp(QELIDftViewMakeUp**) { return E_NOTIMPL; }
  QELListVal<QELISpecObject_var> GetViewList() { return {}; }
  QELISheetFrame_var GetSheetFrame() { return QELISheetFrame_var(); }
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
  QELIFormatable_var GetFormat() { return QELIFormatable_var(Read(this, "FormatSheet")); }
  void SetFormat(QELISpecObject_var) {}
  int GetProjectionMethod() { return 0; }
  void SetProjectionMethod(int) {}
};

class DrwFmtTestElement : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELIView_var GetParentView() { return QELIView_var(Read(this, "ParentView")); }
};

QEL_IMPLEMENT_CLASS(DrwFmtTestView, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwFmtView",
                    "DrwFmtBareView")
QEL_IMPLEMENT_CLASS(DrwFmtTestLines, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwFmtView")
QEL_IMPLEMENT_CLASS(DrwFmtTestMakeUp, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwFmtMakeUp")
QEL_IMPLEMENT_CLASS(DrwFmtTestSheet, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwFmtSheet")
QEL_IMPLEMENT_CLASS(DrwFmtTestElement, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwFmtElement")
QEL_TIE(QELIView, DrwFmtTestView, 5);
QEL_TIE(QELIDrwConstructionLines, DrwFmtTestLines, 5);
QEL_TIE(QELIDftViewMakeUp, DrwFmtTestMakeUp, 5);
QEL_TIE(QELISheet, DrwFmtTestSheet, 5);
QEL_TIE(QELIDrwEltInView, DrwFmtTestElement, 5);

namespace {

void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("DrwFmtView")
      .AddAttribute("AuxViews", QELAttrKind::List, QELAttrKind::SpecObject)
      .AddAttribute("AuxElems", QELAttrKind::List, QELAttrKind::SpecObject);
  catalog.AddStartUp("DrwFmtBareView");
  catalog.AddStartUp("DrwFmtMakeUp").AddAttribute("View", QELAttrKind::SpecObject);
  catalog.AddStartUp("DrwFmtSheet")
      .AddAttribute("Children", QELAttrKind::List, QELAttrKind::Component)
      .AddAttribute("Current", QELAttrKind::SpecObject)
      .AddAttribute("FormatSheet", QELAttrKind::Component);
  catalog.AddStartUp("DrwFmtElement").AddAttribute("ParentView", QELAttrKind::SpecObject);
  // A format feature without the size parameters' attributes.
  catalog.AddStartUp("DrwFmtBareFormat", "DrwFormat");
}
const bool registered = (QELCatalogRegistry::Register("DrwFmtTestCatalog.feat", &DefineCatalog), true);

}  // namespace

void DrwFmtFixture::SetUp() {
  _document = QELDocument::Create("QELDrawing");
  QELICompoundContainer_var compound(_document->GetCompoundContainer());
  QELBaseUnknown* found = compound->FindContainer(QELUnicodeString("QELDrwCont"));
  _container = found;
  if (found) found->Release();
  ASSERT_TRUE(_container);
  QELICatalogManager_var manager(_container);
  void* catalog = nullptr;
  ASSERT_EQ(manager->LoadCatalog("DrwFmtTestCatalog.feat", "QELIContainer", &catalog), S_OK);
  static_cast<QELIContainer*>(catalog)->Release();
}

void DrwFmtFixture::TearDown() {
  _container = QELIContainer_var();
  _document->Close();
  _document->Release();
}

QELISpecObject_var DrwFmtFixture::Make(const char* type) {
  return QELDrwInstanciate::Instanciate(QELUnicodeString(type), nullptr, QELUnicodeString(), _container);
}

QELIFormatable_var DrwFmtFixture::MakeFormat() {
  QELISpecObject_var format = Make("DrwFormat");
  QELISpecAttrAccess_var access(format);
  QELIWskParmFactory_var factory(format);
  if (!access || !factory) return {};
  for (const char* name : {"FormatWidth", "FormatHeight"}) {
    QELIWskParm_var parameter = factory->CreateLength(QELUnicodeString(name), 0.);
    parameter->Valuate(QELUnicodeString("0 mm"));
    QELISpecAttrKey* key = access->GetAttrKey(name);
    if (!key) return {};
    access->SetExternalObject(key, parameter, 0);
    key->Release();
  }
  return QELIFormatable_var(format);
}

QELIFormatable_var DrwFmtFixture::MakeBareFormat() { return QELIFormatable_var(Make("DrwFormat")); }

void DrwFmtFixture::Set(const QELISpecObject_var& owner, const char* name, const QELISpecObject_var& value) {
  QELISpecAttrAccess_var access(owner);
  QELISpecAttrKey* key = access->GetAttrKey(name);
  ASSERT_NE(key, nullptr) << name;
  if (value)
    EXPECT_EQ(access->SetSpecObject(key, value, 0), S_OK);
  else
    access->UnsetValue(key, 0);
  key->Release();
}

void DrwFmtFixture::Append(const QELISpecObject_var& owner, const char* name, const QELISpecObject_var& value) {
  Set(owner, name, value);  // position 0 on a list appends
}

QELISpecObject_var DrwFmtFixture::PlaceView(const QELISpecObject_var& sheet, bool bare, QELISpecObject_var* makeUp) {
  QELISpecObject_var view = Make(bare ? "DrwFmtBareView" : "DrwFmtView");
  QELISpecObject_var placing = Make("DrwFmtMakeUp");
  Set(placing, "View", view);
  Append(sheet, "Children", placing);
  if (makeUp) *makeUp = placing;
  return view;
}

QELISpecObject_var DrwFmtFixture::ElementIn(const QELISpecObject_var& view) {
  QELISpecObject_var element = Make("DrwFmtElement");
  Set(element, "ParentView", view);
  return element;
}
