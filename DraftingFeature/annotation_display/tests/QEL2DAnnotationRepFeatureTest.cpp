// The legacy annotation representation of drafting features: the colours and
// thicknesses a dimension gives its parts, the text style of an annotation, the text
// angle under a turned view, and the dimension display states of the drafting options.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "QEL2DAnnotationRep.h"
#include "QELAnnExpertServices.h"
#include "QELCatalog.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwModelUtilities.h"
#include "QELElderAnnotationEngine.h"
#include "QELElderDisplayFixture.h"
#include "QELElderRoutines.h"
#include "QELIAEntity.h"
#include "QELICatalogManager.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDimCst.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwDimDimension.h"
#include "QELISketch.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELMathPoint2D.h"
#include "QELMetaClass.h"
#include "QELSettingRepository.h"
#include "QELTextFactory.h"
#include "QELTie.h"
#include "TIE_QELIDrwDimDimension.h"
#include "TIE_QELIDrwDimDimensionLine.h"
#include "TIE_QELIDrwDimDressUp.h"
#include "TIE_QELIDrwDimExtensionLine.h"
#include "TIE_QELIDrwDimText.h"
#include "TIE_QELIDrwDimValue.h"
#include "TIE_QELIDrwDimValueComponent.h"

using namespace drw_fact_test;

// A dimension of the test catalog ("AnnRepTestDimension") whose dimension line and
// extension lines keep their colours and thicknesses in attributes of the feature.
class AnnRepTestDimension : public QELBaseUnknown {
  // Every stub class in this file is a code extension of the "AnnRepTestDimension" type, so each
  // interface queried on such a feature reaches the same object. The getters the tests rely on
  // read the feature's attributes through GetImpl; the rest answer zero, empty or E_NOTIMPL.
  QEL_DECLARE_CLASS
 public:
  QELIView_var GetView() { return {}; }
  int GetDimType() { return 0; }
  // Reads the spec object held in the feature's "Constraint" attribute, which the drive test fills
  // through SetFeature.
  QELIDimCst_var GetConstraint() { return QELIDimCst_var(FeatureAt(GetImpl(), "Constraint")); }
  int GetViewMode() { return 0; }
  // The extension line, dimension line and value are the same feature seen through other
  // interfaces, answered by the extension classes below.
  QELIDrwDimExtensionLine_var GetExtensionLine() { return QELIDrwDimExtensionLine_var(GetImpl()); }
  QELIDrwDimDimensionLine_var GetDimensionLine() { return QELIDrwDimDimensionLine_var(GetImpl()); }
  QELIDrwDimValue_var GetValue() { return QELIDrwDimValue_var(GetImpl()); }
  int GetSymmetryMode() { return 0; }
  void SetSymmetryMode(int) {}
  void SetConstraint(QELIDimCst_var) {}
  void SetPosition(const double*) {}
  void SetViewMode(int) {}
  void SetDimensionPosition(QELMathPoint2D) {}
  void SetValuePosition(QELMathPoint2D, int) {}
  void SetOverrunFromPoint(QELMathPoint2D) {}
  void SetValueOffsets(double, double) {}
  void TransferToView(QELIView_var) {}
  void MoveDimLine(const double*) {}
  void GetValuePoint(QELMathPoint2D&, int) {}
  void ResetValuePosition() {}
  void ShowDualValue() {}
  void HideDualValue() {}
  void SetAngleSector(int) {}
  void GetAngleSector(int&) {}
  void SetAlphaNumTolerance(QELUnicodeString, QELUnicodeString, int, int) {}
  int SetNumTolerance(double, double, int, int) { return 0; }
  void ClearTolerance() {}
  HRESULT RecreateOnElements(QELAnnAnnotable**, int, int) { return E_NOTIMPL; }
};
// Registered in the "DraftingFeatureTests" library; the tie makes the feature answer
// QELIDrwDimDimension.
QEL_IMPLEMENT_CLASS(AnnRepTestDimension, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "AnnRepTestDimension")
QEL_TIE(QELIDrwDimDimension, AnnRepTestDimension, 5);

