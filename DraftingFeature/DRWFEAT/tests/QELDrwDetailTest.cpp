// Details as views: the view answers of a detail, its dress-up in "_FtrList", the
// names of its instances and their subscription to the detail they place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QELApplication.h"
#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwDetail.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwTestAnnotationOps.h"
#include "QELEventSubscriber.h"
#include "QELI2DDetail.h"
#include "QELI2DDitto.h"
#include "LifeCycleObject.h"
#include "QELIAlias.h"
#include "QELICatalogManager.h"
#include "QELIContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwArrow.h"
#include "QELIDrwFactory.h"
#include "QELIDrwSimpleText.h"
#include "QELIDrwSubscriber.h"
#include "QELIDrwText.h"
#include "QELIGenerSpec.h"
#include "QELIModelEvents.h"
#include "QELISheet.h"
#include "QELISketch.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELIViewName.h"
#include "QELMathPoint2D.h"
#include "QELNotification.h"
#include "QELSpecObject.h"
#include "TIE_QELIDrwArrow.h"
#include "TIE_QELIDrwSimpleText.h"
#include "TIE_QELIDrwText.h"

// The operations QELIDrwText and QELIDrwSimpleText share, answering nothing.
struct DrwDetailTestAnnotationOps : QELDrwTestAnnotationOps {
  // return {} value-initializes the HRESULT to 0, which is S_OK, so each of these reports success
  // without doing anything.
  HRESULT Slot21() { return {}; }
  HRESULT Slot22() { return {}; }
  HRESULT Slot23() { return {}; }
  HRESULT Slot24() { return {}; }
  HRESULT Slot25() { return {}; }
  HRESULT Slot26() { return {}; }
  HRESULT Slot27() { return {}; }
  HRESULT Slot28() { return {}; }
  HRESULT Slot29() { return {}; }
  HRESULT Slot30() { return {}; }
  HRESULT Slot31() { return {}; }
  HRESULT Slot32() { return {}; }
};

// Every operation of QELIDrwText, answering nothing.
struct DrwDetailTestTextOps : DrwDetailTestAnnotationOps {
  HRESULT SetEncodedString(const QELUnicodeString&) { return {}; }
  HRESULT GetEncodedString(QELUnicodeString&) { return {}; }
  HRESULT SetString(const QELUnicodeString&, int, int) { return {}; }
  HRESULT GetString(QELUnicodeString&, int, int) { return {}; }
  HRESULT GetWrappingMode(int&) { return {}; }
  HRESULT SetWrapping(int, double) { return {}; }
  HRESULT GetWrappingWidth(double&) { return {}; }
  HRESULT SetTextParameter(int, double) { return {}; }
  HRESULT SetTextParameter(int, int) { return {}; }
  HRESULT GetTextParameter(int, double&) { return {}; }
  HRESULT GetTextParameter(int, int&) { return {}; }
  HRESULT SetParameter(int, int, int, const QELUnicodeString&) { return {}; }
  HRESULT SetParameter(int, int, int, double) { return {}; }
  HRESULT SetParameter(int, int, int, int) { return {}; }
  HRESULT GetParameter(int, int, int, QELUnicodeString&, int&) { return {}; }
  HRESULT GetParameter(int, int, int, double&, int&) { return {}; }
  HRESULT GetParameter(int, int, int, int&, int&) { return {}; }
  HRESULT InsertVariable(int, QELIWskParm_var, const QELUnicodeString&) { return {}; }
  HRESULT GetVariables(QELListVal<QELISpecObject_var>*) { return {}; }
  HRESULT GetVariablePositions(QELIWskParm_var, QELListVal<int>&) { return {}; }
  HRESULT RemoveVariable(QELIWskParm_var) { return {}; }
  HRESULT CopyText(QELIDrwText_var, QELListVal<QELISpecObject_var>*, int) { return {}; }
  HRESULT SetAnchorPos(int) { return {}; }
  HRESULT GetAnchorPos(int&) { return {}; }
  HRESULT InsertSymbol(const QELUnicodeString&, int, int, const QELUnicodeString&) { return {}; }
  HRESULT Slot33() { return {}; }
  HRESULT Slot34() { return {}; }
  HRESULT Slot35() { return {}; }
  HRESULT Slot36() { return {}; }
  HRESULT Slot37() { return {}; }
  HRESULT Slot38() { return {}; }
  HRESULT Slot39() { return {}; }
  HRESULT Slot40() { return {}; }
  HRESULT Slot41() { return {}; }
  HRESULT Slot42() { return {}; }
  HRESULT Slot43() { return {}; }
  HRESULT Slot44() { return {}; }
  HRESULT Slot45() { return {}; }
};

