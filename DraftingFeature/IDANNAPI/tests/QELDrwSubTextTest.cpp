// The sub-text of the shipped catalog, made as the text factory makes it in the sample
// drawing: its characters as a literal or a formula over the parameters its text names,
// and the text given back from the formula for editing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "QELDrwFeatureTypes.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwSubText.h"
#include "QELIDrwSimpleText.h"
#include "QELIDrwSubText.h"
#include "QELISpecObject.h"
#include "QELIWskParm.h"
#include "QELIWskParmFactory.h"
#include "QELIWskRelation.h"
#include "QELTextFactory.h"
#include "QELTrace.h"

namespace {

// The sub-text shows this character in place of the <DIAMETER> tag in its result text only, while
// the edited and formula texts keep the tag.
std::string Diameter() { return QELUnicodeString::FromCodePoints(U"\u2300").ToUTF8(); }

// Each test gets a new sample drawing. SetUp creates the sub-text in the drawing's container and
// also takes the implementation class, so tests can call FindVariable and SetTextWithVar directly.
class DrwSubTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    subText = QELTextFactory::CreateSubText(drawing.Container());
    ASSERT_TRUE(subText);
    implementation = QELDrwSubText::Of(QELBaseUnknown_var(subText));
    ASSERT_NE(implementation, nullptr);
  }
  // A string parameter of the drawing container, where a sub-text looks for names; the
  // test holds it, as the container's parameters are held in a document.
  QELIWskParm_var Parameter(const char* name, const char* value) {
    // Keeping the parameter in the vector holds it for the whole test. The container is where a
    // sub-text looks up the names in its text.
    parameters.push_back(QELIWskParmFactory_var(drawing.Container())
                             ->CreateString(QELUnicodeString(name), QELUnicodeString(value)));
    return parameters.back();
  }
  // Mode 0 is the computed result, 1 the edited text with <name> references, and 2 the formula
  // body or quoted literal.
  std::string Text(int mode) { return subText->GetText(mode).ToUTF8(); }
  std::vector<std::string> InputNames() {
    std::vector<std::string> names;
    // This gives an empty list when there is no formula. Otherwise it lists the formula's inputs
    // in order, keeping duplicates: "<L>=<L>" gives L twice.
    if (QELIWskRelation_var formula = subText->GetLitteralFormula())
      for (const QELBaseUnknown_var& input : formula->InParameters())
        names.push_back(QELIWskParm_var(input)->Name().ToUTF8());
    return names;
  }

  // C++ destroys members in reverse order, so parameters and subText are released before the
  // drawing that contains them.
  QELDrwSampleDrawing drawing;
  QELIDrwSubText_var subText;
  QELDrwSubText* implementation = nullptr;
  std::vector<QELIWskParm_var> parameters;
};

// Each <name> that matches a container parameter becomes an input a1, a2 and so on, in order of
// appearance. "Length <L> mm" becomes "Length "+a1+" mm", which shows "Length 12 mm". Unknown
// names such as <Z> stay inside the literal. In "<<L>>" only the inner <L> is a reference. An
// empty text is stored as a single space.
TEST_F(DrwSubTextTest, TextBecomesALiteralOrAFormulaOverTheParametersItNames) {
  Parameter("L", "12");
  Parameter("A", "x");
  Parameter("B", "y");
  struct Case {
    const char* text;
    std::string result;   // mode 0
    const char* edited;   // mode 1
    const char* formula;  // mode 2
    std::vector<std::string> inputs;
  } cases[] = {
      {"", " ", " ", "\" \"", {}},
      {"abc", "abc", "abc", "\"abc\"", {}},
      {"<DIAMETER>10", Diameter() + "10", "<DIAMETER>10", "\"<DIAMETER>10\"", {}},
      {"Length <L> mm", "Length 12 mm", "Length <L> mm", "\"Length \"+a1+\" mm\"", {"L"}},
      {"<A><B>", "xy", "<A><B>", "a1+a2", {"A", "B"}},
      {"<Z> <L>", "<Z> 12", "<Z> <L>", "\"<Z> \"+a1", {"L"}},
      {"<L>=<L>", "12=12", "<L>=<L>", "a1+\"=\"+a2", {"L", "L"}},
      {"<<L>>", "<12>", "<<L>>", "\"<\"+a1+\">\"", {"L"}},
  };
  for (const Case& c : cases) {
    // SetUp does not touch the drawing or the parameters vector, so L, A and B stay available to
    // every case.
    SetUp();  // a new sub-text for each case: one with a formula would keep it
    ASSERT_EQ(subText->SetText(QELUnicodeString(c.text)), S_OK) << c.text;
    EXPECT_EQ(Text(0), c.result) << c.text;
    EXPECT_EQ(Text(1), c.edited) << c.text;
    EXPECT_EQ(Text(2), c.formula) << c.text;
    EXPECT_EQ(InputNames(), c.inputs) << c.text;
  }
}