// Dimension line of the test dimension: its colour and thickness come from "LineColour" and
// "LineThickness", its second symbol colour from "SecondColour", and its representation from
// "Representation".
class AnnRepTestDimLine : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  void GetColorAndThickness(int& color, double& thickness) {
    color = IntAt(GetImpl(), "LineColour");
    thickness = RealAt(GetImpl(), "LineThickness");
  }
  void GetSymbolColorsAndThicknesses(int& color1, double& thickness1, int& color2,
                                     double& thickness2) {
    // The first symbol reuses the line's own colour and thickness, while the second always gets
    // thickness 0.
    GetColorAndThickness(color1, thickness1);
    color2 = IntAt(GetImpl(), "SecondColour");
    thickness2 = 0.;
  }
  // Narrowed to a byte; the analysis test sets 5 here for a true-length line.
  unsigned char GetRepresentation() {
    return static_cast<unsigned char>(IntAt(GetImpl(), "Representation"));
  }
  unsigned char GetReference() { return 0; }
  void GetSymbols(int&, int&) {}
  unsigned char GetSymbolMode() { return 0; }
  int GetReserved() { return 0; }
  unsigned char GetOrientation() { return 0; }
  double GetAngle() { return 0.; }
  void GetRepresentationMode(int&, double*) {}
  void SetColorAndThickness(int, double) {}
  void SetSymbolColorsAndThicknesses(int, double, int, double) {}
  void SetReservedA(int) {}
  void SetRepresentation(unsigned char) {}
  void SetReference(unsigned char) {}
  void SetSymbols(int, int) {}
  void SetSymbolMode(unsigned char) {}
  void SetReservedB(int) {}
  void SetOrientation(unsigned char) {}
  void SetAngle(double) {}
  void SetRepresentationMode(int) {}
  void GetOverrun(double&, int&) {}
  void SetOverrun(double, int) {}
  void SetDimLinePoints(const double*, const double*, const double*) {}
  void GetDimLinePoints(double*, double*, double*) {}
  int GetOverrunSide() { return 0; }
  void SetOverrunSide(int) {}
  int GetPositioning(double&, int&) { return 0; }
  void SetPositioningMode(int) {}
  void SetPositioningShift(double) {}
  void SetPositioningDomain(int) {}
};
QEL_IMPLEMENT_CLASS(AnnRepTestDimLine, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "AnnRepTestDimension")
QEL_TIE(QELIDrwDimDimensionLine, AnnRepTestDimLine, 5);

// Extension lines of the test dimension, coloured from "ExtColour" and "ExtThickness". In the
// first test an "ExtColour" of 0 shows as 0x000000FF.
class AnnRepTestExtLine : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  void GetColorAndThickness(int& color, double& thickness) {
    color = IntAt(GetImpl(), "ExtColour");
    thickness = RealAt(GetImpl(), "ExtThickness");
  }
  double GetGap() { return 0.; }
  double GetOverrun() { return 0.; }
  int GetReserved() { return 0; }
  void SetColorAndThickness(int, double) {}
  void SetGap(double) {}
  void SetOverrun(double) {}
  void SetReservedB(int) {}
  void SetVisibility(int, int) {}
  void GetVisibility(int&, int&) {}
  void GetExtLinePoints(double*, double*, double*) {}
  void SetExtLinePoints(const double*, const double*, const double*) {}
};
QEL_IMPLEMENT_CLASS(AnnRepTestExtLine, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "AnnRepTestDimension")
QEL_TIE(QELIDrwDimExtensionLine, AnnRepTestExtLine, 5);

// The dimension's value, its face component, text and dress-up: the value's orientation
// and text colour are attributes of the same feature.
class AnnRepTestValue : public QELBaseUnknown {
  // Value of the test dimension: the face component is the feature itself, while the fake and dual
  // components are empty.
  QEL_DECLARE_CLASS
 public:
  void GetPosition(double*) {}
  void GetOffsets(double&, double&) {}
  double GetValue() { return 0.; }
  QELIDrwDimFakeComponent_var GetFakeComponent() { return {}; }
  QELIDrwDimValueComponent_var GetFaceComponent() {
    return QELIDrwDimValueComponent_var(GetImpl());
  }
  QELIDrwDimValueComponent_var GetDualComponent() { return {}; }
  int GetDualValueDisplay() { return 0; }
  // Angle and orientation are read on each call, so a test can change "ValueOrientation" and
  // "ValueAngle" between representations, as the value angle test does for orientations 0, 1 and
  // 2.
  double GetAngle() { return RealAt(GetImpl(), "ValueAngle"); }
  int GetOrientationReference() { return IntAt(GetImpl(), "ValueReference"); }
  int GetOrientation() { return IntAt(GetImpl(), "ValueOrientation"); }
  void SetPosition(const double*) {}
  void SetOffsets(double, double) {}
  void SetValue(double) {}
  void SetAngle(double) {}
  void SetOrientationReference(int) {}
  void SetOrientation(int) {}
  void SetDualValueDisplay(int) {}
  void SetFaceComponent(QELIDrwDimValueComponent_var) {}
  void SetDualComponent(QELIDrwDimValueComponent_var) {}
};
QEL_IMPLEMENT_CLASS(AnnRepTestValue, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "AnnRepTestDimension")
QEL_TIE(QELIDrwDimValue, AnnRepTestValue, 5);