// Every operation of QELIDrwSimpleText, answering nothing.
struct DrwDetailTestSimpleTextOps : DrwDetailTestAnnotationOps {
  HRESULT GetHVPosition(int&, int&) { return {}; }
  HRESULT SetHVPosition(int, int) { return {}; }
  // The non-HRESULT getters answer zero and the handle getters an empty handle.
  int ReservedGetA() { return {}; }
  HRESULT ReservedSetA(int) { return {}; }
  int ReservedGetB() { return {}; }
  HRESULT ReservedSetB(int) { return {}; }
  int GetJustification() { return {}; }
  HRESULT SetJustification(int) { return {}; }
  double GetLineSpacing() { return {}; }
  HRESULT SetLineSpacing(double) { return {}; }
  QELISpecAttribute_var GetSubTextAttribute() { return {}; }
  QELIDrwSubText_var GetSubText(int) { return {}; }
  HRESULT AddSubText(QELIDrwSubText_var) { return {}; }
  HRESULT ModifySubText(int, QELIDrwSubText_var) { return {}; }
  HRESULT RemoveSubText(int) { return {}; }
  int GetGlobalScoring() { return {}; }
  HRESULT SetGlobalScoring(int) { return {}; }
};

// Every operation of QELIDrwArrow, answering nothing.
struct DrwDetailTestArrowOps {
  // The point getters leave their out-arguments as the caller passed them.
  HRESULT GetBottomPoint(double&, double&) { return {}; }
  void SetBottomPoint(double, double, QELBaseUnknown*) {}
  HRESULT GetHeadPoint(double&, double&) { return {}; }
  void SetHeadPoint(double, double, QELBaseUnknown*) {}
  QELIDrwAssociativePosition_var GetBottomAssocPos() { return {}; }
  QELIDrwAssociativePosition_var GetHeadAssocPos() { return {}; }
  HRESULT SetBottomAssocPos(QELIDrwAssociativePosition_var) { return {}; }
  HRESULT SetHeadAssocPos(QELIDrwAssociativePosition_var) { return {}; }
  int GetArrowStyle() { return {}; }
  HRESULT SetArrowStyle(int) { return {}; }
  double GetArrowLength() { return {}; }
  HRESULT SetArrowLength(double) { return {}; }
  int Build() { return {}; }
};

// Each class joins the base unknown with one set of operations, and its tie binds the matching
// interface to them.
class DrwDetailTestText : public QELBaseUnknown, public DrwDetailTestTextOps {
  QEL_DECLARE_CLASS
};
class DrwDetailTestSimpleText : public QELBaseUnknown, public DrwDetailTestSimpleTextOps {
  QEL_DECLARE_CLASS
};
class DrwDetailTestArrow : public QELBaseUnknown, public DrwDetailTestArrowOps {
  QEL_DECLARE_CLASS
};

// "DrwDetailTestBoth" answers both text interfaces.
QEL_IMPLEMENT_CLASS(DrwDetailTestText, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwDetailTestText",
                    "DrwDetailTestBoth")
