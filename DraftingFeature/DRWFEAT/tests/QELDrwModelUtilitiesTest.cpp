#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QELDrwTestMakeUpOps.h"
#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwModelNotifications.h"
#include "QELDrwModelUtilities.h"
#include "QELEventSubscriber.h"
#include "QELI2DDetail.h"
#include "QELI2DDitto.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIFormatable.h"
#include "QELIModelEvents.h"
#include "QELIDrawing.h"
#include "QELIGenDimStorage.h"
#include "QELISheet.h"
#include "QELISheetFrame.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELPathElement.h"
#include "TIE_QELI2DDetail.h"
#include "TIE_QELI2DDitto.h"
#include "QELDrwTestViewOps.h"
#include "TIE_QELIDftViewMakeUp.h"
#include "TIE_QELISheet.h"
#include "TIE_QELIView.h"

// Stand-ins for the view, make-up, sheet, detail and detail instance features.
class DrwNtfTestView : public DrwTestViewOps {
  QEL_DECLARE_CLASS
};

class DrwNtfTestSheet : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELUnicodeString GetComment() { return {}; }
  double GetScale() { return 1; }
  QELIDrawing_var GetDrawing() { return {}; }
  HRESULT ConvertToDetailSheet() { return E_NOTIMPL; }
  HRESULT IsDetail(int&) { return E_NOTIMPL; }
  QELIView_var GetCurrentView() { return QELIView_var(); }
  HRESULT GetCurrentViewMakeUp(QELIDftViewMakeUp**) { return E_NOTIMPL; }
  QELIView_var GetBackgroundView() { return {}; }
  HRESULT GetBackgroundViewMakeUp(QELIDftViewMakeUp**) { return E_NOTIMPL; }
  QELIView_var GetMainView() { return {}; }
  HRESULT GetMainViewMakeUp(QELIDftViewMakeUp**) { return E_NOTIMPL; }
  QELListVal<QELISpecObject_var> GetViewList() { return {}; }
  QELISheetFrame_var GetSheetFrame() { return {}; }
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
  QELIFormatable_var GetFormat() { return QELIFormatable_var(); }
  void SetFormat(QELISpecObject_var) {}
  int GetProjectionMethod() { return 0; }
  void SetProjectionMethod(int) {}
};

class DrwNtfTestMakeUp : public QELBaseUnknown, public DrwTestMakeUpOps {
  QEL_DECLARE_CLASS
};

class DrwNtfTestDetail : public QELBaseUnknown {
  QEL_DECLARE_CLASS
};

// An instance: its "Detail" holds the detail it places.
class DrwNtfTestDitto : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetDetail(const IID& iid, void** out) {
    *out = nullptr;
    QELISpecAttrAccess_var access(GetImpl());
    QELISpecAttrKey* key = access ? access->GetAttrKey("Detail") : nullptr;
    if (!key) return E_FAIL;
    QELISpecObject* detail = access->GetSpecObject(key, 1);
    key->Release();
    if (!detail) return E_FAIL;
    HRESULT rc = detail->QueryInterface(iid, out);
    detail->Release();
    return rc;
  }
  HRESULT SetTransformation(const double*) { return E_NOTIMPL; }
  HRESULT GetTransformation(double*) { return E_NOTIMPL; }
};