// Face component of the value: only its text is answered, again as the same feature; dress-up,
// tolerance and format are empty.
class AnnRepTestValueComponent : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELIDrwDimDressUp_var GetDressUp() { return {}; }
  QELIDrwDimText_var GetText() { return QELIDrwDimText_var(GetImpl()); }
  HRESULT Slot02() { return E_NOTIMPL; }
  QELIDrwDimTolerance_var GetTolerance() { return {}; }
  QELIDrwDimFormat_var GetFormat(int) { return {}; }
  HRESULT Slot05() { return E_NOTIMPL; }
  HRESULT Slot06() { return E_NOTIMPL; }
  HRESULT Slot07() { return E_NOTIMPL; }
};
QEL_IMPLEMENT_CLASS(AnnRepTestValueComponent, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "AnnRepTestDimension")
QEL_TIE(QELIDrwDimValueComponent, AnnRepTestValueComponent, 5);

// Text of the value, whose dress-up is the feature once more; the text strings themselves are left
// untouched.
class AnnRepTestDimText : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELIDrwDimDressUp_var GetDressUp() { return QELIDrwDimDressUp_var(GetImpl()); }
  void GetTexts(QELUnicodeString&, QELUnicodeString&, QELUnicodeString&, QELUnicodeString&) {}
  void GetExtraTexts(QELUnicodeString&, QELUnicodeString&) {}
  void SetTexts(QELUnicodeString, QELUnicodeString, QELUnicodeString, QELUnicodeString) {}
  void SetExtraTexts(QELUnicodeString, QELUnicodeString) {}
};
QEL_IMPLEMENT_CLASS(AnnRepTestDimText, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "AnnRepTestDimension")
QEL_TIE(QELIDrwDimText, AnnRepTestDimText, 5);

// Dress-up of the value text. Only the text colour is read, from "ValueColour", so while that
// attribute is unset the value part draws 0x000000FF.
class AnnRepTestDressUp : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  int GetScoringDescription1() { return 0; }
  int GetScoringDescription2() { return 0; }
  int GetScoringDescription3() { return 0; }
  double GetTextAngle() { return 0.; }
  double GetTextSize() { return 0.; }
  double GetTextSpacing() { return 0.; }
  int EmptyGetter6() { return 0; }
  QELIDrwDimFrame_var GetFrame() { return {}; }
  void GetTextColor(int& colour) { colour = IntAt(GetImpl(), "ValueColour"); }
  void EmptySetter9(int) {}
  QELUnicodeString GetFontName() { return {}; }
  void SetScoringDescription1(int) {}
  void SetScoringDescription2(int) {}
  void SetScoringDescription3(int) {}
  void SetTextAngle(double) {}
  void SetTextSize(double) {}
  void SetTextSpacing(double) {}
  void EmptySetter17(int) {}
  void SetTextColor(int) {}
  void EmptySetter19(int) {}
  void SetFontName(QELUnicodeString) {}
};
QEL_IMPLEMENT_CLASS(AnnRepTestDressUp, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "AnnRepTestDimension")
QEL_TIE(QELIDrwDimDressUp, AnnRepTestDressUp, 5);