QEL_TIE(QELIDrwText, DrwDetailTestText, 5);
// The simple-text extension is registered for "DrwDetailTestBoth" only. Features of type
// "DrwDetailTestText" therefore answer QELIDrwText alone, while "DrwDetailTestBoth" features
// answer both text interfaces.
QEL_IMPLEMENT_CLASS(DrwDetailTestSimpleText, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwDetailTestBoth")
QEL_TIE(QELIDrwSimpleText, DrwDetailTestSimpleText, 5);
// The arrow extension applies to features of type "DrwDetailTestArrow".
QEL_IMPLEMENT_CLASS(DrwDetailTestArrow, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwDetailTestArrow")
QEL_TIE(QELIDrwArrow, DrwDetailTestArrow, 5);

namespace {

using List = QELListVal<QELISpecObject_var>;

// No drawing feature answers the text, simple text or arrow interface yet: the detail's
// dress-up is seen on stand-ins that answer them and nothing else.
void DefineCatalog(QELCatalogDefinition& catalog) {
  // Each start-up carries the type name its extension was registered under, so features made from
  // it answer that extension.
  catalog.AddStartUp("DrwDetailTestText");
  catalog.AddStartUp("DrwDetailTestBoth");
  catalog.AddStartUp("DrwDetailTestArrow");
}
// The comma expression runs Register while this namespace-scope constant is initialized, so the
// catalog is known by name before any SetUp loads it.
const bool registered = (QELCatalogRegistry::Register("DrwDetailTestCatalog.feat", &DefineCatalog), true);

// False when either pointer is null; otherwise identity is decided by IsEqual.
bool Same(QELBaseUnknown* a, QELBaseUnknown* b) { return a && b && a->IsEqual(b); }

class DrwDetailTestListener : public QELEventSubscriber {
 public:
  // Counts every modify callback it receives, whatever the notification.
  void OnModify(QELBaseUnknown*, QELNotification*, void*, QELCallback) { ++modified; }
  int modified = 0;
};

// The sample drawing; its details are made by its factory with their make-ups.
class DrwDetailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _container = _sample.Container();
    ASSERT_TRUE(_container);
    // Loading the test catalog into this container is what lets Make find its start-ups.
    QELICatalogManager_var manager(_container);
    void* catalog = nullptr;
    ASSERT_EQ(manager->LoadCatalog("DrwDetailTestCatalog.feat", "QELIContainer", &catalog), S_OK);
    // Only the loading matters; the catalog reference handed back is released at once.
    static_cast<QELIContainer*>(catalog)->Release();
  }
  void TearDown() override {
    // Delayed destructions are flushed while the container handle is still held; the container is
    // dropped only afterwards.
    QELApplication::MainApplication()->FlushDelayedDestructions();
    _container = QELIContainer_var();
  }
  // A feature of the container's catalogs, the test catalog's included (the session
  // searches the draft catalog only).
  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    // A failed search or a null result gives an empty handle, which the calling test then checks.
    if (FAILED(QELFindStartUp("QELISpecObject", type, type, _container, &found)) || !found) return {};
    // QELAdopt takes over the reference returned through found, so it is not released separately.
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  }
  // A detail made by the factory with its make-up, on no sheet; the make-up is handed
  // out when asked for.
  QELISpecObject_var Detail(QELIDftViewMakeUp** placing = nullptr) {
    // The factory hands back the make-up, and the view, and so the detail, is reached through it.
    QELIDftViewMakeUp* makeUp = nullptr;
    if (FAILED(_sample.Factory()->CreateDetailWithMakeUp(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&makeUp))) ||
        !makeUp)
      return {};
    QELIView* view = nullptr;
    makeUp->GetView(view);
    // The view reference from GetView is adopted, then the detail handle is taken from that view.
    QELISpecObject_var detail(QELIView_var(view, QELAdopt));
    // When placing is given, the make-up reference passes to the caller, who must release it;
    // otherwise it is released here.
    if (placing)
      *placing = makeUp;
    else
      makeUp->Release();
    return detail;
  }
  // Instances are made from the detail with an empty name, in the same container.
  QELISpecObject_var InstanceOf(const QELISpecObject_var& detail) {
    return QELISpecObject_var(detail->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  }
  static std::string Alias(QELBaseUnknown* object) {
    // Converted to std::string so the tests can compare it with plain literals.
    return QELIAlias_var(object)->GetAlias().ConvertToChar();
  }

  QELDrwSampleDrawing _sample;
  QELIContainer_var _container;
};

