// The view feature: types and name prefixes, naming, update and isolation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QELApplication.h"
#include "QELCallbackManager.h"
#include "QELCatalog.h"
#include "QELDlgNotify.h"
#include "QELDocument.h"
#include "QELDrwFeatureExt.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwServices.h"
#include "QELDrwTestMaterialPart.h"
#include "QELDrwViewStates.h"
#include "QELEnv.h"
#include "QELError.h"
#include "QELEventSubscriber.h"
#include "QELException.h"
#include "QELIAlias.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawing.h"
#include "QELIDrwAnnotation.h"
#include "QELIDrwElement.h"
#include "QELIDrwFactory.h"
#include "QELIDrwLock.h"
#include "QELIDrwResult.h"
#include "QELIDrwText.h"
#include "QELIGenerSpec.h"
#include "QELIIsolate.h"
#include "QELISection.h"
#include "QELISketch.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELIViewName.h"
#include "QELIWskParm.h"
#include "QELIWskRelation.h"
#include "QELMathDirection.h"
#include "QELMfErrUpdate.h"
#include "QELMsgCatalog.h"
#include "QELNotification.h"
#include "QELPartFeatureDocument.h"
#include "QELSettingRepository.h"
#include "QELSpecObject.h"
#include "QELView.h"
#include "QELViewName.h"
#include "TIE_QELIDrwElement.h"
#include "TIE_QELIDrwResult.h"
#include "TIE_QELIIsolate.h"
#include "TIE_QELISpecObject.h"

namespace {

// Short name for getting the feature behind an interface, used by the helpers below.
QELSpecObject* F(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

// Gives the integer at index 0, or otherwise when the attribute is missing or has no value. The
// test text passes 0, so an unset flag reads as off.
int IntAttr(QELBaseUnknown* feature, const char* name, int otherwise = -1) {
  QELISpecAttrKey_var key(F(feature)->GetAttrKey(name), QELAdopt);
  return key && F(feature)->HasValue(key, 0) ? F(feature)->GetInteger(key, 0) : otherwise;
}
void SetIntAttr(QELBaseUnknown* feature, const char* name, int value) {
  QELISpecAttrKey_var key(F(feature)->GetAttrKey(name), QELAdopt);
  F(feature)->SetInteger(key, value, 0);
}

// What the generated-view stand-in does when it is updated, and what it saw.
struct HlrBehaviour {
  // Succeed lets Update reach the base update. UpdateError throws a QELMfErrUpdate and
  // PlatformError a QELError before it.
  enum Mode { Succeed, UpdateError, PlatformError } mode = Succeed;
  int updates = 0;
  // Stays -1 unless an update runs while view is set. It then holds the view's "DocStamp" as
  // generation saw it.
  int stampSeen = -1;
  QELBaseUnknown* view = nullptr;
};
HlrBehaviour& Hlr() {
  static HlrBehaviour behaviour;
  return behaviour;
}

// Isolation calls, in order, by element name.
std::vector<std::string>& Isolated() {
  static std::vector<std::string> calls;
  return calls;
}

}  // namespace

// The generated-view feature as view generation will offer it: its update computes the
// view's result, here as the test asks.
class DrwViewTestHlr : public QELDrwFeatureExt {
  QEL_DECLARE_CLASS
 public:
  HRESULT Remove(QELISpecObject* child) override { return RemoveComponent(child); }
  // The count and the stamp are recorded before any throw, so a failing update is still counted. A
  // throwing mode never reaches QELDrwFeatureExt::Update.
  void Update() override {
    HlrBehaviour& b = Hlr();
    ++b.updates;
    if (b.view) b.stampSeen = IntAttr(b.view, "DocStamp", -1);
    if (b.mode == HlrBehaviour::UpdateError)
      (new QELMfErrUpdate(1))->Throw(__FILE__, __LINE__, nullptr);
    if (b.mode == HlrBehaviour::PlatformError)
      (new QELError(2))->Throw(__FILE__, __LINE__, nullptr);
    QELDrwFeatureExt::Update();
  }
  QELBaseUnknown_var Build() { return {}; }
  QELBaseUnknown_var GetResult() { return QELBaseUnknown_var(this); }
  bool HasGeneratedGeometry() { return false; }
  void SetBuildFlag() {}
};

// A text that isolates itself (recording it), or, when its "Refuse" is set, refuses
// to; it points at other elements when its "Points" is set.
class DrwViewTestText : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // The name is recorded before the refusal is decided, so refusing texts also appear in the
  // order.
  HRESULT Isolate() {
    Isolated().push_back(F(GetImpl())->GetName().ConvertToChar());
    return IntAttr(GetImpl(), "Refuse", 0) ? E_FAIL : S_OK;
  }
  void AdjustForPaste(QELISpecObject_var&) {}
  HRESULT GetPointedElements(QELListValQELBaseUnknown_var& first, QELListValQELBaseUnknown_var&) {
    // With "Points" set the text lists itself as a pointed element. The isolation test tells
    // pointing texts from the others by this.
    if (IntAttr(GetImpl(), "Points", 0)) first.Append(QELBaseUnknown_var(GetImpl()));
    return S_OK;
  }
  HRESULT SetPointedElements(QELListValQELBaseUnknown_var&, QELListValQELBaseUnknown_var&) {
    return E_NOTIMPL;
  }
};

