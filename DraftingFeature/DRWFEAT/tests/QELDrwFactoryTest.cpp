// The drawing factory: formats of a new drawing, sheets with their two views, views
// with their names and defaults, make-ups, relations, callouts, and what a failed
// creation leaves behind.
#include <gtest/gtest.h>

#include "QELI2DDetail.h"

#include "QELDrwSampleDrawing.h"

#include <string>
#include <utility>
#include <vector>

#include "QELCallbackManager.h"
#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwServices.h"
#include "QELEventSubscriber.h"
#include "QELFormula.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwControlRelation.h"
#include "QELIDrwFactory.h"
#include "QELIDrwLock.h"
#include "QELIDrwRelation.h"
#include "QELIFactoryOfContainers.h"
#include "QELIFormatable.h"
#include "QELIGenerSpec.h"
#include "QELILineicGraphicProperties.h"
#include "QELISheet.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELIViewName.h"
#include "QELIWskParm.h"
#include "QELIWskParmFactory.h"
#include "QELIWskRelation.h"
#include "QELNotification.h"
#include "QELPrinterManager.h"
#include "QELSettingRepository.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELIDrwControlRelation.h"
#include "TIE_QELIDrwRelation.h"

// Stand-ins for the relations of the associativity subsystem: formulas that answer
// the drafting relation interfaces, so that what the factory adds can be read back.
class FactTestRelation : public QELFormula {
  QEL_DECLARE_CLASS
 public:
  FactTestRelation() : QELFormula("FactTestRelation", "") {}
  // A formula has one output; the position relation has two.
  void Add(const QELIWskParm_var& parameter, int role) { (role == 2 ? _out : _in).Append(parameter); }
  QELListValQELBaseUnknown_var InParameters() { return _in; }
  QELListValQELBaseUnknown_var OutParameters() { return _out; }
  // Each slot does nothing and reports success.
  HRESULT Slot00() { return S_OK; }
  HRESULT Slot01() { return S_OK; }
  HRESULT Slot02() { return S_OK; }
  HRESULT Slot03() { return S_OK; }
  HRESULT Slot04() { return S_OK; }
  HRESULT Slot05() { return S_OK; }
  HRESULT Slot06() { return S_OK; }
  HRESULT Slot07() { return S_OK; }
  HRESULT Slot08() { return S_OK; }

 private:
  QELListValQELBaseUnknown_var _in, _out;
};
// Answers the drafting control relation interface with a single slot that reports success.
class FactTestControlRelation : public QELFormula {
  QEL_DECLARE_CLASS
 public:
  FactTestControlRelation() : QELFormula("FactTestControl", "") {}
  HRESULT Slot00() { return S_OK; }
};

QEL_IMPLEMENT_CLASS(FactTestRelation, QELFormula, DataExtension, "DraftingFeatureTests", "DrwRelation")
QEL_TIE(QELIDrwRelation, FactTestRelation, 6);
QEL_IMPLEMENT_CLASS(FactTestControlRelation, QELFormula, DataExtension, "DraftingFeatureTests", "DrwControlRelation")
QEL_TIE(QELIDrwControlRelation, FactTestControlRelation, 6);

