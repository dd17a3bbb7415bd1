// What the simple-text factory makes of lines, a height, a justification and anchors,
// for its plain, sample and view texts.
#include <sstream>
#include <string>

#include "QELDrwElderFactoryRecorder.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwSimpleTextFactory.h"
#include "QELIDrwDefault.h"
#include "QELIDrwSimpleText.h"
#include "QELIDrwTextStyle.h"
#include "QELIWskParmFactory.h"
#include "QELIWskRelation.h"
#include "QELTrace.h"

namespace {

using namespace drw_fact_test;

enum class Variant { Feat, Sample, View };

// The factory's context is the view. Traces at level 9 go to traces for the whole test.
class SimpleTextFactoryTest : public DrwFactoryTest {
 protected:
  void SetUp() override {
    DrwFactoryTest::SetUp();
    factory.SetContext(QELBaseUnknown_var(view));
    QELTrace::Enable("DRWFACT", 9);
    QELTrace::SetSink(&traces);
  }
  void TearDown() override {
    // The sink is detached before traces, a member, is destroyed.
    QELTrace::SetSink(nullptr);
    QELTrace::ResetEnabling();
    DrwFactoryTest::TearDown();
  }

  // Every variant places the text at (10, 20) with justification 4. The view variant adds
  // horizontal anchor 1, vertical anchor 2 and the fixture's features list; the sample variant
  // takes the passed view twice.
  QELIDrwSimpleText_var Create(Variant variant, const std::vector<QELUnicodeString>& lines,
                               const QELIView_var& passed, double height = 3.5) {
    const int count = static_cast<int>(lines.size());
    switch (variant) {
      case Variant::Feat:
        return factory.CreateFeatText(10., 20., 4, height, count, lines.data(), passed);
      case Variant::Sample:
        return factory.CreateSampleText(10., 20., 4, height, count, lines.data(), passed, 0, passed);
      case Variant::View:
        return factory.CreateViewText(10., 20., 4, 1, 2, height, count, lines.data(), passed,
                                      features);
    }
    // This is reached only for a value outside the enum, and gives a null text.
    return {};
  }
  static std::vector<std::string> Lines(const QELIDrwSimpleText_var& text) {
    // Reads the shown text of sub-texts 1 to the count, so formulas appear as their values.
    std::vector<std::string> lines;
    for (int i = 1; i <= CountOf(text, "SubtextList"); ++i)
      lines.push_back(text->GetSubText(i)->GetText(0).ConvertToChar());
    return lines;
  }
  // A drawing default whose style has all five values set and which brings sub-texts.
  QELISpecObject_var MakeDefault() {
    QELISpecObject_var model = Make(DfDrwSimpleText);
    QELIDrwTextStyle_var style = factory.CreateTextStyle();
    // The values are in the order GetCharacterParameters returns them: height 7, width 2, ratio 1,
    // slant 15, spacing 0.5.
    style->SetCharacterParameters(7., 2., 1, 15., 0.5);
    QELIDrwAnnotationComponent_var(model)->SetTextStyle(style);
    QELIDrwSubText_var subText = factory.CreateSubText();
    subText->SetText(QELUnicodeString("from the default"));
    QELIDrwSimpleText_var(model)->AddSubText(subText);
    QELIDrwDefault_var(model)->SetAsDefaultFeature("");
    return model;
  }

  QELDrwSimpleTextFactory factory;
  QELListVal<QELISpecObject_var> features;
  std::ostringstream traces;
};

// Feat texts are placed without a build, while sample and view texts are built once, before
// placement. Feat and sample log their entry, but view logs nothing under the factory's name.
TEST_F(SimpleTextFactoryTest, EachVariantPlacesItsLinesAndOnlySampleAndViewTextsAreBuiltFirst) {
  struct Case {
    Variant variant;
    const char* name;
    int builds;
    const char* trace;  // none for view texts
  } cases[] = {{Variant::Feat, "feat", 0, ">>> QELDrwSimpleTextFactory::CreateFeatText."},
               {Variant::Sample, "sample", 1, ">>> QELDrwSimpleTextFactory::CreateSampleText."},
               {Variant::View, "view", 1, nullptr}};
  // The recorder keeps what the Elder engine is given. It is cleared for each case so that each
  // case counts only its own builds.
  QELDrwElderFactoryRecorder elder;
  for (const Case& c : cases) {
    traces.str("");
    elder.Clear();
    QELIDrwSimpleText_var text = Create(c.variant, {"A", "B", "C"}, view);
    ASSERT_TRUE(text) << c.name;
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"A", "B", "C"})) << c.name;
    EXPECT_FALSE(text->GetSubText(4)) << c.name;
    EXPECT_EQ(IntAt(text, "Justification"), 4) << c.name;
    EXPECT_EQ(RealAt(text, "AnnPositionX"), 10.) << c.name;
    EXPECT_EQ(RealAt(text, "AnnPositionY"), 20.) << c.name;
    // A build hands the text to the Elder engine.
    ASSERT_EQ(static_cast<int>(elder.ComplexTexts().size()), c.builds) << c.name;
    if (c.builds) {
      EXPECT_EQ(elder.ComplexTexts()[0].owner, Impl(text)) << c.name;
      EXPECT_FALSE(elder.ComplexTexts()[0].ownerPlaced) << c.name << ": built first";
    }
    EXPECT_EQ(Objects(view->GetTextList()).back(), Impl(text)) << c.name << ": placed in the view";
    if (c.trace)
      EXPECT_NE(traces.str().find(c.trace), std::string::npos) << c.name << traces.str();
    else
      EXPECT_EQ(traces.str().find("QELDrwSimpleTextFactory"), std::string::npos) << traces.str();
  }
}