QEL_IMPLEMENT_CLASS(DrwViewTestHlr, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwViewTestHlr")
QEL_IMPLEMENT_CLASS(DrwViewTestText, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwViewTestText")
QEL_TIE(QELISpecObject, DrwViewTestHlr, 5);
QEL_TIE(QELIDrwResult, DrwViewTestHlr, 5);
QEL_TIE(QELIIsolate, DrwViewTestText, 5);
QEL_TIE(QELIDrwElement, DrwViewTestText, 5);

namespace {

using K = QELAttrKind;

// "HlrViewFeat" belongs to view generation's catalog, which is not built: the test's
// start-up of that name is served by the test's stand-in through its super type, so
// that the tests choose what its update does. The isolating text records the order in
// which a view isolates its elements, which no shipped element tells.
void DefineViewTestCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("DrwViewTestHlr");
  catalog.AddStartUp("HlrViewFeat", "DrwViewTestHlr");
  // Both integers are read through IntAttr, so a text whose flags were never set counts as neither
  // refusing nor pointing.
  catalog.AddStartUp("DrwViewTestText")
      .AddAttribute("Refuse", K::Integer)
      .AddAttribute("Points", K::Integer);
}
// Registration happens during static initialisation, so the catalog name is known before any SetUp
// loads it.
const bool registered =
    (QELCatalogRegistry::Register("DrwViewTestCatalog.feat", &DefineViewTestCatalog), true);

// The view's texts as the user reads them: each one's string and place in the view.
struct ShownText {
  std::string text;
  double x = 0.0, y = 0.0;
};
// A feature that answers neither the text nor the annotation interface is still listed, with an
// empty string at (0, 0).
std::vector<ShownText> Texts(const QELIView_var& view) {
  std::vector<ShownText> texts;
  for (const QELISpecObject_var& feature : view->GetTextList()) {
    ShownText shown;
    QELUnicodeString string;
    if (QELIDrwText_var text = QELIDrwText_var(feature)) text->GetString(string, 0, 0);
    shown.text = string.ToUTF8();
    if (QELIDrwAnnotation_var placed = QELIDrwAnnotation_var(feature))
      placed->GetPosition(shown.x, shown.y);
    texts.push_back(shown);
  }
  return texts;
}

class DrwViewTestListener : public QELEventSubscriber {
 public:
  // Only QELCreate notifications are kept; others are ignored.
  void OnCreate(QELBaseUnknown*, QELNotification* notification, void*, QELCallback) {
    if (auto* create = dynamic_cast<QELCreate*>(notification))
      created.push_back(create->GetObject());
  }
  std::vector<QELBaseUnknown_var> created;
};

// A "QELDrawing" document without any drawing root: its views are made by its drawing
// factory and named by it, but no drawing gives them a free letter nor takes their texts.
class BareDrawingDocument {
 public:
  // The factory is found through the "QELDrwCont" container. If it is not there, _factory stays
  // null and View returns an empty _var.
  BareDrawingDocument() {
    _document = QELDocument::Create("QELDrawing");
    QELICompoundContainer_var compound(_document->GetCompoundContainer());
    QELBaseUnknown_var found(compound->FindContainer(QELUnicodeString("QELDrwCont")), QELAdopt);
    _factory = QELIDrwFactory_var(found);
  }
  // The factory reference is dropped before the document is closed and released.
  ~BareDrawingDocument() {
    _factory = QELIDrwFactory_var();
    _document->Close();
    _document->Release();
  }
  QELIView_var View() {
    void* made = nullptr;
    if (!_factory || FAILED(_factory->CreateView(IID_QELIView, &made))) return {};
    return QELIView_var(static_cast<QELIView*>(made), QELAdopt);
  }

 private:
  QELDocument* _document = nullptr;
  QELIDrwFactory_var _factory;
};

// The sample drawing; its views are made by its factory.
class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _container = _sample.Container();
    ASSERT_TRUE(_container && _sample.Drawing());
    QELICatalogManager_var manager(_container);
    void* catalog = nullptr;
    // Only the loading matters: the catalog pointer handed back is released at once.
    ASSERT_EQ(manager->LoadCatalog("DrwViewTestCatalog.feat", "QELIContainer", &catalog), S_OK);
    static_cast<QELIContainer*>(catalog)->Release();
    Hlr() = HlrBehaviour();
    Isolated().clear();
    QELDlgNotify::ClearJournal();
    // Clears the drafting options so each test starts from absent settings.
    QELSettingRepository::GetRepository("DraftingOptions")->Clear();
  }
  void TearDown() override {
    QELSettingRepository::GetRepository("DraftingOptions")->Clear();
    // Runs even if a test failed before unsetting the switch itself.
    unsetenv("ForceDrawingUpdate");
    Hlr() = HlrBehaviour();
    QELApplication::MainApplication()->FlushDelayedDestructions();
    _container = QELIContainer_var();
  }

  // A feature of the container's catalogs, the test catalog's included (the session
  // searches the draft catalog only).
  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    // Unlike ViewNamesTest::Make, this passes the type as the third argument as well.
    if (FAILED(QELFindStartUp("QELISpecObject", type, type, _container, &found)) || !found)
      return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  }
  // A view made by the factory, with its name feature and formula, on no sheet.
  QELIView_var NamedView() {
    void* made = nullptr;
    EXPECT_EQ(_sample.Factory()->CreateView(IID_QELIView, &made), S_OK);
    QELIView_var view(static_cast<QELIView*>(made), QELAdopt);
    EXPECT_TRUE(view && view->GetViewName());
    return view;
  }
  static QELUnicodeString PartText(const QELIView_var& view, const char* part) {
    QELIWskParm_var parameter(view->GetViewName()->GetParameter(part));
    return parameter ? parameter->Show() : QELUnicodeString("<none>");
  }
  static QELUnicodeString NameText(const QELIView_var& view) {
    QELIWskParm_var name(view->GetNameParameter());
    return name ? name->Show() : QELUnicodeString("<none>");
  }
  // A factory view linked to a 3D document, so that it is no pure sketch.
  QELIView_var GenerativeView(QELIView_var view = {}) {
    // With no view given, a new named view is made. Either way it is linked to the container as
    // its document.
    if (!view) view = NamedView();
    EXPECT_EQ(view->SetDoc(QELILinkableObject_var(_container)), S_OK);
    return view;
  }
  static QELUnicodeString Message(const char* key) {
    return QELMsgCatalog::BuildMessage("QELView", key);
  }

  QELDrwSampleDrawing _sample;
  QELIContainer_var _container;
};