namespace {

using Rep = QEL2DAnnotationRep;
constexpr double Pi = std::numbers::pi;
// Name under which DefineCatalog is registered, and which SetUp loads into the test container.
constexpr const char* CatalogName = "AnnRepTestCatalog.feat";

// Declares the "AnnRepTestDimension" start-up, derived from "DrawingFeature", with every attribute
// the stub extensions read. The "StatusAttr" list is not declared here; SetStatus adds it at run
// time.
void DefineCatalog(QELCatalogDefinition& catalog) {
  using K = QELAttrKind;
  catalog.AddStartUp("AnnRepTestDimension", "DrawingFeature")
      .AddAttribute("LineColour", K::Integer)
      .AddAttribute("LineThickness", K::Real)
      .AddAttribute("SecondColour", K::Integer)
      .AddAttribute("Representation", K::Integer)
      .AddAttribute("ExtColour", K::Integer)
      .AddAttribute("ExtThickness", K::Real)
      .AddAttribute("ValueColour", K::Integer)
      .AddAttribute("ValueOrientation", K::Integer)
      .AddAttribute("ValueAngle", K::Real)
      .AddAttribute("ValueReference", K::Integer)
      .AddAttribute("Constraint", K::SpecObject);
}
// Registration runs during static initialisation. The comma operator makes the flag true once
// Register has returned, and SetUp asserts the flag before loading the catalog.
const bool catalogRegistered = (QELCatalogRegistry::Register(CatalogName, &DefineCatalog), true);

// Every drafting option the tests write: design mode, then each state's switch followed by its
// red, green and blue components, 25 keys in all.
const char* const OptionKeys[] = {
    "DimDesignMode",      "DimNotUpToDate",    "DimNotUpToDateR",    "DimNotUpToDateG",
    "DimNotUpToDateB",    "DimNonAssociative", "DimNonAssociativeR", "DimNonAssociativeG",
    "DimNonAssociativeB", "DimFake",           "DimFakeR",           "DimFakeG",
    "DimFakeB",           "DimTrue",           "DimTrueR",           "DimTrueG",
    "DimTrueB",           "DimDriving",        "DimDrivingR",        "DimDrivingG",
    "DimDrivingB",        "DimBroken",         "DimBrokenR",         "DimBrokenG",
    "DimBrokenB"};

// A display graphic of the given code with a single element. The code marks which dimension part
// the graphic draws, as DimensionList shows with 2000, 3100, 4002 and 1100.
QELElderDisplayGraphic Line(int code) {
  QELElderDisplayGraphic graphic;
  graphic.code = code;
  graphic.elements = {{1, {0, 0, 10, 0}}};
  return graphic;
}

class AnnotationRepFeatureTest : public DrwFactoryTest {
 protected:
  void SetUp() override {
    DrwFactoryTest::SetUp();
    ASSERT_TRUE(catalogRegistered);
    QELICatalogManager_var manager(container);
    void* catalog = nullptr;
    // LoadCatalog hands back a referenced catalog, which is released at once because only the
    // loading matters.
    ASSERT_EQ(manager->LoadCatalog(CatalogName, "QELIContainer", &catalog), S_OK);
    static_cast<QELBaseUnknown*>(catalog)->Release();
    // Clears the engine entities and call log left by earlier tests, and drops DRW4_CUMU so
    // cumulated lines start off.
    QELElderDisplayFixture::Clear();
    QELElderAnnotationEngine::ClearLog();
    unsetenv("DRW4_CUMU");
  }
  // The representation picks up options through UpdateVisuParameters. So zeros are written and
  // refreshed before the keys are removed, which leaves every state switched off for the next
  // test.
  void TearDown() override {
    QELSettingRepository* options = QELSettingRepository::GetRepository("DraftingOptions");
    for (const char* key : OptionKeys) options->WriteSetting(key, 0);
    Rep::UpdateVisuParameters();
    for (const char* key : OptionKeys) options->RemoveSetting(key);
    QELElderDisplayFixture::Clear();
    unsetenv("DRW4_CUMU");
    DrwFactoryTest::TearDown();
  }

