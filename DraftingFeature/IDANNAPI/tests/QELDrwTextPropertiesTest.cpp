// The text properties of an annotation as a whole, through its text style and global
// frame, and the base every text-properties extension stands on.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "QELCatalog.h"
#include "QELDrwAnnCompTextProperties.h"
#include "QELDrwExtITextProperties.h"
#include "QELDrwFontList.h"
#include "QELDrwSampleDrawing.h"
#include "QELFont.h"
#include "QELICatalogManager.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwTextProperties.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELMathPoint2D.h"
#include "QELTextFactory.h"
#include "QELTie.h"
#include "TIE_QELIDrwAnnotationComponent.h"

namespace {

// Registered below and loaded into the drawing's container by the fixture.
const char* const kCatalog = "DrwTextPropTestCatalog.feat";

// Annotation components the way the drawing holds them: a style link and a global
// frame; the "bare" one has no room for a frame.
void DefineCatalog(QELCatalogDefinition& catalog) {
  // Both startups derive from DrwAnnotationComponent. Only this one has the GlobalTextFrame
  // component, which SetGlobalframe needs.
  catalog.AddStartUp("DrwTextPropTestComponent", "DrwAnnotationComponent")
      .AddAttribute("TextStyle", QELAttrKind::SpecObject)
      .AddAttribute("GlobalTextFrame", QELAttrKind::Component);
  catalog.AddStartUp("DrwTextPropTestBare", "DrwAnnotationComponent")
      .AddAttribute("TextStyle", QELAttrKind::SpecObject);
}
// The comma operator discards Register's result, so registered is always true. Register runs
// during static initialisation.
const bool registered = (QELCatalogRegistry::Register(kCatalog, &DefineCatalog), true);

// Returns null when the feature has no attribute access, no such key, or no value at index 0.
// Otherwise it adopts the object read.
QELISpecObject_var LinkAt(QELBaseUnknown* feature, const char* name) {
  QELISpecAttrAccess_var access(feature);
  // When access is null, the key is null without calling through it.
  QELISpecAttrKey_var key(access ? access->GetAttrKey(name) : nullptr, QELAdopt);
  if (!key || !access->HasValue(key, 0)) return {};
  return QELISpecObject_var(access->GetSpecObject(key, 0), QELAdopt);
}

// Returns E_FAIL when the attribute is unknown or the value is not a spec object; otherwise it
// returns SetSpecObject's result.
HRESULT SetLink(QELBaseUnknown* feature, const char* name, const QELBaseUnknown_var& value) {
  QELISpecAttrAccess_var access(feature);
  QELISpecAttrKey_var key(access ? access->GetAttrKey(name) : nullptr, QELAdopt);
  QELISpecObject_var held(value);
  return key && held ? access->SetSpecObject(key, held, 0) : E_FAIL;
}

}  // namespace