// The types that keep an ident hold "X" after it is set, and the projection types clear it. Type 7
// also clears the suffix, as the check below shows.
TEST_F(ViewTest, TypesGivePrefixesAndIdents) {
  // The drawing's sheet holds only its main and background views, which have no ident:
  // the next free letter is "A".
  struct Row {
    int type;
    QELUnicodeString prefix;
    const char* ident;  // after an ident "X" was set
  } rows[] = {
      {0, "Background View", "X"},
      {1, Message("FrontView"), ""},
      {2, Message("LeftView"), ""},
      {3, Message("RightView"), ""},
      {4, Message("TopView"), ""},
      {5, Message("BottomView"), ""},
      {6, Message("RearView"), ""},
      {7, Message("AuxiliaryView"), "X"},
      {8, Message("IsomView"), ""},
      {9, Message("SectionView"), "X"},
      {10, Message("SectionCutView"), "X"},
      {11, Message("DetailView"), "X"},
      {12, Message("View"), "X"},
      {13, "Main View", "X"},
      {14, "Pure Sketch", "X"},
      {99, Message("View"), "X"},
  };
  for (const Row& row : rows) {
    QELIView_var view = NamedView();
    QELIWskParm_var(view->GetViewName()->GetParameter("Ident"))->Valuate(QELUnicodeString("X"));
    QELIWskParm_var(view->GetViewName()->GetParameter("Suffix"))->Valuate(QELUnicodeString("s"));
    // SetViewType takes an int reference, so the row's type is copied into a local first.
    int type = row.type;
    ASSERT_EQ(view->SetViewType(type), S_OK) << row.type;
    EXPECT_EQ(view->GetViewType(), row.type) << "stored types are answered as they are";
    EXPECT_EQ(PartText(view, "Prefix"), row.prefix) << row.type;
    EXPECT_EQ(PartText(view, "Ident"), QELUnicodeString(row.ident)) << row.type;
    EXPECT_EQ(PartText(view, "Suffix"), QELUnicodeString(row.type == 7 ? "" : "s")) << row.type;
  }
  // An empty ident takes the drawing's next free letter.
  QELIView_var detail = NamedView();
  int eleven = 11;
  detail->SetViewType(eleven);
  EXPECT_EQ(PartText(detail, "Ident"), QELUnicodeString("A"));
}