  // A test dimension with the given dimension line colour and thickness; every other attribute
  // stays unset.
  QELISpecObject_var Dimension(int lineColour, double lineThickness) {
    QELISpecObject_var dimension = MakeTest("AnnRepTestDimension");
    SetInt(dimension, "LineColour", lineColour);
    SetReal(dimension, "LineThickness", lineThickness);
    return dimension;
  }
  // The dimension line 2000, extension line 3100, value 1100 and the second-colour part
  // 4002 of a dimension, with the engine's thickness 0.13 and colour index 1.
  static QELElderDisplayList DimensionList() {
    QELElderDisplayList list;
    list.category = 2;
    list.curves = {Line(2000), Line(3100), Line(4002), Line(1100)};
    return list;
  }
  std::unique_ptr<Rep> Build(const QELBaseUnknown_var& feature, const QELElderDisplayList& list) {
    // Registers the list with the display fixture, which answers the engine entity identifier the
    // representation is built on.
    const int entity = QELElderDisplayFixture::Define(list);
    return std::make_unique<Rep>(QELModelIdentificator(feature), entity, Rep::DraftingVisuContext);
  }
  // Writes the options, then refreshes the representation's parameters so the options apply to
  // representations built afterwards.
  static void SetOptions(std::initializer_list<std::pair<const char*, int>> values) {
    QELSettingRepository* options = QELSettingRepository::GetRepository("DraftingOptions");
    for (const auto& [key, value] : values) options->WriteSetting(key, value);
    Rep::UpdateVisuParameters();
  }
  // Rewrites "StatusAttr" as a list of integers: old values are removed from the last down, then
  // the count and each code are appended. For codes {2} the list becomes 1, 2, which is why the
  // analysis test expects two values.
  static void SetStatus(const QELBaseUnknown_var& feature, const std::vector<int>& codes) {
    QELISpecAttrAccess_var access(feature);
    QELISpecAttrKey_var key(
        access->AddAttribute("StatusAttr", QELAttrKind::List, QELAttrKind::Integer), QELAdopt);
    for (int i = access->GetListSize(key); i >= 1; --i) access->RemoveValue(key, i);
    access->SetInteger(key, static_cast<int>(codes.size()), 0);
    for (int code : codes) access->SetInteger(key, code, 0);
  }
  // Word2 of the curve primitive at a 1-based index, the packed colour. State colours put red,
  // green and blue in the high three bytes and 0xFF in the low one, so red 255 with green 128
  // gives 0xFF8000FF.
  static uint32_t Word2(const Rep& rep, int index) {
    return rep.GetGPAttributes(Rep::CurveKind, index)->GetWord2();
  }
  // A new text of the engine in the drawing's Elder container; its identifier.
  int ElderText() {
    QELIDrwAccessContainer_var access(container);
    void* found = nullptr;
    access->GetElderAnnotationContainer(IID_QELIContainer, &found);
    QELIContainer_var elder(static_cast<QELIContainer*>(found), QELAdopt);
    // The engine takes every argument by pointer; a length of 1 matches the single character "A"
    // written at (20, 30).
    int model = GetQELIAEntity(elder)->GetJele(), entity = 0, length = 1;
    double x = 20., y = 30.;
    cretext(&model, &x, &y, &length, "A", &entity);
    return entity;
  }
  // The latest logged call of the routine, searched from the end of the log; empty when the
  // routine was not called since the last ClearLog.
  static std::vector<std::string> LastCall(const std::string& routine) {
    const auto& log = QELElderAnnotationEngine::GetLog();
    for (auto it = log.rbegin(); it != log.rend(); ++it)
      if (it->routine == routine) return it->arguments;
    return {};
  }
};

// The dimension's own line colours and thicknesses replace the engine's; a colour of 0
// (none set) draws opaque black.
TEST_F(AnnotationRepFeatureTest, DimensionPartsTakeTheFeaturesColoursAndThicknesses) {
  // The line colour passes through as the word unchanged, while the colour index reads 255. A
  // thickness of 1.0 becomes 3 and 0.5 becomes 2, against 1 for the engine's 0.13.
  QELISpecObject_var dimension = Dimension(0x11223344, 1.0);
  SetInt(dimension, "SecondColour", 0x55667788);
  SetInt(dimension, "ExtColour", 0);
  SetReal(dimension, "ExtThickness", 0.5);
  auto rep = Build(dimension, DimensionList());
  ASSERT_EQ(rep->GetGPCount(Rep::CurveKind), 4);
  const QELGraphicAttributeSet* line = rep->GetGPAttributes(Rep::CurveKind, 1);
  EXPECT_EQ(line->GetColorIndex(), 255);
  EXPECT_EQ(line->GetWord2(), 0x11223344u);
  EXPECT_EQ(line->GetThickness(), 3);
  const QELGraphicAttributeSet* extension = rep->GetGPAttributes(Rep::CurveKind, 2);
  EXPECT_EQ(extension->GetWord2(), 0x000000FFu);
  EXPECT_EQ(extension->GetThickness(), 2);
  // Without cumulated lines the second part keeps the first colour.
  EXPECT_EQ(Word2(*rep, 3), 0x11223344u);
  // The value keeps the engine's thickness; its text colour is unset: black.
  EXPECT_EQ(Word2(*rep, 4), 0x000000FFu);
  EXPECT_EQ(rep->GetGPAttributes(Rep::CurveKind, 4)->GetThickness(), 1);
  SetInt(dimension, "ValueColour", 0x0A0B0CFF);
  EXPECT_EQ(Word2(*Build(dimension, DimensionList()), 4), 0x0A0B0CFFu);

  setenv("DRW4_CUMU", "0", 1);  // any value sets the switch
  // With DRW4_CUMU set, part 4002 takes "SecondColour" while the dimension line keeps
  // "LineColour".
  auto cumulated = Build(dimension, DimensionList());
  EXPECT_EQ(Word2(*cumulated, 3), 0x55667788u);
  EXPECT_EQ(Word2(*cumulated, 1), 0x11223344u);
}

TEST_F(AnnotationRepFeatureTest, AnnotationTakesItsTextStyleColour) {
  // A plain annotation component without a text style draws black, with colour index 255.
  QELISpecObject_var component = Make("DrwAnnotationComponent");
  ASSERT_TRUE(component);
  QELElderDisplayList list;
  list.curves = {Line(5)};
  auto plain = Build(component, list);
  EXPECT_EQ(plain->GetGPAttributes(Rep::CurveKind, 1)->GetColorIndex(), 255);
  EXPECT_EQ(Word2(*plain, 1), 0x000000FFu);

  QELIDrwTextStyle_var style = QELTextFactory::CreateTextStyle(container);
  ASSERT_TRUE(style);
  style->SetColor(10, 20, 30);
  QELIDrwAnnotationComponent_var(component)->SetTextStyle(style);
  auto styled = Build(component, list);
  // The styled colour is compared with the style's own encoded colour rather than a fixed word,
  // and it must differ from black.
  EXPECT_EQ(Word2(*styled, 1), static_cast<uint32_t>(style->GetEncodedColor()));
  EXPECT_NE(Word2(*styled, 1), 0x000000FFu);
}

// An annotation of reference 0 keeps its sheet angle: the engine's text gets the
// annotation's orientation less the view's angle, in radians; the view's rotation
// becomes the output transformation.
TEST_F(AnnotationRepFeatureTest, TurnedViewTakesItsAngleOffTheTextAngle) {
  QELIDftViewMakeUp* makeUp = nullptr;
  ASSERT_EQ(QELFindViewMakeUp(view, makeUp), S_OK);
  // Pi / 6 is 30 degrees, so an orientation of 50 leaves 50 - 30 = 20 degrees on the text.
  makeUp->SetAngle(Pi / 6.);
  double scale = 0.;
  makeUp->GetScale(scale);
  // QELFindViewMakeUp hands back a reference, released once the angle is set and the scale read.
  makeUp->Release();
  QELIDrwAnnotationComponent_var component(Make("DrwSimpleText"));
  ASSERT_TRUE(component);
  view->AddText(QELISpecObject_var(component));
  ASSERT_EQ(component->SetOrientation(50.), S_OK);
  component->SetOrientationReference(0);
  const int text = ElderText();
  ASSERT_NE(text, 0);
  // Clearing the log after the text is made leaves only the calls made while the representation
  // builds.
  QELElderAnnotationEngine::ClearLog();
  Rep rep(QELModelIdentificator(component), text, Rep::DraftingVisuContext);

  // The "tcgmrf" arguments carry the text identifier first and the angle in radians last.
  std::vector<std::string> angle = LastCall("tcgmrf");
  ASSERT_FALSE(angle.empty());
  EXPECT_EQ(angle.front(), std::to_string(text));
  EXPECT_NEAR(std::stod(angle.back()), 20. * Pi / 180., 1e-8);
  std::vector<std::string> output = LastCall("tcvcor");
  ASSERT_GE(output.size(), 11u);
  // The output transformation opens with the scale, and entries 2 and 3 hold the cosine and
  // negated sine of the view's angle times that scale.
  EXPECT_NEAR(std::stod(output[0]), scale, 1e-9);
  EXPECT_NEAR(std::stod(output[2]), std::cos(Pi / 6.) * scale, 1e-6);
  EXPECT_NEAR(std::stod(output[3]), -std::sin(Pi / 6.) * scale, 1e-6);
  EXPECT_EQ(output[11], "2458.5");

  // Another reference leaves the text's angle alone.
  component->SetOrientationReference(1);
  QELElderAnnotationEngine::ClearLog();
  Rep relative(QELModelIdentificator(component), text, Rep::DraftingVisuContext);
  EXPECT_TRUE(LastCall("tcgmrf").empty());
}

// A dimension's text is drawn at its sheet angle: by the value's orientation
// (horizontal, vertical or its own angle), less the view's angle.
TEST_F(AnnotationRepFeatureTest, DimensionValueAngleIsWrittenLessTheViewAngle) {
  QELIDftViewMakeUp* makeUp = nullptr;
  ASSERT_EQ(QELFindViewMakeUp(view, makeUp), S_OK);
  makeUp->SetAngle(Pi / 6.);
  makeUp->Release();
  QELISpecObject_var dimension = Dimension(0, 0.2);
  view->AddText(dimension);
  const int text = ElderText();
  const struct {
    int orientation;
    double angle, expected;  // degrees
  } cases[] = {{0, 70., -30.}, {1, 70., 60.}, {2, 70., 40.}};
  for (const auto& c : cases) {
    SetInt(dimension, "ValueOrientation", c.orientation);
    SetReal(dimension, "ValueAngle", c.angle);
    QELElderAnnotationEngine::ClearLog();
    // The same engine text is reused for each case; only the feature's attributes change between
    // builds.
    Rep rep(QELModelIdentificator(dimension), text, Rep::DraftingVisuContext);
    std::vector<std::string> call = LastCall("tcgmrf");
    ASSERT_FALSE(call.empty()) << c.orientation;
    EXPECT_NEAR(std::stod(call.back()), c.expected * Pi / 180., 1e-8) << c.orientation;
  }
}

// The state tests share the fixture and its TearDown, which switches every state option off again.
class AnnotationRepStateTest : public AnnotationRepFeatureTest {};

// The first state of the analysis whose flag is on decides; code 6 stops the walk.
TEST_F(AnnotationRepStateTest, FirstStateWhoseFlagIsOnGivesTheColour) {
  // Non-associative and driving stay off. Fake sets only blue 200, true only green 9, and broken
  // only red 7.
  SetOptions({{"DimDesignMode", 1},
              {"DimNotUpToDate", 1},
              {"DimNotUpToDateR", 255},
              {"DimNotUpToDateG", 128},
              {"DimFake", 1},
              {"DimFakeB", 200},
              {"DimTrue", 1},
              {"DimTrueG", 9},
              {"DimBroken", 1},
              {"DimBrokenR", 7}});
  const struct {
    std::vector<int> codes;
    uint32_t colour;
  } cases[] = {{{0, 1}, 0xFF8000FFu},  // not associative is off
               {{6, 1}, 0x11223344u},  // stopped before any colour
               {{2, 5}, 0x0000C8FFu},  // fake first
               {{5}, 0x000900FFu},    {{4}, 0x070000FFu},
               {{9, 3}, 0x11223344u},  // unknown and off codes are passed over
               {{}, 0x11223344u}};
  for (const auto& c : cases) {
    // Each case uses a fresh dimension and representation, since a representation keeps the first
    // analysis it finds, as the next test shows.
    QELISpecObject_var dimension = Dimension(0x11223344, 0.2);
    SetStatus(dimension, c.codes);
    QELElderDisplayList list;
    list.curves = {Line(2000)};
    auto rep = Build(dimension, list);
    EXPECT_EQ(Word2(*rep, 1), c.colour) << c.codes.size();
  }
}

// A representation asks for the analysis once: later primitives are tested against the
// code at which the first walk stopped.
TEST_F(AnnotationRepStateTest, RepresentationKeepsTheStateItFoundFirst) {
  SetOptions(
      {{"DimDesignMode", 1}, {"DimFake", 1}, {"DimFakeR", 1}, {"DimTrue", 1}, {"DimTrueR", 2}});
  QELISpecObject_var dimension = Dimension(0, 0.2);
  SetStatus(dimension, {2});
  QELElderDisplayList list;
  list.curves = {Line(2000)};
  auto rep = Build(dimension, list);
  // Status 2 is fake with red 1, which gives 0x010000FF.
  EXPECT_EQ(Word2(*rep, 1), 0x01000000u | 0xFFu);
  SetStatus(dimension, {5});
  QELGraphicAttributeSet set;
  // The status is now 5, true with red 2, yet the same representation still answers the fake
  // colour it found first.
  rep->AssignSpecificColor(dimension->GetImpl(), &set);
  EXPECT_EQ(set.GetWord2(), 0x010000FFu);
  auto fresh = Build(dimension, list);
  // A new representation walks the status again and takes red 2, giving 0x020000FF.
  EXPECT_EQ(Word2(*fresh, 1), 0x020000FFu);
  // Design mode off: nothing is assigned.
  SetOptions({{"DimDesignMode", 0}});
  QELGraphicAttributeSet untouched;
  fresh->AssignSpecificColor(dimension->GetImpl(), &untouched);
  EXPECT_EQ(untouched.GetWord2(), 0x000000FFu);
  // A null set is accepted; the call is only required to return.
  fresh->AssignSpecificColor(dimension->GetImpl(), nullptr);
}

// The analysis of a dimension: a true-length line gives 5, and what is found is kept.
TEST_F(AnnotationRepStateTest, TrueLengthDimensionIsAnalysedAndStored) {
  QELISpecObject_var dimension = Dimension(0, 0.2);
  // Representation 5 is the true-length case, which the analysis reports as code 5.
  SetInt(dimension, "Representation", 5);
  QELRawCollint codes;
  GetAnalysisType(QELBaseUnknown_var(dimension), codes, 0);
  ASSERT_EQ(codes.Size(), 1);
  EXPECT_EQ(codes[1], 5);
  // The analysis stored its result in "StatusAttr" as the count 1 followed by the code 5, the same
  // layout SetStatus writes.
  EXPECT_EQ(CountOf(dimension, "StatusAttr"), 2);
  EXPECT_EQ(CanDrive(QELIDrwDimDimension_var(dimension)), 0);  // no constraint
}

// A drawing constraint on the view's sketch geometry may be driven by its dimension;
// one that holds anything else may not. In design mode a drivable dimension takes the
// driving colour unless a state colour replaces it.
TEST_F(AnnotationRepStateTest, DrawingConstraintOnSketchGeometryCanDrive) {
  QELISpecObject_var circle, other;
  // Two circles of the view's sketch, which become the constraint's elements.
  ASSERT_EQ(QELISketch_var(view)->CreateCircle(0, 0, 5, circle), S_OK);
  ASSERT_EQ(QELISketch_var(view)->CreateCircle(9, 0, 2, other), S_OK);
  QELISpecObject_var constraint = Make("ConstraintDRW");
  ASSERT_TRUE(constraint);
  QELISpecAttrAccess_var access(constraint);
  QELISpecAttrKey_var elements(access->GetAttrKey("elts"), QELAdopt);
  ASSERT_EQ(access->SetSpecObject(elements, circle, 0), S_OK);
  ASSERT_EQ(access->SetSpecObject(elements, other, 0), S_OK);
  QELISpecObject_var dimension = Dimension(0, 0.2);
  SetFeature(dimension, "Constraint", constraint);
  // Because both elements are sketch geometry, the dimension can drive its constraint.
  EXPECT_EQ(CanDrive(QELIDrwDimDimension_var(dimension)), 1);

  SetOptions({{"DimDesignMode", 1},
              {"DimDriving", 1},
              {"DimDrivingG", 255},
              {"DimTrue", 1},
              {"DimTrueB", 255}});
  QELElderDisplayList list;
  list.curves = {Line(2000)};
  SetStatus(dimension, {6});
  // Code 6 stops the walk before any state colour, so the drivable dimension takes the driving
  // colour, green 255, which gives 0x00FF00FF.
  EXPECT_EQ(Word2(*Build(dimension, list), 1), 0x00FF00FFu);
  SetStatus(dimension, {5});
  // Code 5 is true, and its blue 255 replaces the driving colour, which gives 0x0000FFFF.
  EXPECT_EQ(Word2(*Build(dimension, list), 1), 0x0000FFFFu);

  // A second element that is no sketch geometry: the constraint cannot be driven.
  ASSERT_EQ(access->SetSpecObject(elements, Make("DrwAnnotationComponent"), 2), S_OK);
  EXPECT_EQ(CanDrive(QELIDrwDimDimension_var(dimension)), 0);
  SetStatus(dimension, {6});
  // The dimension can no longer drive, so code 6 leaves the feature's colour 0, which draws
  // 0x000000FF.
  EXPECT_EQ(Word2(*Build(dimension, list), 1), 0x000000FFu);
}

}  // namespace