// What the annotation component offers the text properties: its style and global frame
// links (the rest is not asked here).
class DrwTextPropTestComponent : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // The position, orientation and build members are stubs. Only the style and frame calls below
  // are backed by attributes.
  HRESULT InitPosition(double, double, double) { return E_NOTIMPL; }
  HRESULT GetPosition(double&, double&) { return E_NOTIMPL; }
  HRESULT SetPosition(double, double) { return E_NOTIMPL; }
  HRESULT Move(double, double) { return E_NOTIMPL; }
  double GetOrientation() { return 0.; }
  HRESULT SetOrientation(double) { return E_NOTIMPL; }
  HRESULT Rotate(double) { return E_NOTIMPL; }
  HRESULT GetAssociativePosition(QELIDrwAssociativePosition_var&) { return E_NOTIMPL; }
  int SetAssociativePosition(QELBaseUnknown_var, double, int, int, int) { return 0; }
  HRESULT SetAssociativePosition(QELIDrwAssociativePosition_var) { return E_NOTIMPL; }
  HRESULT GetAssociativeOrientation(QELIDrwAssociativeOrientation_var&) { return E_NOTIMPL; }
  HRESULT SetAssociativeOrientation(QELIDrwAssociativeOrientation_var) { return E_NOTIMPL; }
  HRESULT SetTextStyle(QELIDrwTextStyle_var style) {
    // Stores the style on the feature this extension belongs to, through its "TextStyle" link.
    return SetLink(GetImpl(), "TextStyle", QELBaseUnknown_var(style));
  }
  QELIDrwTextStyle_var GetTextStyle() {
    return QELIDrwTextStyle_var(LinkAt(GetImpl(), "TextStyle"));
  }
  HRESULT SetOrientationReference(int) { return E_NOTIMPL; }
  int GetOrientationReference() { return 0; }
  int Build() { return 0; }
  int ReservedQuery() { return 0; }
  QELIDrwAnnFrame_var GetGlobalframe() {
    // Null when no frame is set, and also on the bare type, which has no GlobalTextFrame
    // attribute.
    return QELIDrwAnnFrame_var(LinkAt(GetImpl(), "GlobalTextFrame"));
  }
  HRESULT SetGlobalframe(QELIDrwAnnFrame_var frame) {
    // On the bare type the key is null, so this returns E_FAIL; FrameTypeFailsWhenNoFrameCanBeHeld
    // relies on that.
    return SetLink(GetImpl(), "GlobalTextFrame", QELBaseUnknown_var(frame));
  }
  HRESULT GetTextBox(QELMathPoint2D&, QELMathPoint2D&, QELMathPoint2D&, QELMathPoint2D&) {
    return E_NOTIMPL;
  }
};
// One extension class serves both test startups.
QEL_IMPLEMENT_CLASS(DrwTextPropTestComponent, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwTextPropTestComponent", "DrwTextPropTestBare")
QEL_TIE(QELIDrwAnnotationComponent, DrwTextPropTestComponent, 5);

// A source of SetValue: a size it does not let change, a boldness its parts do not
// share, a font name; nothing else.
class DrwTextPropTestSource : public QELDrwExtITextProperties {
  QEL_DECLARE_CLASS
 public:
  // Answers "Fam" with S_OK, a size of 7 marked kReadOnly, and bold 1 marked kMixed. Every other
  // property is left to the base class.
  HRESULT GetFontName(QELUnicodeString& name) override {
    name = QELUnicodeString("Fam");
    return S_OK;
  }
  HRESULT GetFontSize(double& size) override {
    size = 7.;
    return kReadOnly;
  }
  HRESULT GetBold(unsigned char& bold) override {
    bold = 1;
    return kMixed;
  }
};
QEL_IMPLEMENT_CLASS(DrwTextPropTestSource, QELDrwExtITextProperties, Implementation,
                    "DraftingFeatureTests")

namespace {

// The sample drawing with the test catalog loaded, one font family in four styles and
// an annotation component whose style uses its bold italic.
class DrwTextPropertiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QELFontTable table;
    const char* file = "DejaVuSans.ttf";
    // Four entries for family "Fam": plain, italic, bold, and bold italic.
    table.fonts = {{"Outl", file, 1, 0, 0, "Fam"},
                   {"Outl I", file, 1, 0, 1, "Fam"},
                   {"Outl B", file, 1, 1, 0, "Fam"},
                   {"Outl BI", file, 1, 1, 1, "Fam"}};
    QELFont::sSetFontTable(table);
    // Drops any font list built earlier, so the table just set is the one in use.
    QELDrwFontList::Delete();

    ASSERT_TRUE(registered);
    QELICatalogManager_var manager(drawing.Container());
    void* catalog = nullptr;
    // Loads the test catalog into the drawing's container; the returned pointer is released at
    // once.
    ASSERT_EQ(manager->LoadCatalog(kCatalog, "QELIContainer", &catalog), S_OK);
    static_cast<QELBaseUnknown*>(catalog)->Release();
    // The fixture's annotation starts with a style in "Outl BI", so both bold and italic read as
    // 1.
    annotation = WithStyle(Make("DrwTextPropTestComponent"));
    properties = QELIDrwTextProperties_var(annotation);
    ASSERT_TRUE(properties);
  }
  void TearDown() override {
    // Undoes the font state so that later tests see the default table.
    QELDrwFontList::Delete();
    QELFont::sResetFontTable();
  }

  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    // Returns null when no startup of that type is found in the drawing's container.
    if (FAILED(QELFindStartUp("QELISpecObject", type, type, drawing.Container(), &found)) || !found)
      return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    // Instantiates the startup with an empty name in the drawing's container.
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), drawing.Container(), 0),
                              QELAdopt);
  }
  QELISpecObject_var WithStyle(const QELISpecObject_var& feature) {
    // The style is created in the drawing's container and linked through the component's
    // SetTextStyle.
    QELIDrwTextStyle_var style = QELTextFactory::CreateTextStyle(drawing.Container());
    style->SetFontName(QELUnicodeString("Outl BI"));
    QELIDrwAnnotationComponent_var(feature)->SetTextStyle(style);
    return feature;
  }
  QELIDrwTextStyle_var Style() const {
    return QELIDrwAnnotationComponent_var(annotation)->GetTextStyle();
  }
  static QELBaseUnknown* Impl(const QELBaseUnknown_var& object) {
    // Compares implementations, because different interface pointers to one object differ.
    return object ? object->GetImpl() : nullptr;
  }

  QELDrwSampleDrawing drawing;
  QELISpecObject_var annotation;
  QELIDrwTextProperties_var properties;
};

}  // namespace