TEST_F(ViewTest, WithoutDrawingTheFreeLetterIsTheTypesOwn) {
  BareDrawingDocument bare;
  // Without a drawing the letter comes from the type: 7 gives A, 9 gives S, 10 gives C and 11
  // gives D.
  for (auto [type, letter] : {std::pair{7, "A"}, {9, "S"}, {10, "C"}, {11, "D"}}) {
    QELIView_var view = bare.View();
    ASSERT_TRUE(view && view->GetViewName()) << type;
    int t = type;
    view->SetViewType(t);
    EXPECT_EQ(PartText(view, "Ident"), QELUnicodeString(letter)) << type;
  }
}

TEST_F(ViewTest, GenerativeOperatorsOverrideTheStoredType) {
  QELIView_var view = GenerativeView(), callout = NamedView();
  EXPECT_EQ(view->IsPureSketch(), 0);
  // With "Type" unset, the operators added next do not change the answer.
  F(view)->UnsetValue(QELISpecAttrKey_var(F(view)->GetAttrKey("Type"), QELAdopt), 0);
  QELIGenerSpec_var definition(view);
  ASSERT_TRUE(definition);
  // Without a profile the operators are added but not placed.
  definition->AddProjection(QELISketch_var(), QELMathDirection(), callout);
  definition->AddSection(QELISketch_var(), 0, 0, QELMathDirection(), callout);
  ASSERT_TRUE(definition->GetProjectionOperator() && definition->GetSectionOperator());
  EXPECT_EQ(view->GetViewType(), 12) << "an unset type stays 12 whatever the operators";
  // Once "Type" is set, the operators take precedence: detail over section, section over
  // projection, and a section of type 1 counts as a section cut. A stored 14 is kept.
  SetIntAttr(view, "Type", 1);
  EXPECT_EQ(view->GetViewType(), 9) << "a section beats a projection";
  ASSERT_EQ(QELISection_var(definition->GetSectionOperator())->SetType(1), S_OK);
  EXPECT_EQ(view->GetViewType(), 10) << "a section of type 1 is a section cut";
  ASSERT_EQ(definition->AddDetail(QELISketch_var(), callout, 0), S_OK);
  EXPECT_EQ(view->GetViewType(), 11) << "a detail beats a section";
  SetIntAttr(view, "Type", 14);
  EXPECT_EQ(view->GetViewType(), 14) << "a pure sketch keeps its type";
}