TEST_F(DrwDetailTest, DetailAnswersAsAPlainDrawnView) {
  QELISpecObject_var detail = Detail();
  ASSERT_TRUE(detail);
  QELIView_var view(detail);
  ASSERT_TRUE(view);
  int front = 5;
  // The requested type 5 is accepted with S_OK but has no effect: the detail still reports type 1.
  EXPECT_EQ(view->SetViewType(front), S_OK);
  EXPECT_EQ(view->GetViewType(), 1);
  EXPECT_EQ(view->IsPureSketch(), 1);
  EXPECT_FALSE(view->GetGenerSpec());
  EXPECT_FALSE(view->GetViewName());
  EXPECT_FALSE(view->GetNameParameter());
  EXPECT_FALSE(view->GetPart());
  EXPECT_EQ(view->GetCalloutList().Size(), 0);
  EXPECT_EQ(view->GetDocStamp(), 0);
  // The detail is its own dress-up and its own sketch.
  EXPECT_TRUE(Same(view->GetDressUp(), detail));
  EXPECT_TRUE(Same(view->GetSketch(), detail));
  // Update has nothing to do for a detail, and the detail counts as up to date.
  EXPECT_EQ(view->Update(QELBaseUnknown_var()), 0);
  EXPECT_EQ(detail->IsUpToDate(), 1);
}

TEST_F(DrwDetailTest, IsCurrentNeedsASheetAndFollowsItsCurrentView) {
  QELIDftViewMakeUp* makeUp = nullptr;
  QELISpecObject_var detail = Detail(&makeUp);
  ASSERT_TRUE(detail && makeUp);
  QELIView_var view(detail);
  EXPECT_EQ(view->IsCurrent(), 0);  // on no sheet

  // A sheet that was never current has no current view yet.
  QELISheet_var sheet = _sample.AddSheet();
  ASSERT_TRUE(sheet);
  // Adding the make-up is what places the detail on the sheet.
  EXPECT_EQ(sheet->AddViewMakeUp(makeUp, 1), S_OK);
  // The sheet now holds the make-up, so the reference taken from Detail is given back.
  makeUp->Release();
  ASSERT_TRUE(Same(view->GetSheet(), sheet));
  ASSERT_FALSE(sheet->GetCurrentView());
  EXPECT_EQ(view->IsCurrent(), 1);  // the sheet has no current view

  QELIView_var other = _sample.AddView(1, 10, 0, 1., sheet);
  // With another view current, the detail is not current; making the detail current turns the
  // answer back to 1.
  sheet->SetCurrentView(other);
  ASSERT_TRUE(Same(sheet->GetCurrentView(), other));
  EXPECT_EQ(view->IsCurrent(), 0);
  sheet->SetCurrentView(view);
  EXPECT_EQ(view->IsCurrent(), 1);
}