TEST_F(DrwTextPropertiesTest, ColourKeepsTheAlphaGivenAndReadsUnsigned) {
  ASSERT_EQ(properties->SetColor(200, 1, 2, 128), S_OK);
  // 200, 1, 2 and 128 go into the bytes C8, 01, 02 and 80, with red highest and alpha lowest. The
  // cast reads the code as unsigned.
  EXPECT_EQ(static_cast<std::uint32_t>(Style()->GetEncodedColor()), 0xC8010280u);
  unsigned int r = 0, g = 0, b = 0, a = 0;
  EXPECT_EQ(properties->GetColor(r, g, b, a), S_OK);
  // Reading back gives the unsigned values 200 and 128 as they were given.
  EXPECT_EQ(std::vector<unsigned int>({r, g, b, a}), std::vector<unsigned int>({200, 1, 2, 128}));
}

TEST_F(DrwTextPropertiesTest, FontSizeResetsTheOtherCharacterValues) {
  // Starts from nonzero width, slant and spacing and mode 1, to show that SetFontSize clears them.
  ASSERT_EQ(Style()->SetCharacterParameters(2.5, 2., 1, 10., 0.5), S_OK);
  ASSERT_EQ(properties->SetFontSize(3.5), S_OK);
  double height = 0., width = -1., slant = -1., spacing = -1.;
  int mode = -1;
  Style()->GetCharacterParameters(height, width, mode, slant, spacing);
  EXPECT_EQ(height, 3.5);
  EXPECT_EQ(width, 0.);
  EXPECT_EQ(slant, 0.);
  EXPECT_EQ(spacing, 0.);
  // Only the height takes the new size (3.5); width, slant, spacing and mode all fall to 0.
  EXPECT_EQ(mode, 0);
  double size = 0.;
  EXPECT_EQ(properties->GetFontSize(size), S_OK);
  EXPECT_EQ(size, 3.5);
}

TEST_F(DrwTextPropertiesTest, BoldAndItalicPickTheFontsVariant) {
  unsigned char bold = 0, italic = 0;
  EXPECT_EQ(properties->GetBold(bold), S_OK);
  EXPECT_EQ(properties->GetItalic(italic), S_OK);
  EXPECT_EQ(bold + italic, 2);
  struct Step {
    std::function<HRESULT()> change;
    const char* font;
  } steps[] = {{[&] { return properties->SetBold(1); }, "Outl BI"},  // already bold: kept
               {[&] { return properties->SetBold(0); }, "Outl I"},
               {[&] { return properties->SetItalic(0); }, "Outl"},
               {[&] { return properties->SetBold(1); }, "Outl B"},
               {[&] { return properties->SetFontName(QELUnicodeString("Fam")); }, "Outl B"}};
  for (const Step& step : steps) {
    EXPECT_EQ(step.change(), S_OK) << step.font;
    EXPECT_EQ(Style()->GetFontName(), QELUnicodeString(step.font));
  }
  QELUnicodeString shortName;
  // GetFontName answers the family name, not the variant.
  EXPECT_EQ(properties->GetFontName(shortName), S_OK);
  EXPECT_EQ(shortName, QELUnicodeString("Fam"));
  // A name the font list cannot resolve leaves the font alone.
  EXPECT_EQ(properties->SetFontName(QELUnicodeString("Nothing")), E_FAIL);
  EXPECT_EQ(Style()->GetFontName(), QELUnicodeString("Outl B"));
}