TEST_F(ViewTest, NameFormulaJoinsThePartsAndSectionsRepeatTheIdent) {
  QELIView_var view = NamedView();
  int front = 1;
  view->SetViewType(front);
  QELIWskParm_var(view->GetViewName()->GetParameter("Suffix"))->Valuate(QELUnicodeString(" (1:2)"));
  // Front view, empty ident and suffix " (1:2)" give the front message followed by " (1:2)".
  EXPECT_EQ(NameText(view), Message("FrontView") + QELUnicodeString(" (1:2)"));

  int section = 9;
  ASSERT_EQ(view->SetViewType(section), S_OK);
  QELIWskRelation_var formula(view->GetViewName()->GetParameter("Formula"));
  ASSERT_TRUE(formula);
  // A section view gets the formula that repeats the ident, so ident "B" reads "B-B".
  EXPECT_EQ(formula->Show(), QELUnicodeString("a1+a2+\"-\"+a2+a3"));
  EXPECT_EQ(formula->UserAccess(), 2);
  QELIWskParm_var(view->GetViewName()->GetParameter("Ident"))->Valuate(QELUnicodeString("B"));
  EXPECT_EQ(NameText(view), Message("SectionView") + QELUnicodeString("B-B (1:2)"));
}

TEST_F(ViewTest, AliasReplacesTheNamePartsOrTheNameParameter) {
  QELIView_var named = NamedView();
  // An alias on a named view empties the prefix and suffix and puts the whole alias in the ident,
  // so the name formula gives the alias.
  ASSERT_EQ(QELIAlias_var(named)->SetAlias(QELUnicodeString("My view")), S_OK);
  EXPECT_EQ(PartText(named, "Prefix"), QELUnicodeString(""));
  EXPECT_EQ(PartText(named, "Suffix"), QELUnicodeString(""));
  EXPECT_EQ(PartText(named, "Ident"), QELUnicodeString("My view"));
  EXPECT_EQ(QELIAlias_var(named)->GetAlias(), QELUnicodeString("My view"));

  // The draft catalog's view as it is, with no name feature.
  QELIView_var bare(Make("View"));
  // A view without a name feature answers its feature name as alias, and SetAlias writes its name
  // parameter.
  EXPECT_EQ(QELIAlias_var(bare)->GetAlias(), QELISpecObject_var(bare)->GetName());
  ASSERT_EQ(QELIAlias_var(bare)->SetAlias(QELUnicodeString("Sketch 1")), S_OK);
  EXPECT_EQ(NameText(bare), QELUnicodeString("Sketch 1"));
  ASSERT_EQ(QELIAlias_var(bare)->SetAlias(QELUnicodeString("Sketch 2")), S_OK);
  EXPECT_EQ(QELIAlias_var(bare)->GetAlias(), QELUnicodeString("Sketch 2"));
}

TEST_F(ViewTest, InitViewNameModes) {
  QELIView_var view = _sample.AddView(1, 100, 100);
  ASSERT_TRUE(view);
  int front = 1;
  view->SetViewType(front);
  // Each InitViewName call below appends one text, so the newest is last.
  EXPECT_TRUE(Texts(view).empty()) << "mode 0 makes no text";

  QELSettingRepository* options = QELSettingRepository::GetRepository("DraftingOptions");
  options->WriteSetting("ViewName", 0);
  options->WriteSetting("ViewScale", 0);
  ASSERT_EQ(view->InitViewName(1), S_OK);
  ASSERT_EQ(Texts(view).size(), 1u) << "mode 1 with both settings off still makes an empty text";
  EXPECT_EQ(Texts(view)[0].text, "");

  // The name first, the scale prefix on the next line, then the scale as a ratio.
  const std::string both =
      Message("FrontView").ToUTF8() + "\n" + Message("Prefix").ToUTF8() + "  1:1";
  ASSERT_EQ(view->InitViewName(2), S_OK);
  ASSERT_EQ(Texts(view).size(), 2u);
  EXPECT_EQ(Texts(view)[1].text, both) << "mode 2 shows both";

  // Absent settings count as on, so mode 1 then shows the name and the prefixed scale.
  options->Clear();  // absent settings count as on
  ASSERT_EQ(view->InitViewName(1), S_OK);
  EXPECT_EQ(Texts(view).back().text, both);
  options->WriteSetting("ViewScale", 0);
  ASSERT_EQ(view->InitViewName(1), S_OK);
  EXPECT_EQ(Texts(view).back().text, Message("FrontView").ToUTF8()) << "the name alone";
  options->WriteSetting("ViewScale", 1);
  options->WriteSetting("ViewName", 0);
  ASSERT_EQ(view->InitViewName(1), S_OK);
  EXPECT_EQ(Texts(view).back().text, "  1:1") << "the scale alone, without prefix";

  // Types 0, 12 and 13 get no text.
  int main = 13;
  view->SetViewType(main);
  const size_t before = Texts(view).size();
  EXPECT_EQ(view->InitViewName(2), S_OK);
  EXPECT_EQ(Texts(view).size(), before);
}