namespace {

QELSpecObject* F(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

// GetAttrKey hands out a reference, and QELAdopt takes it over so the handle releases it exactly
// once.
QELISpecAttrKey_var Key(QELBaseUnknown* feature, const char* name) {
  return QELISpecAttrKey_var(F(feature)->GetAttrKey(name), QELAdopt);
}
// Returns -1 both when the attribute is unknown and when it has no value. Tests rely on this to
// check that an attribute was never set.
int IntAttr(QELBaseUnknown* feature, const char* name) {
  QELISpecAttrKey_var key = Key(feature, name);
  return key && F(feature)->HasValue(key, 0) ? F(feature)->GetInteger(key, 0) : -1;
}
// Gives an empty handle when the attribute or the value at that position is missing, so callers
// can test the result. List attributes are read from position 1.
QELISpecObject_var FeatureAt(QELBaseUnknown* feature, const char* name, int position = 0) {
  QELISpecAttrKey_var key = Key(feature, name);
  if (!key || !F(feature)->HasValue(key, position)) return {};
  return QELISpecObject_var(F(feature)->GetSpecObject(key, position), QELAdopt);
}
// Reads the external object at position 0 and returns it as a parameter handle, which is empty if
// the object is not a parameter.
QELIWskParm_var ParmAt(QELBaseUnknown* feature, const char* name) {
  QELISpecAttrKey_var key = Key(feature, name);
  if (!key || !F(feature)->HasValue(key, 0)) return {};
  return QELIWskParm_var(QELBaseUnknown_var(F(feature)->GetExternalObject(key, 0), QELAdopt));
}
// Walks the 1-based list, putting "?" for any entry that is not a parameter, so a wrong entry
// still shows up in the comparison.
std::vector<std::string> Names(const QELListValQELBaseUnknown_var& parameters) {
  std::vector<std::string> names;
  for (int i = 1; i <= parameters.Size(); ++i) {
    QELIWskParm_var parameter(parameters[i]);
    names.push_back(parameter ? parameter->Name().ConvertToChar() : "?");
  }
  return names;
}

// Gives every new make-up a scale and an angle, as a start-up holding them would.
class FactTestValuedMakeUps : public QELEventSubscriber {
 public:
  // Ignores notifications that are not creations and objects whose type is not ViewMakeUp.
  // Otherwise it sets Scale to 2.5 and Angle to 0.5 before the factory returns the make-up.
  void OnCreate(QELBaseUnknown*, QELNotification* notification, void*, QELCallback) {
    auto* create = dynamic_cast<QELCreate*>(notification);
    QELSpecObject* made = create ? F(create->GetObject()) : nullptr;
    if (!made || made->Type() != "ViewMakeUp") return;
    QELIWskParmFactory_var parameters(made);
    QELISpecAttrKey_var scale = Key(made, "Scale"), angle = Key(made, "Angle");
    made->SetExternalObject(scale, parameters->CreateReal("Scale", 2.5), 0);
    made->SetExternalObject(angle, parameters->CreateAngle("Angle", 0.5), 0);
  }
};

class DrwFactoryTest : public ::testing::Test {
 protected:
  // Every test gets a new drawing document and the factory of its "QELDrwCont" container. An
  // ASSERT failure here stops the test before its body runs.
  void SetUp() override {
    _document = QELDocument::Create("QELDrawing");
    QELICompoundContainer_var compound(_document->GetCompoundContainer());
    _container = QELIContainer_var(QELBaseUnknown_var(compound->FindContainer("QELDrwCont"), QELAdopt));
    ASSERT_TRUE(_container);
    _factory = QELIDrwFactory_var(_container);
    ASSERT_TRUE(_factory);
    // Cleared on both sides of each test so that a setting written by one test cannot change
    // another test's defaults.
    QELSettingRepository::GetRepository("DraftingOptions")->Clear();
  }
  void TearDown() override {
    // Passing nullptr puts the platform's own form list back after FormatNames replaced it.
    QELPrinterManager::SetStandardForms(nullptr);
    QELSettingRepository::GetRepository("DraftingOptions")->Clear();
    // The handles are dropped before the document closes, so nothing still points into a closed
    // document.
    _factory = QELIDrwFactory_var();
    _container = QELIContainer_var();
    _document->Close();
    _document->Release();
  }
  // Calls whichever factory method is given through a member pointer, expects success, and adopts
  // the returned reference.
  QELISpecObject_var Make(HRESULT (QELIDrwFactory::*create)(const IID&, void**)) {
    void* out = nullptr;
    QELIDrwFactory* factory = _factory;
    EXPECT_EQ((factory->*create)(IID_QELISpecObject, &out), S_OK);
    return QELISpecObject_var(static_cast<QELISpecObject*>(out), QELAdopt);
  }
  // Installs the given forms, creates a drawing, and collects the names of its FormatList entries
  // from position 1 to the list size.
  std::vector<std::string> FormatNames(const std::vector<QELPrintForm>* forms) {
    QELPrinterManager::SetStandardForms(forms);
    QELISpecObject_var drawing = Make(&QELIDrwFactory::CreateDrawing);
    std::vector<std::string> names;
    QELISpecAttrKey_var key = Key(drawing, "FormatList");
    for (int i = 1; i <= F(drawing)->GetListSize(key); ++i)
      names.push_back(QELIFormatable_var(FeatureAt(drawing, "FormatList", i))->GetFormatName().ConvertToChar());
    return names;
  }
  // Compared before and after a failed call to prove the call left no member in the container.
  int Members() { return _container->GetMemberCount(); }

  QELDocument* _document = nullptr;
  QELIContainer_var _container;
  QELIDrwFactory_var _factory;
};

TEST_F(DrwFactoryTest, FormatListSkipsRollsAndPutsJisTwinBeforeEachIsoFormat) {
  const std::vector<QELPrintForm> forms = {{"A4 ISO", 210., 297.}, {"Roll 914", 914., 0., 1},
                                           {"Letter", 215.9, 279.4}, {"B5", 176., 250.}};
  // Tracing the list: A4 ISO gives "A4 JIS" then "A4 ISO", Roll 914 is dropped, Letter stays
  // alone, and B5 gives "B5 JIS" then "B5".
  EXPECT_EQ(FormatNames(&forms), (std::vector<std::string>{"A4 JIS", "A4 ISO", "Letter", "B5 JIS", "B5"}));
  const std::vector<QELPrintForm> rolls = {{"Roll 914", 914., 0., 1}, {"Roll 610", 610., 0., 1}};
  // A list holding only rolls gives a drawing with an empty format list.
  EXPECT_TRUE(FormatNames(&rolls).empty());

  // The platform's own list: every ISO format has its twin, sized like it, the long
  // side across.
  QELPrinterManager::SetStandardForms(nullptr);
  QELISpecObject_var drawing = Make(&QELIDrwFactory::CreateDrawing);
  QELIFormatable_var jis(FeatureAt(drawing, "FormatList", 1)), iso(FeatureAt(drawing, "FormatList", 2));
  EXPECT_STREQ(jis->GetFormatName().ConvertToChar(), "A0 JIS");
  EXPECT_STREQ(jis->GetStandard().ConvertToChar(), "JIS");
  EXPECT_STREQ(iso->GetStandard().ConvertToChar(), "ISO");
  EXPECT_DOUBLE_EQ(jis->GetWidth(), 1189.);
  EXPECT_DOUBLE_EQ(iso->GetHeight(), 841.);
  EXPECT_EQ(iso->GetOrientation(), 1);
  EXPECT_EQ(iso->GetShowFormat(), 1);
}

TEST_F(DrwFactoryTest, NewSheetHoldsMainThenBackgroundViewAtOriginScaleOne) {
  QELISpecObject_var sheet = Make(&QELIDrwFactory::CreateSheet);
  ASSERT_TRUE(sheet);
  QELISpecAttrKey_var key = Key(sheet, "ViewMU");
  // A new sheet always holds exactly two make-ups; the first one's view has Type 13 and the second
  // one's view has Type 0.
  ASSERT_EQ(F(sheet)->GetListSize(key), 2);
  const int types[] = {13, 0};
  for (int i = 1; i <= 2; ++i) {
    QELISpecObject_var makeUp = FeatureAt(sheet, "ViewMU", i);
    QELIDftViewMakeUp* itf = nullptr;
    ASSERT_EQ(makeUp->QueryInterface(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&itf)), S_OK);
    double x = -1, y = -1, scale = 0;
    itf->GetPosition(x, y);
    itf->GetScale(scale);
    // QueryInterface returned a raw reference, so it is released by hand once the values are read.
    itf->Release();
    EXPECT_EQ(x, 0.);
    EXPECT_EQ(y, 0.);
    EXPECT_EQ(scale, 1.);
    EXPECT_EQ(IntAttr(FeatureAt(makeUp, "View"), "Type"), types[i - 1]);
  }
}

TEST_F(DrwFactoryTest, NewViewOfADrawingIsNamedUntypedAndDrawnBlue) {
  QELISpecObject_var view = Make(&QELIDrwFactory::CreateView);
  QELIView_var itf(view);
  ASSERT_TRUE(itf);
  EXPECT_EQ(IntAttr(view, "Type"), 12);
  EXPECT_EQ(IntAttr(view, "DocStamp"), 0);
  EXPECT_TRUE(itf->GetDressUp());
  QELIViewName_var name = itf->GetViewName();
  ASSERT_TRUE(name);
  QELIWskRelation_var formula(name->GetParameter("Formula"));
  ASSERT_TRUE(formula);
  // The name formula joins the three parts in order, with inputs prefix, ident and suffix and the
  // single output Name.
  EXPECT_STREQ(formula->Show().ConvertToChar(), "a1+a2+a3");
  EXPECT_EQ(formula->UserAccess(), 2);
  EXPECT_EQ(Names(formula->InParameters()), (std::vector<std::string>{"prefix", "ident", "suffix"}));
  EXPECT_EQ(Names(formula->OutParameters()), (std::vector<std::string>{"Name"}));
  int red = -1, green = -1, blue = -1, lineType = 0, thickness = 0, locked = -1;
  QELILineicGraphicProperties_var graphics(view);
  graphics->GetColor(red, green, blue);
  graphics->GetLineType(lineType);
  graphics->GetThickness(thickness);
  // Colour, line type and thickness are checked together: colour 0, 102, 255, line type 3 and
  // thickness 1.
  EXPECT_EQ((std::vector<int>{red, green, blue, lineType, thickness}), (std::vector<int>{0, 102, 255, 3, 1}));
  QELIDrwLock_var(view)->GetLock(locked, "");
  EXPECT_EQ(locked, 0);
}

TEST_F(DrwFactoryTest, NewViewNameIsAnUntypedViewWithEmptyIdentAndSuffix) {
  QELIViewName_var name(Make(&QELIDrwFactory::CreateViewName));
  ASSERT_TRUE(name);
  const struct { const char* attribute; const char* parameter; const char* value; } rows[] = {
      {"Prefix", "prefix", "Untyped view"}, {"Ident", "ident", ""}, {"Suffix", "suffix", ""}};
  for (const auto& row : rows) {
    QELIWskParm_var part(name->GetParameter(row.attribute));
    ASSERT_TRUE(part) << row.attribute;
    EXPECT_STREQ(part->Name().ConvertToChar(), row.parameter);
    EXPECT_STREQ(part->Show().ConvertToChar(), row.value);
  }
  EXPECT_FALSE(name->GetParameter("Formula"));  // the view adds it
}

TEST_F(DrwFactoryTest, GenSettingsSwitchOffOnlyWhatTheySay) {
  // Only the axis-line switch is written, so centre-line generation keeps its default of 1.
  QELSettingRepository::GetRepository("DraftingOptions")->WriteSetting("GenAxisCreate", 0);
  QELIGenerSpec_var definition(Make(&QELIDrwFactory::CreateView));
  ASSERT_TRUE(definition);
  int axis = -1, centre = -1;
  definition->GetGenerationOf("QELIDrwAxisLine", axis);
  definition->GetGenerationOf("QELIDrwCenterLine", centre);
  EXPECT_EQ(axis, 0);
  EXPECT_EQ(centre, 1);
}

TEST_F(DrwFactoryTest, ViewOutsideADrawingGetsNoName) {
  QELDocument* part = QELDocument::Create("QELPart");
  {
    void* made = nullptr;
    QELIFactoryOfContainers_var containers(part->GetCompoundContainer());
    ASSERT_EQ(containers->CreateContainer("QELDrwCont", "QELIContainer", "QELFeatCont", &made), S_OK);
    QELIContainer_var container(static_cast<QELIContainer*>(made), QELAdopt);
    // The loaded catalog comes back through made with a reference, which is released at once.
    QELICatalogManager_var(container)->LoadCatalog("DraftCatalog.feat", "QELIContainer", &made);
    static_cast<QELBaseUnknown*>(made)->Release();
    void* out = nullptr;
    ASSERT_EQ(QELIDrwFactory_var(container)->CreateView(IID_QELISpecObject, &out), S_OK);
    QELISpecObject_var view(static_cast<QELISpecObject*>(out), QELAdopt);
    // In a part document the view gets neither a ViewName nor a Type value, so IntAttr falls back
    // to -1.
    EXPECT_FALSE(FeatureAt(view, "ViewName"));
    EXPECT_EQ(IntAttr(view, "Type"), -1);
  }
  part->Close();
  part->Release();
}

TEST_F(DrwFactoryTest, MakeUpGetsNewPositionAndKeepsAGivenScaleAndAngle) {
  QELISpecObject_var plain = Make(&QELIDrwFactory::CreateViewMakeUp);
  // With no subscriber the make-up gets the defaults: scale 1 and angle 0.
  EXPECT_EQ(ParmAt(plain, "Scale")->AsReal(), 1.);
  EXPECT_EQ(ParmAt(plain, "Angle")->AsReal(), 0.);

  FactTestValuedMakeUps* valued = new FactTestValuedMakeUps;
  valued->AddCallback(_container, "QELCreate", static_cast<QELCallbackMethod>(&FactTestValuedMakeUps::OnCreate));
  QELISpecObject_var makeUp = Make(&QELIDrwFactory::CreateViewMakeUp);
  // Released after the single creation it is meant to affect.
  valued->Release();
  for (const char* name : {"X", "Y"}) {
    ASSERT_TRUE(ParmAt(makeUp, name));
    EXPECT_EQ(ParmAt(makeUp, name)->AsReal(), 0.) << name;
  }
  // The values the subscriber set during creation survive, so the factory only fills Scale and
  // Angle when they are not already set.
  EXPECT_EQ(ParmAt(makeUp, "Scale")->AsReal(), 2.5);
  EXPECT_EQ(ParmAt(makeUp, "Angle")->AsReal(), 0.5);
}

TEST_F(DrwFactoryTest, RelationControlComputesGapFromOwnPositionAndAngle) {
  QELIWskParmFactory_var parameters(_container);
  QELIWskParm_var p1 = parameters->CreateLength("refX", 0.), p2 = parameters->CreateLength("refY", 0.),
                  p3 = parameters->CreateLength("ownX", 10.), p4 = parameters->CreateLength("ownY", 0.);
  void* out = nullptr;
  // The four lengths are the reference and own positions; 25 is the gap and 0.3 is the angle given
  // to the relation.
  ASSERT_EQ(_factory->CreateRelation(p1, p2, p3, p4, 25., 0.3, IID_QELIDrwRelation, &out), S_OK);
  QELIDrwRelation_var relation(static_cast<QELIDrwRelation*>(out), QELAdopt);
  EXPECT_EQ(Names(relation->InParameters()), (std::vector<std::string>{"refX", "refY"}));
  EXPECT_EQ(Names(relation->OutParameters()), (std::vector<std::string>{"ownX", "ownY"}));
  QELIWskRelation_var control(FeatureAt(relation, "ControlRelation"));
  ASSERT_TRUE(control);
  // The control relation reads the own position and the angle and writes Gap, which is 25 as
  // given.
  EXPECT_EQ(Names(control->InParameters()), (std::vector<std::string>{"ownX", "ownY", "Angle"}));
  EXPECT_EQ(Names(control->OutParameters()), (std::vector<std::string>{"Gap"}));
  EXPECT_TRUE(control->IsActivated());
  EXPECT_EQ(ParmAt(relation, "Gap")->AsReal(), 25.);
}

TEST_F(DrwFactoryTest, SectionCalloutArrowsFollowTheDrawingStandard) {
  QELISpecObject_var drawing = Make(&QELIDrwFactory::CreateDrawing);
  void* out = nullptr;
  // The section is created with no argument so that it can serve as the callout's definition.
  ASSERT_EQ(_factory->CreateSection(nullptr, IID_QELISpecObject, &out), S_OK);
  QELISpecObject_var section(static_cast<QELISpecObject*>(out), QELAdopt);
  const struct { const char* standard; int arrows; int profile; } rows[] = {
      {"ANSI", 0, 3}, {"ISO", 1, -1}, {"JIS", 1, -1}};
  for (const auto& row : rows) {
    // Each pass switches the drawing's standard before creating a callout. ANSI gives arrows 0 and
    // profile line type 3, while ISO and JIS give arrows 1 and leave the profile line type unset
    // (-1).
    DRW_SET_STANDARD(QELBaseUnknown_var(drawing), row.standard);
    ASSERT_EQ(_factory->CreateSectionCallout(section, 2, IID_QELISpecObject, &out), S_OK) << row.standard;
    QELISpecObject_var callout(static_cast<QELISpecObject*>(out), QELAdopt);
    EXPECT_EQ(IntAttr(callout, "ArrowsAttachement"), row.arrows) << row.standard;
    EXPECT_EQ(IntAttr(callout, "ProfileLinetype"), row.profile) << row.standard;
    EXPECT_EQ(IntAttr(callout, "VisibilityMode"), 2);
    EXPECT_TRUE(FeatureAt(callout, "FeatureDef")->IsEqual(section));
  }
  // The generic creation picks the callout of the definition's kind; a definition of
  // no known kind gets none.
  ASSERT_EQ(_factory->CreateCallout(section, 1, IID_QELISpecObject, &out), S_OK);
  EXPECT_STREQ(QELISpecObject_var(static_cast<QELISpecObject*>(out), QELAdopt)->GetType().ConvertToChar(),
               "DrwSectionCallout");
  QELISpecObject_var dressUp = Make(&QELIDrwFactory::CreateDressUp);
  const int before = Members();
  // A dress-up is of no callout kind, so the call fails and the member count stays the same.
  EXPECT_EQ(_factory->CreateCallout(dressUp, 1, IID_QELISpecObject, &out), E_FAIL);
  EXPECT_EQ(Members(), before);
}

TEST_F(DrwFactoryTest, FailedCreationLeavesNothingBehind) {
  const int before = Members();
  // Set to a non-null value first, so the check below proves that the failed call wrote nullptr.
  void* out = reinterpret_cast<void*>(1);
  // A view cannot be handed out as a factory: view, name, dress-up and make-up go.
  EXPECT_TRUE(FAILED(_factory->CreateViewWithMakeUp(IID_QELIDrwFactory, &out)));
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(Members(), before);
  // A null output pointer is refused with E_INVALIDARG, and no sheet is left in the container.
  EXPECT_EQ(_factory->CreateSheet(IID_QELISpecObject, nullptr), E_INVALIDARG);
  EXPECT_EQ(Members(), before);
  // Nor a generative view feature asked for an interface it does not offer.
  EXPECT_TRUE(FAILED(_factory->CreateHlrViewFeature(IID_QELIDrwFactory, &out)));
  EXPECT_EQ(Members(), before);
  // A detail that cannot be handed out as asked is not left behind either.
  EXPECT_EQ(_factory->Create2DDetail(IID_QELIDrwFactory, &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(_factory->Create2DDetail(IID_QELISpecObject, nullptr), E_INVALIDARG);
  EXPECT_EQ(Members(), before);
}

TEST(DrwFactoryDetails, DetailWithMakeUpIsADetailPlacedByItsMakeUp) {
  // Uses a sample ISO drawing instead of the fixture, so it has its own document and factory.
  QELDrwSampleDrawing drawing("ISO");
  const QELIDrwFactory_var& factory = drawing.Factory();
  void* out = nullptr;
  ASSERT_EQ(factory->Create2DDetail(IID_QELI2DDetail, &out), S_OK);
  QELI2DDetail_var detail(static_cast<QELI2DDetail*>(out), QELAdopt);
  EXPECT_STREQ(QELISpecObject_var(detail)->GetType().ConvertToChar(), "DrwDetail");

  QELIDftViewMakeUp* makeUp = nullptr;
  ASSERT_EQ(factory->CreateDetailWithMakeUp(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&makeUp)), S_OK);
  ASSERT_NE(makeUp, nullptr);
  QELIView* view = nullptr;
  ASSERT_EQ(makeUp->GetView(view), S_OK);
  ASSERT_NE(view, nullptr);
  // GetView handed out a reference, which the handle adopts.
  QELIView_var placed(view, QELAdopt);
  EXPECT_STREQ(QELISpecObject_var(placed)->GetType().ConvertToChar(), "DrwDetail");
  EXPECT_TRUE(QELI2DDetail_var(placed));
  double x = -1., y = -1.;
  makeUp->GetPosition(x, y);
  EXPECT_DOUBLE_EQ(x, 0.);
  EXPECT_DOUBLE_EQ(y, 0.);
  double scale = 0.;
  makeUp->GetScale(scale);
  EXPECT_DOUBLE_EQ(scale, 1.);
  // The detail finds its make-up again, as a view does.
  QELIDftViewMakeUp* found = drawing.MakeUpOf(placed);
  ASSERT_NE(found, nullptr);
  QELIView* again = nullptr;
  ASSERT_EQ(found->GetView(again), S_OK);
  // Different interface pointers are compared through GetImpl, since only the implementation
  // object identifies the same detail.
  EXPECT_EQ(QELIView_var(again, QELAdopt)->GetImpl(), placed->GetImpl());
  found->Release();
  makeUp->Release();
}

}  // namespace
