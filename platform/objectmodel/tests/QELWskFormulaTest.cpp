/*
 * Tests formulas that compute an output parameter from input parameters named in a text body,
 * either as numbered inputs a1, a2, … or by their own names. The fixture makes parameters through
 * the factory, valuates them from text with units, and keeps one reference on each. It releases
 * them, and the one formula stored in formula, when the test ends. The tests check evaluation and
 * re-evaluation when inputs change, activation, unit arithmetic, joining texts, how bodies are
 * shown, refusal of bad bodies, value errors, and chained formulas with a loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "QELIWskRelationExp.h"
#include "QELParmDictionary.h"
#include "QELWskParmFactory.h"

namespace {
class QELWskFormulaTest : public ::testing::Test {
 protected:
  // The factory gets a null first argument. The value is read from text, so units written in the
  // text apply. A failing text is reported with that text, but the parameter is still returned and
  // kept.
  QELWskParm* Make(QELWskMagnitude* magnitude, const char* name, const char* text) {
    QELWskParm* p = QELWskParmFactory::MakeParameter(nullptr, magnitude, name);
    EXPECT_EQ(p->Valuate(QELUnicodeString(text)), S_OK) << text;
    held.push_back(p);
    return p;
  }
  // Releases the formula stored in formula, then every parameter Make kept; formulas a test makes
  // for itself are released by that test.
  ~QELWskFormulaTest() override {
    if (formula) formula->Release();
    for (QELWskParm* p : held) p->Release();
  }
  std::vector<QELWskParm*> held;
  QELFormula* formula = nullptr;
};

// 1in is 25.4mm, so a + b * 2 = 10 + 50.8 = 60.8mm. "1 cm" equals the stored 10mm, so a keeps its
// value, and b = 5mm gives 10 + 10 = 20. While deactivated the output keeps 20. Activate evaluates
// again with b = 0, giving 10.
TEST_F(QELWskFormulaTest, EvaluatesAndFollowsItsInputs) {
  QELWskParm* a = Make(QELParmDictionary::LengthType(), "a", "10mm");
  QELWskParm* b = Make(QELParmDictionary::LengthType(), "b", "1in");
  QELWskParm* out = Make(QELParmDictionary::LengthType(), "out", "0mm");
  formula = QELWskParmFactory::MakeFormula("f", "", out, {a, b}, "a + b * 2");
  ASSERT_NE(formula, nullptr);
  EXPECT_DOUBLE_EQ(out->AsReal(), 60.8);
  EXPECT_EQ(formula->IsUpdated(), 1);

  ASSERT_EQ(a->Valuate(QELUnicodeString("1 cm")), S_OK);  // same value: nothing to do
  ASSERT_EQ(b->Valuate(QELUnicodeString("5mm")), S_OK);
  EXPECT_DOUBLE_EQ(out->AsReal(), 20.0);

  formula->Desactivate();
  ASSERT_EQ(b->Valuate(QELUnicodeString("0mm")), S_OK);
  EXPECT_DOUBLE_EQ(out->AsReal(), 20.0);
  formula->Activate();
  EXPECT_DOUBLE_EQ(out->AsReal(), 10.0);
}

// Inputs are a1 = L (30mm), a2 = A (30deg) and a3 = k (4), and they can also be written by name.
// Lengths come out in millimetres and angles in radians. Examples: L * k / (k - 2) + 1in = 30 * 4
// / 2 + 25.4 = 85.4. a2 * 3 = 90deg = pi/2. L / 10mm + k = 3 + 4 = 7 as a plain number.
TEST_F(QELWskFormulaTest, BodiesOverInputsAndUnits) {
  QELWskParm* len = Make(QELParmDictionary::LengthType(), "L", "30mm");
  QELWskParm* ang = Make(QELParmDictionary::AngleType(), "A", "30deg");
  QELWskParm* num = Make(QELParmDictionary::RealType(), "k", "4");
  struct Case {
    QELWskMagnitude* output;
    const char* body;
    double expected;
  } cases[] = {
      {QELParmDictionary::LengthType(), "(a1 - 1cm) / 2", 10.0},
      {QELParmDictionary::LengthType(), "L * k / (k - 2) + 1in", 85.4},
      {QELParmDictionary::LengthType(), "-a1 + 2 * 1m", 1970.0},
      {QELParmDictionary::AngleType(), "a2 * 3", std::numbers::pi / 2},
      {QELParmDictionary::AngleType(), "A + 60deg", std::numbers::pi / 2},
      {QELParmDictionary::RealType(), "L / 10mm + k", 7.0},
      {QELParmDictionary::RealType(), "a3*a3-1", 15.0},
  };
  for (const Case& c : cases) {
    QELWskParm* out = Make(c.output, "out", "0");
    QELUnicodeString error;
    QELFormula* f = QELWskParmFactory::MakeFormula("f", "", out, {len, ang, num}, c.body, &error);
    ASSERT_NE(f, nullptr) << c.body << ": " << error.ToUTF8();
    EXPECT_NEAR(out->AsReal(), c.expected, 1e-9) << c.body;
    f->Release();
  }
}

// Texts and the length input's shown text are joined: "View " + "A" + "-" + "A" + " \"" +
// "12.5mm", and the escaped quote stays in the result. Valuating Ident evaluates the formula
// again.
TEST_F(QELWskFormulaTest, TextsJoinWithPlus) {
  QELWskParm* prefix = Make(QELParmDictionary::StringType(), "Prefix", "View ");
  QELWskParm* ident = Make(QELParmDictionary::StringType(), "Ident", "A");
  QELWskParm* gap = Make(QELParmDictionary::LengthType(), "Gap", "12.5mm");
  QELWskParm* name = Make(QELParmDictionary::StringType(), "Name", "");
  formula = QELWskParmFactory::MakeFormula("LittFormula", "", name, {prefix, ident, gap},
                                           "a1+a2+\"-\"+a2+\" \\\"\"+a3");
  ASSERT_NE(formula, nullptr);
  EXPECT_EQ(name->Show().ToUTF8(), "View A-A \"12.5mm");
  ident->Valuate(QELUnicodeString("B"));
  EXPECT_EQ(name->Show().ToUTF8(), "View B-B \"12.5mm");
}

// Modify takes a new body and a new input list together. With the last argument False the output
// is left as it was until Evaluate runs; then a1 and a2 are prefix and suffix. A body that does
// not parse gives E_FAIL, and an input that is not a parameter gives E_INVALIDARG. Neither refusal
// changes the body.
TEST_F(QELWskFormulaTest, AnExpressionRelationTakesBodyAndInputsTogether) {
  QELWskParm* prefix = Make(QELParmDictionary::StringType(), "Prefix", "Unfolded view");
  QELWskParm* ident = Make(QELParmDictionary::StringType(), "Ident", "A");
  QELWskParm* suffix = Make(QELParmDictionary::StringType(), "Suffix", "[3]");
  QELWskParm* name = Make(QELParmDictionary::StringType(), "Name", "");
  formula = QELWskParmFactory::MakeFormula("r1", "", name, {prefix, ident, suffix}, "a1+a2+a3");
  QELIWskRelationExp_var relation(formula);
  ASSERT_TRUE(relation);
  QELListValQELBaseUnknown_var inputs;
  inputs.Append(QELBaseUnknown_var(prefix));
  inputs.Append(QELBaseUnknown_var(suffix));
  EXPECT_EQ(relation->Modify("a1+a2", inputs, QELIParmPublisher_var(), QELWsk::False), S_OK);
  EXPECT_EQ(relation->Show().ToUTF8(), "a1+a2");
  EXPECT_EQ(name->Show().ToUTF8(), "Unfolded viewA[3]") << "not evaluated yet";
  EXPECT_TRUE(relation->Evaluate());
  EXPECT_EQ(name->Show().ToUTF8(), "Unfolded view[3]");

  EXPECT_EQ(relation->Modify("a1+", inputs, QELIParmPublisher_var(), QELWsk::True), E_FAIL);
  inputs.Append(QELBaseUnknown_var(new QELBaseUnknown, QELAdopt));
  EXPECT_EQ(relation->Modify("a1", inputs, QELIParmPublisher_var(), QELWsk::True), E_INVALIDARG);
  EXPECT_EQ(relation->Show().ToUTF8(), "a1+a2") << "a refusal changes nothing";
}

// Body puts each numbered input's parameter name in its place. It leaves alone numbered-looking
// text inside string literals, including after escaped quotes and backslashes, and names already
// written as names. Show gives the body exactly as written.
TEST_F(QELWskFormulaTest, BodyShowsNumberedInputsByNameAndLeavesTheRestAsWritten) {
  QELWskParm* length = Make(QELParmDictionary::StringType(), "L", "12");
  QELWskParm* width = Make(QELParmDictionary::StringType(), "Width", "5");
  QELWskParm* name = Make(QELParmDictionary::StringType(), "Name", "");
  struct Case {
    const char* body;
    const char* shown;
  } cases[] = {
      {"\"Length \"+a1+\" mm\"", "\"Length \"+L+\" mm\""},
      {"a1+a2", "L+Width"},
      {"\"a1 \\\"a2\\\" \"+a2", "\"a1 \\\"a2\\\" \"+Width"},  // literals keep a1, a2
      {"Width+a1", "Width+L"},                                // a name stays a name
      {"a1+\"\\\\\"+a2", "L+\"\\\\\"+Width"},                 // an escaped backslash closes
  };
  for (const Case& c : cases) {
    QELFormula* f =
        QELWskParmFactory::MakeFormula("LittFormula", "", name, {length, width}, c.body);
    ASSERT_NE(f, nullptr) << c.body;
    QELIWskRelationExp_var relation(f);
    EXPECT_EQ(relation->Body(QELIParmPublisher_var()).ToUTF8(), c.shown) << c.body;
    EXPECT_EQ(relation->Show().ToUTF8(), c.body) << "shown as written";
    f->Release();
  }
}

// Each body is refused with a non-empty error, and the output keeps 7mm. The bodies are empty or
// unbalanced text, a plain number or an angle added to a length, a squared length, an unknown
// unit, name or input number, and a text in arithmetic. A null output, and an output used as its
// own input, are refused too.
TEST_F(QELWskFormulaTest, MalformedBodiesAreRefused) {
  QELWskParm* len = Make(QELParmDictionary::LengthType(), "L", "30mm");
  QELWskParm* text = Make(QELParmDictionary::StringType(), "T", "x");
  QELWskParm* out = Make(QELParmDictionary::LengthType(), "out", "7mm");
  for (const char* body : {"", "a1 +", "(a1", "a1 + 2", "a1 * a1", "a9", "b", "a1 - a2", "2 parsec", "\"open",
                           "a1 )", "a1 + 90deg"}) {
    QELUnicodeString error;
    EXPECT_EQ(QELWskParmFactory::MakeFormula("f", "", out, {len, text}, body, &error), nullptr) << body;
    EXPECT_FALSE(error.ToUTF8().empty()) << body;
    EXPECT_DOUBLE_EQ(out->AsReal(), 7.0) << body;
  }
  EXPECT_EQ(QELWskParmFactory::MakeFormula("f", "", nullptr, {len}, "a1"), nullptr);
  EXPECT_EQ(QELWskParmFactory::MakeFormula("f", "", out, {out}, "a1"), nullptr);
}

TEST_F(QELWskFormulaTest, ValueErrorsAreReportedAndKeepTheOutput) {
  QELWskParm* a = Make(QELParmDictionary::LengthType(), "a", "10mm");
  QELWskParm* d = Make(QELParmDictionary::RealType(), "d", "2");
  QELWskParm* out = Make(QELParmDictionary::LengthType(), "out", "0mm");
  formula = QELWskParmFactory::MakeFormula("f", "", out, {a, d}, "a / d");
  ASSERT_NE(formula, nullptr);
  EXPECT_DOUBLE_EQ(out->AsReal(), 5.0);
  d->Valuate(0.0);
  EXPECT_DOUBLE_EQ(out->AsReal(), 5.0);
  EXPECT_EQ(formula->IsUpdated(), 0);
  EXPECT_EQ(formula->CanBeEvaluated(), 0);
  EXPECT_EQ(formula->GetError().ToUTF8(), "division by zero");
  d->Valuate(4.0);
  EXPECT_DOUBLE_EQ(out->AsReal(), 2.5);
  EXPECT_TRUE(formula->GetError().ToUTF8().empty());

  // A new body that does not fit keeps the old one.
  EXPECT_EQ(formula->Modify({a}, "a1 + a2"), E_FAIL);
  EXPECT_EQ(formula->Show().ToUTF8(), "a / d");
  ASSERT_EQ(formula->Modify({a}, "a1 * 3"), S_OK);
  EXPECT_EQ(formula->Evaluate(), 1);
  EXPECT_DOUBLE_EQ(out->AsReal(), 30.0);
  d->Valuate(1.0);  // no longer an input
  EXPECT_DOUBLE_EQ(out->AsReal(), 30.0);
}

// With a = 5, b = 6 and c = 60. Adding ca makes a loop from c back to a; the test requires only
// that valuating a then ends with a finite c.
TEST_F(QELWskFormulaTest, ChainedFormulasAndLoopsStop) {
  QELWskParm* a = Make(QELParmDictionary::RealType(), "a", "1");
  QELWskParm* b = Make(QELParmDictionary::RealType(), "b", "0");
  QELWskParm* c = Make(QELParmDictionary::RealType(), "c", "0");
  formula = QELWskParmFactory::MakeFormula("ab", "", b, {a}, "a + 1");
  QELFormula* bc = QELWskParmFactory::MakeFormula("bc", "", c, {b}, "b * 10");
  ASSERT_TRUE(formula && bc);
  a->Valuate(5.0);
  EXPECT_DOUBLE_EQ(c->AsReal(), 60.0);
  // c feeds a back: each formula runs once per change instead of forever.
  QELFormula* ca = QELWskParmFactory::MakeFormula("ca", "", a, {c}, "c");
  ASSERT_NE(ca, nullptr);
  a->Valuate(1.0);
  EXPECT_TRUE(std::isfinite(c->AsReal()));
  ca->Release();
  bc->Release();
}
}  // namespace