TEST_F(ViewTest, JISNameTextRunsTheNameIntoTheScale) {
  // At scale 0.5 the JIS standard puts the scale in parentheses on the same line as the name, with
  // no newline and no prefix.
  QELIView_var view = _sample.AddView(1, 100, 100, 0.5);
  ASSERT_TRUE(view);
  DRW_SET_STANDARD(QELBaseUnknown_var(view), QELUnicodeString("JIS"));
  ASSERT_EQ(view->InitViewName(2), S_OK);
  ASSERT_EQ(Texts(view).size(), 1u);
  EXPECT_EQ(Texts(view)[0].text, Message("FrontView").ToUTF8() + "  (1:2)");
}

TEST_F(ViewTest, NameTextSitsUnderTheGeneratedGeometryAndRefusesAZeroScale) {
  QELIView_var view = GenerativeView(_sample.AddView(1, 100, 100, 2.0));
  ASSERT_TRUE(view);
  // MakeUpOf gives a reference that is released once the base interface has been queried. That
  // base reference is adopted by makeUpFeature.
  QELIDftViewMakeUp* makeUp = _sample.MakeUpOf(view);
  ASSERT_NE(makeUp, nullptr);
  void* base = nullptr;
  ASSERT_EQ(makeUp->QueryInterface(IID_QELBaseUnknown, &base), S_OK);
  makeUp->Release();
  QELBaseUnknown_var makeUpFeature(static_cast<QELBaseUnknown*>(base), QELAdopt);
  QELISpecAttrKey_var scaleKey(F(makeUpFeature)->GetAttrKey("Scale"), QELAdopt);
  QELIWskParm_var scale(
      QELBaseUnknown_var(F(makeUpFeature)->GetExternalObject(scaleKey, 0), QELAdopt));
  ASSERT_TRUE(scale);
  ASSERT_EQ(scale->AsReal(), 2.0);

  ASSERT_EQ(view->InitViewName(2), S_OK);
  ASSERT_EQ(Texts(view).size(), 1u);
  // A scale of 2.0 is shown as "  2:1".
  EXPECT_NE(Texts(view)[0].text.find("  2:1"), std::string::npos) << Texts(view)[0].text;
  EXPECT_EQ(Texts(view)[0].x, 0.0) << "no generated geometry: at the origin";
  EXPECT_EQ(Texts(view)[0].y, 0.0);

  // With a zero scale, InitViewName returns E_INVALIDARG and adds no text, though it has already
  // written the name parts.
  scale->Valuate(0.0);
  EXPECT_EQ(view->InitViewName(2), E_INVALIDARG);
  EXPECT_EQ(Texts(view).size(), 1u) << "no text for a zero scale";
  EXPECT_EQ(PartText(view, "Prefix"), Message("FrontView")) << "the name parts are still written";
}

TEST_F(ViewTest, InitViewNameWithoutDrawingMakesNoText) {
  BareDrawingDocument bare;
  QELIView_var view = bare.View();
  ASSERT_TRUE(view);
  int front = 1;
  view->SetViewType(front);
  // Without a drawing, InitViewName succeeds but places no text.
  EXPECT_EQ(view->InitViewName(2), S_OK);
  EXPECT_TRUE(Texts(view).empty());
}