TEST_F(DrwTextPropertiesTest, FrameTypeMakesTheGlobalFrameOnFirstWrite) {
  QELDrwFrameType type{-1};
  // With no frame, the type reads as 0.
  EXPECT_EQ(properties->GetFrameType(type), S_OK);
  EXPECT_EQ(type, 0);
  QELIDrwAnnotationComponent_var component(annotation);
  EXPECT_FALSE(component->GetGlobalframe()) << "reading makes no frame";

  // The first write makes the global frame in the drawing's container and stores the type 3 as its
  // descript number.
  ASSERT_EQ(properties->SetFrameType(QELDrwFrameType{3}), S_OK);
  QELIDrwAnnFrame_var frame = component->GetGlobalframe();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->GetDescriptNo(), 3);
  QELISpecObject_var frameFeature(frame);
  QELBaseUnknown_var where(frameFeature->GetFeatContainer(), QELAdopt);
  EXPECT_EQ(Impl(where), Impl(drawing.Container()));

  // A second write changes the type of the same frame instead of making another.
  ASSERT_EQ(properties->SetFrameType(QELDrwFrameType{5}), S_OK);
  EXPECT_EQ(Impl(component->GetGlobalframe()), Impl(frame)) << "the frame is reused";
  EXPECT_EQ(properties->GetFrameType(type), S_OK);
  EXPECT_EQ(type, 5);
}

// A frame that cannot be attached is a failure, not a silent success.
TEST_F(DrwTextPropertiesTest, FrameTypeFailsWhenNoFrameCanBeHeld) {
  QELISpecObject_var bare = WithStyle(Make("DrwTextPropTestBare"));
  QELIDrwTextProperties_var bareProperties(bare);
  ASSERT_TRUE(bareProperties);
  // The bare component cannot hold a frame, so the write fails and no frame is left behind.
  EXPECT_EQ(bareProperties->SetFrameType(QELDrwFrameType{2}), E_FAIL);
  EXPECT_FALSE(QELIDrwAnnotationComponent_var(bare)->GetGlobalframe());
}

TEST_F(DrwTextPropertiesTest, WithoutTextStyleEveryPropertyFailsAndNothingIsMade) {
  QELISpecObject_var plain = Make("DrwTextPropTestComponent");
  QELIDrwTextProperties_var p(plain);
  ASSERT_TRUE(p);
  QELUnicodeString name;
  double size = 0.;
  unsigned char flag = 0;
  QELDrwFrameType frame{0};
  unsigned int r = 0, g = 0, b = 0, a = 0;
  // Without a text style, each getter and setter in this list returns E_FAIL, and no global frame
  // is made.
  std::vector<std::function<HRESULT()>> calls = {[&] { return p->GetFontName(name); },
                                                 [&] { return p->SetFontName(QELUnicodeString("Fam")); },
                                                 [&] { return p->GetFontSize(size); },
                                                 [&] { return p->SetFontSize(2.); },
                                                 [&] { return p->GetBold(flag); },
                                                 [&] { return p->SetBold(1); },
                                                 [&] { return p->GetItalic(flag); },
                                                 [&] { return p->SetItalic(1); },
                                                 [&] { return p->GetFrameType(frame); },
                                                 [&] { return p->SetFrameType(QELDrwFrameType{1}); },
                                                 [&] { return p->GetColor(r, g, b, a); },
                                                 [&] { return p->SetColor(1, 2, 3, 4); }};
  for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i](), E_FAIL) << "operation " << i;
  EXPECT_FALSE(QELIDrwAnnotationComponent_var(plain)->GetGlobalframe());
}