TEST_F(DrwSubTextTest, FormulaFollowsItsParametersAndIsNamedForTheFactory) {
  QELIWskParm_var length = Parameter("L", "12");
  ASSERT_EQ(subText->SetText("Length <L> mm"), S_OK);
  QELIWskRelation_var formula = subText->GetLitteralFormula();
  ASSERT_TRUE(formula);
  // The relation is always named LittFormula with an empty comment. Its single output, at index 1,
  // is the sub-text's literal text parameter.
  EXPECT_EQ(formula->Name().ToUTF8(), "LittFormula");
  EXPECT_EQ(formula->Comment().ToUTF8(), "");
  ASSERT_EQ(formula->OutParameters().Size(), 1);
  EXPECT_TRUE(QELIWskParm_var(formula->OutParameters()[1])->IsEqual(subText->GetLitteralText()));
  // The result follows the new value without another SetText call.
  length->Valuate(QELUnicodeString("40"));
  EXPECT_EQ(Text(0), "Length 40 mm");
}

// Once a formula exists, every later SetText reuses the same relation, and its body starts with an
// empty literal. The inputs are rebuilt each time, so "plain" leaves none.
TEST_F(DrwSubTextTest, SubTextThatHadAFormulaKeepsIt) {
  Parameter("L", "12");
  Parameter("A", "x");
  ASSERT_EQ(subText->SetText("Length <L> mm"), S_OK);
  QELIWskRelation_var formula = subText->GetLitteralFormula();
  struct Case {
    const char* text;
    const char* result;
    const char* edited;
    const char* body;
    std::vector<std::string> inputs;
  } cases[] = {
      {"plain", "plain", "plain", "\"\"+\"plain\"", {}},
      {"<A>!", "x!", "<A>!", "\"\"+a1+\"!\"", {"A"}},
      {"", " ", " ", "\"\"+\" \"", {}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(subText->SetText(QELUnicodeString(c.text)), S_OK) << c.text;
    EXPECT_TRUE(subText->GetLitteralFormula()->IsEqual(formula)) << c.text << ": the same formula";
    EXPECT_EQ(Text(0), c.result) << c.text;
    EXPECT_EQ(Text(1), c.edited) << c.text;
    EXPECT_EQ(Text(2), c.body) << c.text;
    EXPECT_EQ(InputNames(), c.inputs) << c.text;
  }
}

TEST_F(DrwSubTextTest, UnParseGivesTheReferenceNotationBack) {
  struct Case {
    const char* body;
    const char* text;
  } cases[] = {
      {"\"x\"+a1", "x<a1>"},
      {"a1+a2", "<a1><a2>"},
      {"\"Length \"+L+\" mm\"", "Length <L> mm"},
      {"\"\"+\"plain\"", "plain"},
      {"\"a\\\\b\"", "a\\b"},                           // an escaped backslash, once
      {"\"a\\\\\\\\b\"", "a\\\\b"},                     // two stay two
      {"\"say \\\"hi\\\"+x\"+a1", "say \"hi\"+x<a1>"},  // a quote and a plus inside a literal
      {"a1 + \"x\"", "<a1>x"},
      {"", ""},
      // Malformed bodies end where they end.
      {"\"open", "open"},
      {"\"open\\", "open\\"},
      {"\"x\"+", "x"},
      {"+++", ""},
      {"\"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QELDrwSubText::UnParse(QELUnicodeString(c.body)).ToUTF8(), c.text) << c.body;
}

// With a formula, mode 1 is UnParse applied to the body, as the trace test shows. Backslashes,
// quotes, plus signs and stray angle brackets therefore have to survive the escaping in the body
// to come back exactly as typed.
TEST_F(DrwSubTextTest, EditedTextComesBackAsTypedWhateverItsCharacters) {
  Parameter("L", "12");
  for (const char* text : {"a\\b <L>", "a\\\\b <L>", "say \"hi\"+<L>", "\"<L>", "<L>\\", "<L> <",
                           "> <L>", "<L> > <", "<L>+\"+\""}) {
    SetUp();
    ASSERT_EQ(subText->SetText(QELUnicodeString(text)), S_OK) << text;
    ASSERT_TRUE(subText->GetLitteralFormula()) << text;
    EXPECT_EQ(Text(1), text);
  }
}

TEST_F(DrwSubTextTest, UnclosedReferencesAndQuotesStayLiteral) {
  Parameter("L", "12");
  // None of these contains a closed reference to a known parameter. In "a<L b>" the name would be
  // "L b", so there is no formula.
  for (const char* text : {"<L", "L>", "\"", "\"<L", "<", ">", "<<<", ">>>", "a<L b>"}) {
    SetUp();
    ASSERT_EQ(subText->SetText(QELUnicodeString(text)), S_OK) << text;
    EXPECT_FALSE(subText->GetLitteralFormula()) << text;
    EXPECT_EQ(Text(1), text);
  }
}

TEST_F(DrwSubTextTest, NamesAreLookedUpAmongTheCandidatesElseTheContainersParameters) {
  // A parameter of another feature is no parameter of the container.
  QELIWskParm_var own = QELIWskParmFactory_var(QELTextFactory::CreateTextStyle(drawing.Container()))
                            ->CreateString(QELUnicodeString("P"), QELUnicodeString("p"));
  QELIWskParm_var shared = Parameter("Q", "q");
  QELDrwSubText::Candidates none;
  // With an empty list, FindVariable fills it with the container's parameters and searches those.
  // P, made by the text style's factory, is not among them.
  EXPECT_FALSE(implementation->FindVariable("P", none));
  EXPECT_TRUE(implementation->FindVariable("Q", none)->IsEqual(shared));
  EXPECT_GE(none.Size(), 1) << "filled with the container's parameters";

  QELDrwSubText::Candidates given;
  given.Append(QELISpecObject_var(own));
  // A non-empty list is the only one searched and is left unchanged, so <Q> stays literal.
  ASSERT_EQ(implementation->SetTextWithVar("<P>/<Q>", given), S_OK);
  EXPECT_EQ(Text(0), "p/<Q>") << "only the candidates given are searched";
  EXPECT_EQ(given.Size(), 1);

  // Once a formula has an input, the name finds it first.
  QELDrwSubText::Candidates empty;
  // P is now an input of the formula, and the formula's inputs are searched before the candidates.
  EXPECT_TRUE(implementation->FindVariable("P", empty)->IsEqual(own));
}

TEST_F(DrwSubTextTest, ReferenceToItsOwnTextIsNoInput) {
  // Without formula, the text stays as typed.
  ASSERT_EQ(subText->SetText("<LittSubText>"), S_OK);
  // Without a formula, the self-reference is not taken as an input and the text stays literal.
  EXPECT_FALSE(subText->GetLitteralFormula()) << "a formula computing its own input";
  EXPECT_EQ(Text(0), "<LittSubText>");
  // A formula kept refuses the change, and the sub-text stays as it was.
  Parameter("L", "12");
  ASSERT_EQ(subText->SetText("<L>"), S_OK);
  // With a formula already kept, the call returns E_FAIL and both the edited and the result text
  // stay as they were.
  EXPECT_EQ(subText->SetText("<LittSubText>"), E_FAIL);
  EXPECT_EQ(Text(1), "<L>");
  EXPECT_EQ(Text(0), "12");
}

TEST_F(DrwSubTextTest, StyleFrameAndScoringLiveInTheFeature) {
  EXPECT_FALSE(subText->GetTextStyle()) << "no style and no father";
  QELIDrwTextStyle_var style = QELTextFactory::CreateTextStyle(drawing.Container());
  QELIDrwAnnFrame_var frame = QELTextFactory::CreateFrame(drawing.Container());
  EXPECT_EQ(subText->SetTextStyle(style), S_OK);
  EXPECT_EQ(subText->SetFrame(frame), S_OK);
  EXPECT_EQ(subText->SetScoring(3), S_OK);
  EXPECT_TRUE(subText->GetTextStyle()->IsEqual(style));
  EXPECT_TRUE(subText->GetFrame()->IsEqual(frame));
  EXPECT_EQ(subText->GetScoring(), 3);
  // A null frame clears the frame that was set.
  EXPECT_EQ(subText->SetFrame(QELIDrwAnnFrame_var()), S_OK);
  EXPECT_FALSE(subText->GetFrame());
}

TEST_F(DrwSubTextTest, SubTextWithoutStyleTakesItsTextsStyle) {
  QELIDrwSimpleText_var text(QELDrwInstanciate::Instanciate(
      DfDrwSimpleText, nullptr, QELUnicodeString(), drawing.Container()));
  ASSERT_TRUE(text);
  QELIDrwTextStyle_var style = QELTextFactory::CreateTextStyle(drawing.Container());
  ASSERT_EQ(text->SetTextStyle(style), S_OK);
  // Once it is added to the simple text, the sub-text reports its parent's style until it has a
  // style of its own.
  ASSERT_EQ(text->AddSubText(subText), S_OK);
  ASSERT_TRUE(subText->GetTextStyle());
  EXPECT_TRUE(subText->GetTextStyle()->IsEqual(style));
  QELIDrwTextStyle_var own = QELTextFactory::CreateTextStyle(drawing.Container());
  ASSERT_EQ(subText->SetTextStyle(own), S_OK);
  EXPECT_TRUE(subText->GetTextStyle()->IsEqual(own)) << "its own style first";
}

TEST_F(DrwSubTextTest, WithoutTextParameterNothingIsSet) {
  ASSERT_EQ(subText->SetLitteralText(QELIWskParm_var()), S_OK);
  // Without a literal text parameter, SetText fails. Mode 0 then gives an empty string and mode 2
  // an empty quoted literal.
  EXPECT_EQ(subText->SetText("abc"), E_FAIL);
  EXPECT_EQ(Text(0), "");
  EXPECT_EQ(Text(2), "\"\"");
}

TEST_F(DrwSubTextTest, OperationsWriteTheirNamesOnTheTrace) {
  std::ostringstream traces;
  QELTrace::Enable("IDANNAPI", 9);
  QELTrace::SetSink(&traces);
  Parameter("L", "12");
  subText->SetText("<L>");
  subText->GetText(1);
  // The sink and the enabling are reset before the checks, so a failed expectation cannot leave
  // tracing on.
  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();
  // Each line is searched anywhere in the output, not in order. The body for "<L>" is a1, which
  // the "apres calcul" line shows.
  for (const char* line :
       {"[IDANNAPI] QELDrwSubText::SetText\n", "[IDANNAPI] QELDrwSubText::SetTextWithVar\n",
        "[IDANNAPI] QELDrwSubText::FindVariable\n", "[IDANNAPI]  Text apres calcul :a1\n",
        "[IDANNAPI] QELDrwSubText::GetText\n", "[IDANNAPI]   Get variable formula Text\n",
        "[IDANNAPI] QELDrwSubText::UnParse\n"})
    EXPECT_NE(traces.str().find(line), std::string::npos) << line << traces.str();
}

}  // namespace