TEST_F(DrwDetailTest, DressUpLivesInTheDetailsFeatureList) {
  QELISpecObject_var detail = Detail();
  QELIView_var view(detail);
  QELIDrwDressUp_var dressUp(detail);
  ASSERT_TRUE(dressUp);
  QELISpecObject_var text = Make("DrwDetailTestText"), both = Make("DrwDetailTestBoth"),
                     arrow = Make("DrwDetailTestArrow");
  EXPECT_EQ(view->AddText(text), S_OK);
  EXPECT_EQ(view->AddText(both), S_OK);
  EXPECT_EQ(dressUp->AddDrwArrow(arrow), S_OK);
  EXPECT_EQ(dressUp->AddDrwArrow(QELISpecObject_var()), S_OK);  // adds no hole

  QELSpecObject* feature = QELSpecObject::FromObject(detail);
  QELISpecAttrKey_var list(feature->GetAttrKey("_FtrList"), QELAdopt);
  // There are three members, text, both and arrow, because the empty arrow added none.
  ASSERT_EQ(feature->GetListSize(list), 3);
  // Members are created as children of the detail.
  EXPECT_TRUE(Same(QELISpecObject_var(text->GetFather(), QELAdopt), detail));

  // A member answering both text interfaces is listed under each.
  List texts = view->GetTextList();
  ASSERT_EQ(texts.Size(), 3);
  EXPECT_TRUE(Same(texts[1], text));
  EXPECT_TRUE(Same(texts[2], both));
  EXPECT_TRUE(Same(texts[3], both));
  List arrows = dressUp->GetDrwArrowList();
  ASSERT_EQ(arrows.Size(), 1);
  EXPECT_TRUE(Same(arrows[1], arrow));
  List components;
  components.Append(text);
  dressUp->GetComponents(IID_QELIDrwArrow, components);  // appends
  // The caller's text stays first and the one arrow follows it.
  EXPECT_EQ(components.Size(), 2);

  // Removing a text takes it out of the detail.
  EXPECT_EQ(view->RemoveText(text), S_OK);
  // The feature list falls from 3 to 2, and the text list from 3 to 2, since only both is left
  // among the texts and it is listed twice.
  EXPECT_EQ(feature->GetListSize(list), 2);
  EXPECT_EQ(view->GetTextList().Size(), 2);
  EXPECT_EQ(dressUp->RemoveDrwArrow(arrow), S_OK);
  EXPECT_EQ(dressUp->GetDrwArrowList().Size(), 0);

  // Without dimensions, lists 1, 3 and 4 are emptied and list 2 is left as it was.
  List kind0, kind1, kind2, kind3;
  // Each list starts with one entry so that an emptied list can be told from an untouched one.
  for (List* l : {&kind0, &kind1, &kind2, &kind3}) l->Append(both);
  EXPECT_EQ(view->ListDimensions(kind0, kind1, kind2, kind3), S_OK);
  EXPECT_EQ(kind0.Size(), 0);
  EXPECT_EQ(kind1.Size(), 1);
  EXPECT_EQ(kind2.Size(), 0);
  EXPECT_EQ(kind3.Size(), 0);
  List dimensions;
  dimensions.Append(both);
  // The single-list form empties its list too.
  EXPECT_EQ(view->ListDimensions(dimensions), S_OK);
  EXPECT_EQ(dimensions.Size(), 0);
}

TEST_F(DrwDetailTest, AliasIsTheNameAttributeOrTheFeatureName) {
  QELISpecObject_var detail = Detail();
  QELIAlias_var alias(detail);
  // Until an alias is set, the alias is the feature's name.
  EXPECT_EQ(alias->GetAlias(), detail->GetName());
  EXPECT_EQ(alias->SetAlias(QELUnicodeString("Bolt")), S_OK);
  EXPECT_EQ(Alias(detail), "Bolt");
}

TEST_F(DrwDetailTest, InstancesAreNumberedAfterTheDetailAndNeverShareAName) {
  QELISpecObject_var detail = Detail();
  QELIAlias_var(detail)->SetAlias(QELUnicodeString("D"));
  // Each instance is named from the detail's alias followed by a running number.
  QELISpecObject_var first = InstanceOf(detail), second = InstanceOf(detail), third = InstanceOf(detail);
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(Alias(first), "D.1");
  EXPECT_EQ(Alias(second), "D.2");
  EXPECT_EQ(Alias(third), "D.3");
  EXPECT_EQ(Alias(detail), "D");
  // An instance is connected to its detail as soon as it is made.
  EXPECT_EQ(QELIDrwSubscriber_var(first)->IsConnected(), 1);

  // Two instances remain after the first goes: the count alone would name the next
  // one "D.3" a second time.
  LifeCycleObject_var(first)->remove(0);
  QELISpecObject_var fourth = InstanceOf(detail);
  EXPECT_EQ(Alias(fourth), "D.4");
}