TEST_F(ViewTest, FirstUpdateCreatesTheGeneratedViewFeatureAndUpdatesIt) {
  QELIView_var view = GenerativeView();
  Hlr().view = view;
  QELIView_var viewRef(view);
  // The listener is made with new and released only after its callback on the view's
  // implementation is removed.
  DrwViewTestListener* listener = new DrwViewTestListener;
  QELCallback callback = QELCallbackManager::AddCallback(
      listener, view->GetImpl(), "QELCreate",
      static_cast<QELCallbackMethod>(&DrwViewTestListener::OnCreate), nullptr);
  ASSERT_NE(callback, 0);
  // The first update makes the "HlrViewattr" feature through the test catalog's "HlrViewFeat"
  // start-up, then updates it once.
  ASSERT_EQ(view->Update(QELBaseUnknown_var()), 0);
  QELISpecAttrKey_var key(F(view)->GetAttrKey("HlrViewattr"), QELAdopt);
  QELISpecObject_var generated(F(view)->GetSpecObject(key, 0), QELAdopt);
  ASSERT_TRUE(generated);
  EXPECT_EQ(generated->GetType(), QELUnicodeString("HlrViewFeat"));
  EXPECT_EQ(Hlr().updates, 1);
  bool told = false;
  for (auto& created : listener->created) told = told || created->IsEqual(generated);
  EXPECT_TRUE(told) << "the creation is told through the view's events";
  EXPECT_EQ(QELISpecObject_var(view)->IsUpToDate(), 1) << "the view's own sketch is updated too";

  ASSERT_EQ(view->Update(QELBaseUnknown_var()), 0);
  QELISpecObject_var again(F(view)->GetSpecObject(key, 0), QELAdopt);
  EXPECT_TRUE(again->IsEqual(generated)) << "the second update reuses it";
  EXPECT_EQ(Hlr().updates, 2);
  QELCallbackManager::RemoveCallback(callback);
  listener->Release();
}

TEST_F(ViewTest, UpdateErrorsOfGenerationAndTheForceSwitch) {
  QELIView_var view = GenerativeView();
  Hlr().view = view;
  view->SetDocStamp(42);
  setenv("ForceDrawingUpdate", "1", 1);
  EXPECT_EQ(view->Update(QELBaseUnknown_var()), 0);
  EXPECT_EQ(Hlr().stampSeen, 0) << "the stamp is cleared before generation";
  unsetenv("ForceDrawingUpdate");

  // The view is set out of date first, so a base update would show by setting it back up to date.
  QELISpecObject_var(view)->SetUpToDate(0);
  Hlr().mode = HlrBehaviour::UpdateError;
  // A generation update error is returned as 1 and not thrown.
  EXPECT_EQ(view->Update(QELBaseUnknown_var()), 1);
  EXPECT_EQ(QELISpecObject_var(view)->IsUpToDate(), 0)
      << "no base update after a failed generation";

  Hlr().mode = HlrBehaviour::PlatformError;
  // A platform error thrown by generation passes through Update as a QELException.
  EXPECT_THROW(view->Update(QELBaseUnknown_var()), QELException);
}

TEST_F(ViewTest, LockedViewIsNeverUpdated) {
  QELIView_var view = GenerativeView();
  ASSERT_EQ(QELIDrwLock_var(view)->SetLock(1, ""), S_OK);
  // A locked view returns 0 without generating, and shows exactly one dialog with the lock
  // message.
  EXPECT_EQ(view->Update(QELBaseUnknown_var()), 0);
  EXPECT_EQ(Hlr().updates, 0);
  QELISpecAttrKey_var key(F(view)->GetAttrKey("HlrViewattr"), QELAdopt);
  EXPECT_FALSE(F(view)->HasValue(key, 0)) << "no generated-view feature is made";
  ASSERT_EQ(QELDlgNotify::GetJournal().size(), 1u);
  const QELDlgNotify::Record& shown = QELDlgNotify::GetJournal()[0];
  EXPECT_EQ(shown.style, 0x8000000u | 0x100000u) << "the lock message of kind 2";
  EXPECT_EQ(shown.text, QELMsgCatalog::BuildMessage("QELDrwNotifyProblem", "ViewIsLockedText2"));
}

TEST_F(ViewTest, PureSketchViewUpdatesOnlyItsSketch) {
  QELIView_var view = NamedView();
  EXPECT_EQ(view->IsPureSketch(), 1);
  // A pure sketch has no document link, so its update updates the sketch and never calls
  // generation.
  EXPECT_EQ(view->Update(QELBaseUnknown_var()), 0);
  EXPECT_EQ(Hlr().updates, 0);
  EXPECT_EQ(QELISpecObject_var(view)->IsUpToDate(), 1);
}