TEST_F(DrwTextPropertiesTest, BaseAnswersNotImplementedForEveryProperty) {
  // A bare base object answers QELIDrwTextProperties, but every call in the list returns
  // E_NOTIMPL.
  QELBaseUnknown_var base(new QELDrwExtITextProperties, QELAdopt);
  QELIDrwTextProperties_var p(base);
  ASSERT_TRUE(p) << "an object of the class answers the interface";
  QELUnicodeString name;
  double real = 0.;
  unsigned char flag = 0;
  unsigned int r = 0, g = 0, b = 0, a = 0;
  QELDrwJustification justification{};
  QELDrwAnchorPoint anchor{};
  QELDrwFrameType frame{};
  QELDrwSymbol symbol{};
  QELDrwLineSpacingDefinition mode{};
  QELDrwMirroringDefinition mirroring{};
  std::vector<std::function<HRESULT()>> calls = {
      [&] { return p->Refresh(QELDrwRefreshContext{0}); },
      [&] { return p->GetFontName(name); },
      [&] { return p->SetFontName(name); },
      [&] { return p->GetFontSize(real); },
      [&] { return p->SetFontSize(real); },
      [&] { return p->GetBold(flag); },
      [&] { return p->SetBold(flag); },
      [&] { return p->GetItalic(flag); },
      [&] { return p->SetItalic(flag); },
      [&] { return p->GetUnderline(flag); },
      [&] { return p->SetUnderline(flag); },
      [&] { return p->GetOverline(flag); },
      [&] { return p->SetOverline(flag); },
      [&] { return p->GetStrikeThru(flag); },
      [&] { return p->SetStrikeThru(flag); },
      [&] { return p->GetSuperscript(flag); },
      [&] { return p->SetSuperscript(flag); },
      [&] { return p->GetSubscript(flag); },
      [&] { return p->SetSubscript(flag); },
      [&] { return p->GetJustification(justification); },
      [&] { return p->SetJustification(justification); },
      [&] { return p->GetAnchorPoint(anchor); },
      [&] { return p->SetAnchorPoint(anchor); },
      [&] { return p->GetFrameType(frame); },
      [&] { return p->SetFrameType(frame); },
      [&] { return p->GetColor(r, g, b, a); },
      [&] { return p->SetColor(r, g, b, a); },
      [&] { return p->GetSymbol(symbol); },
      [&] { return p->SetSymbol(symbol); },
      [&] { return p->GetAutoFlip(flag); },
      [&] { return p->SetAutoFlip(flag); },
      [&] { return p->GetLineSpacingMode(mode); },
      [&] { return p->SetLineSpacingMode(mode); },
      [&] { return p->GetLineSpacing(real); },
      [&] { return p->SetLineSpacing(real); },
      [&] { return p->GetMirroring(mirroring); },
      [&] { return p->SetMirroring(mirroring); },
      [&] { return p->GetFontRatio(real); },
      [&] { return p->SetFontRatio(real); }};
  // Copying the base into itself gives E_FAIL, since none of its properties can be read.
  for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i](), E_NOTIMPL) << "operation " << i;
  // Nothing to copy into: every property counts as an error.
  EXPECT_EQ(p->SetValue(p), E_FAIL);
}

// A value the source does not let change is still copied; one its parts do not share
// is not; what the source cannot say makes the copy report a failure.
TEST_F(DrwTextPropertiesTest, SetValueCopiesReadOnlyValuesButNotMixedOnes) {
  QELBaseUnknown_var source(new DrwTextPropTestSource, QELAdopt);
  // Clears bold first so the font is "Outl I"; the source's bold 1 then shows whether bold was
  // copied.
  ASSERT_EQ(properties->SetBold(0), S_OK);
  ASSERT_EQ(Style()->GetFontName(), QELUnicodeString("Outl I"));

  // The size, marked kReadOnly, is still copied as 7. Bold, marked kMixed, is skipped, so the font
  // stays "Outl I". The properties the source cannot give make SetValue report E_FAIL.
  EXPECT_EQ(properties->SetValue(QELIDrwTextProperties_var(source)), E_FAIL);
  double size = 0.;
  properties->GetFontSize(size);
  EXPECT_EQ(size, 7.);
  EXPECT_EQ(Style()->GetFontName(), QELUnicodeString("Outl I")) << "bold was not copied";
}