TEST_F(DrwDetailTest, DetailAndInstanceAnswerAsTheSketcherKnowsThem) {
  QELISpecObject_var detail = Detail();
  QELISpecObject_var instance = InstanceOf(detail);
  auto answers = [](const QELISpecObject_var& feature, const IID& iid) {
    // True only when QueryInterface succeeds and yields a pointer; that reference is released
    // straight away.
    void* out = nullptr;
    if (FAILED(feature->QueryInterface(iid, &out)) || !out) return false;
    static_cast<QELBaseUnknown*>(out)->Release();
    return true;
  };
  // A detail answers the sketcher as a detail and an instance answers as a ditto, never the other
  // way round.
  EXPECT_TRUE(answers(detail, IID_QELI2DDetail));
  EXPECT_FALSE(answers(detail, IID_QELI2DDitto));
  EXPECT_FALSE(answers(instance, IID_QELI2DDetail));
  ASSERT_TRUE(answers(instance, IID_QELI2DDitto));

  QELI2DDitto* ditto = nullptr;
  // A raw pointer holding a reference, released at the end of the test.
  instance->QueryInterface(IID_QELI2DDitto, reinterpret_cast<void**>(&ditto));
  void* placed = nullptr;
  // GetDetail hands out a reference to the placed detail, which is released once compared.
  ASSERT_EQ(ditto->GetDetail(IID_QELISpecObject, &placed), S_OK);
  EXPECT_TRUE(Same(static_cast<QELISpecObject*>(placed), detail));
  static_cast<QELISpecObject*>(placed)->Release();
  double placement[6] = {};
  ASSERT_EQ(ditto->GetTransformation(placement), S_OK);  // never placed: the identity
  EXPECT_EQ(std::vector<double>(placement, placement + 6), (std::vector<double>{1, 0, 0, 1, 0, 0}));
  const double turned[6] = {0, 1, -1, 0, 20, 5};
  // SetTransformation stores the six values, and GetTransformation returns them as they were set.
  ASSERT_EQ(ditto->SetTransformation(turned), S_OK);
  ASSERT_EQ(ditto->GetTransformation(placement), S_OK);
  EXPECT_EQ(std::vector<double>(placement, placement + 6), std::vector<double>(turned, turned + 6));
  // A null array is refused.
  EXPECT_EQ(ditto->SetTransformation(nullptr), E_INVALIDARG);
  ditto->Release();
}

TEST_F(DrwDetailTest, InstanceHearsOfCreationsInItsDetailOnce) {
  QELISpecObject_var detail = Detail();
  QELISpecObject_var instance = InstanceOf(detail);
  QELIDrwSubscriber_var subscriber(instance);
  ASSERT_TRUE(subscriber);
  ASSERT_EQ(subscriber->IsConnected(), 1);
  EXPECT_EQ(subscriber->DoConnection(), S_OK);  // already connected: no second callback

  DrwDetailTestListener listener;
  // The listener hears modifications published on the instance, not on the detail.
  listener.AddCallback(instance, "QELModify", static_cast<QELCallbackMethod>(&DrwDetailTestListener::OnModify));
  QELIModelEvents_var events(detail);
  QELISpecObject_var text = Make("DrwText");
  auto create = [&] {
    // A creation of text inside the detail, sent through the detail's events.
    QELNotification* n = new QELCreate(text, detail);
    events->Dispatch(n);
    n->Release();
  };
  auto modify = [&] {
    QELNotification* n = new QELModify(text);
    events->Dispatch(n);
    n->Release();
  };
  create();
  // The instance turns a creation in its detail into one modification of its own.
  EXPECT_EQ(listener.modified, 1);
  modify();  // not a creation
  EXPECT_EQ(listener.modified, 1);

  EXPECT_EQ(subscriber->RemoveConnection(), S_OK);
  EXPECT_EQ(subscriber->IsConnected(), 0);
  // Once disconnected, the instance hears nothing from the detail.
  create();
  EXPECT_EQ(listener.modified, 1);
  EXPECT_EQ(subscriber->DoConnection(), S_OK);
  // Reconnecting restores the relay, and the count reaches 2.
  create();
  EXPECT_EQ(listener.modified, 2);

  // A detail that places none has nothing to listen to.
  QELIDrwSubscriber_var definition(detail);
  // Asking the detail itself to connect fails and leaves it unconnected.
  EXPECT_EQ(definition->DoConnection(), E_FAIL);
  EXPECT_EQ(definition->IsConnected(), 0);
}

}  // namespace