TEST_F(SimpleTextFactoryTest, ViewTextSetsAnchorsAndBindsItsFormulasToTheFeatures) {
  // Parameters of a picked element, not of the container: only the features given know them.
  QELIWskParmFactory_var parameters(Element());
  QELIWskParm_var length = parameters->CreateString("Length", "20");
  QELIWskParm_var width = parameters->CreateString("Width", "5");
  features.Append(QELISpecObject_var(length));
  features.Append(QELISpecObject_var(width));
  // Each formula names one parameter. Each sub-text's formula gets exactly that parameter as its
  // single input and shows its value, e.g. "<Length> mm" gives "20 mm".
  const std::vector<QELUnicodeString> formulas = {"<Length> mm", "<Width>"};
  QELIDrwSimpleText_var text = Create(Variant::View, formulas, view);
  ASSERT_TRUE(text);
  EXPECT_EQ(IntAt(text, "HorzAnchor"), 1);
  EXPECT_EQ(IntAt(text, "VertAnchor"), 2);
  EXPECT_EQ(Lines(text), (std::vector<std::string>{"20 mm", "5"}));
  for (int i = 1; i <= 2; ++i) {
    QELIDrwSubText_var subText = text->GetSubText(i);
    // GetText(1) keeps the formula as written, while GetText(0) shows its value.
    EXPECT_EQ(subText->GetText(1), formulas[i - 1]) << i;
    QELIWskRelation_var formula = subText->GetLitteralFormula();
    ASSERT_TRUE(formula) << i;
    ASSERT_EQ(formula->InParameters().Size(), 1) << i;
    EXPECT_EQ(Impl(formula->InParameters()[1]), Impl(i == 1 ? length : width)) << i;
  }
  EXPECT_EQ(features.Size(), 2) << "the caller's list as it gave it";
}

// With a default present, each text is copied from it. Zero lines remove the default's sub-text
// and add none. Height 5 replaces only the default's 7, while width, ratio, slant and spacing
// stay.
TEST_F(SimpleTextFactoryTest, HeightReplacesOnlyTheFirstStyleValueAndZeroLinesLeaveACopyEmpty) {
  MakeDefault();
  for (Variant variant : {Variant::Feat, Variant::Sample, Variant::View}) {
    QELIDrwSimpleText_var text = Create(variant, {}, view, 5.);
    ASSERT_TRUE(text);
    EXPECT_EQ(CountOf(text, "SubtextList"), 0) << "the default's sub-texts are gone, none added";
    double height = 0., width = 0., slant = 0., spacing = 0.;
    int ratio = 0;
    text->GetTextStyle()->GetCharacterParameters(height, width, ratio, slant, spacing);
    EXPECT_EQ(height, 5.);
    EXPECT_EQ(width, 2.);
    EXPECT_EQ(ratio, 1);
    EXPECT_EQ(slant, 15.);
    EXPECT_EQ(spacing, 0.5);
  }
}

// The view passed does not decide placement. Each text ends last in the factory's view, and the
// other view stays empty.
TEST_F(SimpleTextFactoryTest, TextGoesToTheFactorysViewWhateverViewIsPassed) {
  QELIView_var other = drawing.AddView(1, 300., 100.);
  ASSERT_TRUE(other);
  for (Variant variant : {Variant::Feat, Variant::Sample, Variant::View}) {
    QELIDrwSimpleText_var text = Create(variant, {"X"}, other);
    ASSERT_TRUE(text);
    EXPECT_EQ(Objects(view->GetTextList()).back(), Impl(text));
  }
  EXPECT_TRUE(other->GetTextList().Size() == 0) << "nothing in the view passed";
}

}  // namespace