QEL_IMPLEMENT_CLASS(DrwNtfTestView, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwNtfView")
QEL_IMPLEMENT_CLASS(DrwNtfTestSheet, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwNtfSheet")
QEL_IMPLEMENT_CLASS(DrwNtfTestMakeUp, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwNtfMakeUp")
QEL_IMPLEMENT_CLASS(DrwNtfTestDetail, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwNtfDetail")
QEL_IMPLEMENT_CLASS(DrwNtfTestDitto, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwNtfDitto")
QEL_TIE(QELIView, DrwNtfTestView, 5);
QEL_TIE(QELISheet, DrwNtfTestSheet, 5);
QEL_TIE(QELIDftViewMakeUp, DrwNtfTestMakeUp, 5);
QEL_TIE(QELI2DDetail, DrwNtfTestDetail, 5);
QEL_TIE(QELI2DDitto, DrwNtfTestDitto, 5);

namespace {

void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("DrwNtfView");
  catalog.AddStartUp("DrwNtfLiteral");
  catalog.AddStartUp("DrwNtfMakeUp")
      .AddAttribute("View", QELAttrKind::SpecObject)
      .AddAttribute("Scale", QELAttrKind::SpecObject);
  catalog.AddStartUp("DrwNtfSheet").AddAttribute("Children", QELAttrKind::List, QELAttrKind::Component);
  catalog.AddStartUp("DrwNtfFolder").AddAttribute("Children", QELAttrKind::List, QELAttrKind::Component);
  catalog.AddStartUp("DrwNtfDetail").AddAttribute("Children", QELAttrKind::List, QELAttrKind::Component);
  catalog.AddStartUp("DrwNtfDitto").AddAttribute("Detail", QELAttrKind::SpecObject);
}
const bool registered = (QELCatalogRegistry::Register("DrwNtfTestCatalog.feat", &DefineCatalog), true);

class DrwNtfListener : public QELEventSubscriber {
 public:
  void Heard(QELBaseUnknown*, QELNotification* notification, void*, QELCallback) {
    classes.push_back(notification->IsA());
    auto* modify = static_cast<QELModify*>(notification);
    objects.push_back(modify->GetObject());
  }
  std::vector<std::string> classes;
  std::vector<QELBaseUnknown_var> objects;
};

class DrwModelUtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _document = QELDocument::Create("QELDrawing");
    QELICompoundContainer_var compound(_document->GetCompoundContainer());
    QELBaseUnknown* found = compound->FindContainer(QELUnicodeString("QELDrwCont"));
    _container = found;
    if (found) found->Release();
    ASSERT_TRUE(_container);
    QELICatalogManager_var manager(_container);
    void* catalog = nullptr;
    ASSERT_EQ(manager->LoadCatalog("DrwNtfTestCatalog.feat", "QELIContainer", &catalog), S_OK);
    static_cast<QELIContainer*>(catalog)->Release();
  }
  void TearDown() override {
    _container = QELIContainer_var();
    _document->Close();
    _document->Release();
  }

  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    if (FAILED(QELFindStartUp("QELISpecObject", type, type, _container, &found))) return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  }
  static void Set(const QELISpecObject_var& owner, const char* name, const QELISpecObject_var& value) {
    QELISpecAttrAccess_var access(owner);
    QELISpecAttrKey* key = access->GetAttrKey(name);
    ASSERT_NE(key, nullptr) << name;
    EXPECT_EQ(access->SetSpecObject(key, value, 0), S_OK);
    key->Release();
  }
  QELISpecObject_var MakeUpFor(const QELISpecObject_var& view, const QELISpecObject_var& father = {}) {
    QELISpecObject_var makeUp = Make("DrwNtfMakeUp");
    Set(makeUp, "View", view);
    if (father) Set(father, "Children", makeUp);
    return makeUp;
  }
  static QELIDftViewMakeUp* AsMakeUp(const QELISpecObject_var& feature) {
    void* out = nullptr;
    feature->QueryInterface(IID_QELIDftViewMakeUp, &out);
    return static_cast<QELIDftViewMakeUp*>(out);
  }
  static bool Same(QELBaseUnknown* a, QELBaseUnknown* b) { return a && b && a->IsEqual(b); }
  static bool Same(QELIDftViewMakeUp* a, const QELISpecObject_var& b) {
    void* base = nullptr;
    if (!a || FAILED(a->QueryInterface(IID_QELBaseUnknown, &base))) return false;
    QELBaseUnknown_var held(static_cast<QELBaseUnknown*>(base), QELAdopt);
    return held->IsEqual(b);
  }

  QELDocument* _document = nullptr;
  QELIContainer_var _container;
};

TEST_F(DrwModelUtilitiesTest, FindViewMakeUpAnswersTheFirstMakeUpPointingToTheView) {
  QELISpecObject_var view = Make("DrwNtfView");
  QELIView_var asView(view);
  ASSERT_TRUE(asView);
  QELIDftViewMakeUp* makeUp = reinterpret_cast<QELIDftViewMakeUp*>(0x1);
  EXPECT_EQ(QELFindViewMakeUp(asView, makeUp), E_FAIL);
  EXPECT_EQ(makeUp, nullptr);

  QELISpecObject_var notAMakeUp = MakeUpFor(Make("DrwNtfView"));
  QELISpecObject_var first = MakeUpFor(view);
  QELISpecObject_var second = MakeUpFor(view);
  ASSERT_EQ(QELFindViewMakeUp(asView, makeUp), S_OK);
  EXPECT_TRUE(Same(makeUp, first));
  makeUp->Release();

  QELIView_var empty;
  EXPECT_EQ(QELFindViewMakeUp(empty, makeUp), E_FAIL);
  EXPECT_EQ(makeUp, nullptr);
}

TEST_F(DrwModelUtilitiesTest, SheetOfAViewIsTheFatherOfItsMakeUp) {
  QELISpecObject_var sheet = Make("DrwNtfSheet");
  QELISpecObject_var folder = Make("DrwNtfFolder");
  QELISpecObject_var onSheet = Make("DrwNtfView"), inFolder = Make("DrwNtfView"), loose = Make("DrwNtfView");
  MakeUpFor(onSheet, sheet);
  MakeUpFor(inFolder, folder);
  MakeUpFor(loose);
  QELISheet* found = nullptr;
  QELIView_var view(onSheet);
  ASSERT_EQ(QELFindSheetFromView(view, found), S_OK);
  EXPECT_TRUE(Same(found, sheet));
  found->Release();
  view = QELIView_var(inFolder);
  EXPECT_EQ(QELFindSheetFromView(view, found), S_OK);  // a father that is no sheet
  EXPECT_EQ(found, nullptr);
  view = QELIView_var(loose);
  EXPECT_EQ(QELFindSheetFromView(view, found), E_FAIL);  // a make-up without father
  view = QELIView_var(Make("DrwNtfView"));
  EXPECT_EQ(QELFindSheetFromView(view, found), E_FAIL);  // no make-up at all
}

TEST_F(DrwModelUtilitiesTest, CommitsDispatchTheirNotificationForTheMakeUp) {
  QELISpecObject_var view = Make("DrwNtfView");
  QELISpecObject_var makeUp = MakeUpFor(view, Make("DrwNtfSheet"));
  QELBaseUnknown_var holder(new DrwNtfListener, QELAdopt);
  auto* listener = static_cast<DrwNtfListener*>(static_cast<QELBaseUnknown*>(holder));
  listener->AddCallback(makeUp, "QELModify", static_cast<QELCallbackMethod>(&DrwNtfListener::Heard));

  QELIView_var asView(view);
  EXPECT_EQ(QELCommitMatrixModification(asView), S_OK);
  EXPECT_EQ(QELCommitStatusModification(asView), S_OK);
  ASSERT_EQ(listener->classes, (std::vector<std::string>{"QELModifyPositionMatrix", "QELModifyStatus"}));
  EXPECT_TRUE(Same(listener->objects[0], makeUp));
  EXPECT_TRUE(Same(listener->objects[1], makeUp));

  QELIView_var empty;
  EXPECT_EQ(QELCommitMatrixModification(empty), E_FAIL);
  EXPECT_EQ(QELCommitStatusModification(empty), E_FAIL);
  QELIView_var alone(Make("DrwNtfView"));
  EXPECT_EQ(QELCommitMatrixModification(alone), E_FAIL);
  EXPECT_EQ(listener->classes.size(), 2u);
}

TEST_F(DrwModelUtilitiesTest, VisuConnectionsPassAViewsEventsToItsMakeUpAndFather) {
  QELISpecObject_var sheet = Make("DrwNtfSheet");
  QELISpecObject_var view = Make("DrwNtfView");
  Set(sheet, "Children", view);
  QELISpecObject_var makeUp = MakeUpFor(view);
  QELBaseUnknown_var holder(new DrwNtfListener, QELAdopt);
  auto* listener = static_cast<DrwNtfListener*>(static_cast<QELBaseUnknown*>(holder));
  listener->AddCallback(makeUp, "QELModifyViewUpdate", static_cast<QELCallbackMethod>(&DrwNtfListener::Heard));
  listener->AddCallback(sheet, "QELModifyViewUpdate", static_cast<QELCallbackMethod>(&DrwNtfListener::Heard));

  QELBaseUnknown_var feature(view);
  EXPECT_EQ(QELDoVisuConnections(feature), S_OK);
  QELIModelEvents_var events(view);
  QELNotification* update = new QELModifyViewUpdate(view->GetImpl());
  events->Dispatch(update);
  update->Release();
  EXPECT_EQ(listener->classes.size(), 2u);  // once on the make-up, once on the sheet
  QELBaseUnknown_var none;
  EXPECT_EQ(QELDoVisuConnections(none), S_OK);
}

TEST_F(DrwModelUtilitiesTest, LiteralsAreTheFeaturesTheMakeUpHolds) {
  QELISpecObject_var makeUp = MakeUpFor(Make("DrwNtfView"));
  QELISpecObject_var scale = Make("DrwNtfLiteral");
  Set(makeUp, "Scale", scale);
  QELIDftViewMakeUp* light = AsMakeUp(makeUp);
  ASSERT_NE(light, nullptr);
  EXPECT_TRUE(Same(GetScaleAsLiteral(light), scale));
  EXPECT_FALSE(GetAngleAsLiteral(light));  // the make-up has no such attribute
  EXPECT_FALSE(GetXAsLiteral(light));
  EXPECT_FALSE(GetYAsLiteral(nullptr));
  light->Release();
}

TEST_F(DrwModelUtilitiesTest, PathOfAFeatureRunsFromTheRootDownToIt) {
  QELISpecObject_var root = Make("DrwNtfFolder"), middle = Make("DrwNtfFolder"), low = Make("DrwNtfFolder");
  QELISpecObject_var leaf = Make("DrwNtfView");
  Set(root, "Children", middle);
  Set(middle, "Children", low);
  Set(low, "Children", leaf);
  QELBaseUnknown_var object(leaf);
  QELPathElement* path = nullptr;
  ASSERT_EQ(QELCreatePathElem(object, path), S_OK);
  ASSERT_NE(path, nullptr);
  ASSERT_EQ(path->GetSize(), 4);
  EXPECT_TRUE(Same((*path)[0], root));
  EXPECT_TRUE(Same((*path)[1], middle));
  EXPECT_TRUE(Same((*path)[2], low));
  EXPECT_TRUE(Same((*path)[3], leaf));
  path->Release();
}

class DrwDetailCycleTest : public DrwModelUtilitiesTest {
 protected:
  QELISpecObject_var Detail() { return Make("DrwNtfDetail"); }
  // Places an instance of placed inside holder.
  QELISpecObject_var Place(const QELISpecObject_var& placed, const QELISpecObject_var& holder) {
    QELISpecObject_var ditto = Make("DrwNtfDitto");
    Set(ditto, "Detail", placed);
    Set(holder, "Children", ditto);
    return ditto;
  }
  static int Cycle(const QELISpecObject_var& a, const QELISpecObject_var& b) {
    QELI2DDetail_var first(a), second(b);
    unsigned char cycle = 7;
    if (QELCheckForDetailCycle(first, second, cycle) != S_OK) return -1;
    return cycle;
  }
};

TEST_F(DrwDetailCycleTest, ChainsDirectCyclesAndCyclesElsewhere) {
  QELISpecObject_var a = Detail(), b = Detail(), c = Detail();
  EXPECT_EQ(Cycle(a, a), 1);
  EXPECT_EQ(Cycle(a, b), 0);
  // A chain: a holds b, b holds c.
  Place(b, a);
  Place(c, b);
  EXPECT_EQ(Cycle(c, a), 1);
  EXPECT_EQ(Cycle(c, b), 1);
  EXPECT_EQ(Cycle(a, c), 0);
  EXPECT_EQ(Cycle(b, c), 0);
  // b holding c holding a: placing b in a closes a loop.
  QELISpecObject_var d = Detail(), e = Detail(), f = Detail();
  Place(e, d);
  Place(f, e);
  Place(d, f);
  EXPECT_EQ(Cycle(d, e), 1);
  // A cycle that does not pass through the start: g holds h, h and k hold each other.
  QELISpecObject_var g = Detail(), h = Detail(), k = Detail(), start = Detail();
  Place(h, g);
  Place(k, h);
  Place(h, k);
  Place(g, g);  // and g holds itself
  EXPECT_EQ(Cycle(start, g), 0);
  Place(start, k);
  EXPECT_EQ(Cycle(start, g), 1);

  unsigned char cycle = 0;
  QELI2DDetail_var some(a), none;
  EXPECT_EQ(QELCheckForDetailCycle(none, some, cycle), E_FAIL);
  EXPECT_EQ(QELCheckForDetailCycle(some, none, cycle), E_FAIL);
}

TEST_F(DrwDetailCycleTest, DittosOfADetailAreItsInstancesInTheDrawing) {
  QELISpecObject_var a = Detail(), b = Detail(), holder = Detail();
  QELISpecObject_var first = Place(a, holder), other = Place(b, holder), second = Place(a, b);
  QELListPtrQELBaseUnknown list;
  QELI2DDetail_var detail(a);
  ASSERT_EQ(QELGetDittosFromDetail(detail, list), S_OK);
  ASSERT_EQ(list.Size(), 2);
  EXPECT_TRUE(Same(list[1], first));
  EXPECT_TRUE(Same(list[2], second));
  for (int i = 1; i <= list.Size(); ++i) list[i]->Release();
  EXPECT_EQ(QELGetDittosFromDetail(nullptr, list), E_FAIL);
}

}  // namespace