TEST_F(ViewTest, IsolateWalksEveryElementBeforeDroppingTheResult) {
  QELIView_var pure = NamedView();
  EXPECT_EQ(QELIIsolate_var(pure)->Isolate(), E_FAIL) << "a pure sketch has nothing to cut loose";

  QELIView_var view = GenerativeView();
  ASSERT_TRUE(view->GetDressUp());
  // Makes a named test text with its Refuse and Points flags and adds it to the view.
  auto text = [&](const char* name, int refuse, int points) {
    QELISpecObject_var t = Make("DrwViewTestText");
    t->SetName(QELUnicodeString(name));
    SetIntAttr(t, "Refuse", refuse);
    SetIntAttr(t, "Points", points);
    view->AddText(t);
    return t;
  };
  // "first" and "second" isolate themselves. "pointing" refuses and points, so it is removed.
  // "alone" refuses but points at nothing, so it stays.
  text("first", 0, 1);
  text("second", 0, 1);
  text("pointing", 1, 1);
  text("alone", 1, 0);
  ASSERT_EQ(view->Update(QELBaseUnknown_var()), 0);

  ASSERT_EQ(QELIIsolate_var(view)->Isolate(), S_OK);
  EXPECT_EQ(Isolated(), (std::vector<std::string>{"first", "second", "pointing", "alone"}))
      << "the walk goes on after an element that isolated itself";
  QELListVal<QELISpecObject_var> left = view->GetTextList();
  ASSERT_EQ(left.Size(), 3) << "the pointing element that could not isolate itself is removed";
  // The list is indexed from 1, so first, second and alone remain and alone is third.
  EXPECT_EQ(left[3]->GetName(), QELUnicodeString("alone"));
  // After isolation the generated feature and the document link are gone, leaving a pure sketch.
  QELISpecAttrKey_var key(F(view)->GetAttrKey("HlrViewattr"), QELAdopt);
  EXPECT_FALSE(F(view)->HasValue(key, 0));
  EXPECT_FALSE(view->GetDoc());
  EXPECT_EQ(view->IsPureSketch(), 1);
}

TEST_F(ViewTest, DressUpListsAndCurrentView) {
  // The draft catalog's view as it is, with no dress-up.
  QELIView_var view(Make("View"));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetTextList().Size(), 0) << "no dress-up: an empty list";
  EXPECT_EQ(view->AddText(Make("DrwText")), S_OK);
  EXPECT_EQ(view->IsCurrent(), 1) << "a view on no sheet counts as current";
  EXPECT_EQ(view->SetComment(QELUnicodeString("note")), S_OK);
  EXPECT_EQ(view->GetComment(), QELUnicodeString("note"));
  EXPECT_EQ(view->SetDoc(QELILinkableObject_var()), E_INVALIDARG);
  EXPECT_EQ(view->GetViewType(), 12);
}

// The view keeps the update stamp of the part it is linked to, so that a change of the
// part makes it out of date until it is generated again.
TEST_F(ViewTest, TheLinkRecordsThePartsStampWhichItsChangeOutdates) {
  // The part's document is closed only after the inner scope has released the view linked to it.
  QELDocument* document = QELDrwTestStepPart();
  ASSERT_TRUE(document);
  QELISpecObject_var part = QELPartFeatureDocument::GetPart(document);
  {
    QELIView_var view = NamedView();
    ASSERT_EQ(view->SetDoc(QELILinkableObject_var(part)), S_OK);
    // Linking records the part's current stamp, which is not 0.
    EXPECT_NE(part->GetStamp(), 0);
    EXPECT_EQ(view->GetDocStamp(), part->GetStamp());
    EXPECT_EQ(IsViewUpToDate(view), 1);

    QELSpecObject* changed = QELSpecObject::FromObject(part);
    // Adding and setting an attribute on the part changes its stamp, so the view reads as out of
    // date.
    QELISpecAttrKey_var note(changed->AddAttribute("Note", QELAttrKind::Integer, QELAttrKind::None),
                             QELAdopt);
    changed->SetInteger(note, 1, 0);
    ASSERT_NE(view->GetDocStamp(), part->GetStamp());
    EXPECT_EQ(IsViewUpToDate(view), 0);
    // Linking the same document again records the new stamp, and the view is up to date again.
    ASSERT_EQ(view->SetDoc(view->GetDoc()), S_OK) << "linking again records the new stamp";
    EXPECT_EQ(view->GetDocStamp(), part->GetStamp());
    EXPECT_EQ(IsViewUpToDate(view), 1);
  }
  document->Close();
  document->Release();
}

}  // namespace
