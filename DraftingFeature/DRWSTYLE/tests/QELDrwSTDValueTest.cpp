// Typed values of a drafting standard and the consistency of the tolerance and
// numerical-display descriptions made of them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "QELDrwNumDispDescr.h"
#include "QELDrwSTDValue.h"
#include "QELDrwTolerDescr.h"

namespace {

// Without a text the value has its type but has never been stored.
QELDrwSTDValue Typed(int type, const char* text = nullptr) {
  QELDrwSTDValue v;
  v.SetType(type);
  if (text) v.Valuate(text);
  return v;
}

// Each As accessor answers 1 only when a value of exactly its own type has been stored. Otherwise
// it answers 0: AsInteger on a double writes 0 into i (which was -1), and AsCharX8 on a
// 16-character value leaves the buffer as it was.
TEST(DrwSTDValue, AValueIsGivenOnlyAsItsOwnTypeOnceStored) {
  int i = -1;
  double d = -1.;
  float f = -1.f;
  EXPECT_EQ(Typed(QELDrwSTDValue::kDouble, "2.5").AsInteger(i), 0);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(Typed(QELDrwSTDValue::kInteger).AsInteger(i), 0);  // never stored
  EXPECT_EQ(Typed(QELDrwSTDValue::kInteger).IsSet(), 1);       // its flag is -1, not 0
  EXPECT_EQ(Typed(QELDrwSTDValue::kDouble, "2.5").AsDouble(d), 1);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(Typed(QELDrwSTDValue::kFloat, "0.1").AsFloat(f), 1);
  EXPECT_EQ(f, 0.1f);
  QELDrwSTDValue integer = Typed(QELDrwSTDValue::kInteger);
  integer.SetDouble(4.);  // the wrong kind is not stored
  EXPECT_EQ(integer.AsInteger(i), 0);
  char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(Typed(QELDrwSTDValue::kCharX16, "TEXT").AsCharX8(buffer), 0);
  EXPECT_EQ(buffer[0], 'x');
}

// Every text converts and answers 1, even one that is not a number. YES gives 2 and NO gives 1.
// Leading spaces are skipped and trailing characters dropped ("  -12abc" gives -12), "12.9" is cut
// to 12, and "inf" gives 0. Character values are padded with spaces or cut to 8 or 16 characters,
// and only a leading quote is removed: "\"AB\"" gives AB" padded to 8.
TEST(DrwSTDValue, TextsAreConvertedByTheStandardFileRules) {
  const struct {
    int type;
    const char* text;
    std::string expected;
  } cases[] = {
      {QELDrwSTDValue::kInteger, "YES", "2"},
      {QELDrwSTDValue::kInteger, "NO", "1"},
      {QELDrwSTDValue::kInteger, "  -12abc", "-12"},
      {QELDrwSTDValue::kInteger, "x", "0"},
      {QELDrwSTDValue::kInteger, "12.9", "12"},
      {QELDrwSTDValue::kDouble, " 1.5e2mm", "150"},
      {QELDrwSTDValue::kDouble, "inf", "0"},
      {QELDrwSTDValue::kDouble, "-.25", "-0.25"},
      {QELDrwSTDValue::kCharX8, "AB", "AB      "},
      {QELDrwSTDValue::kCharX8, "ABCDEFGHIJ", "ABCDEFGH"},
      {QELDrwSTDValue::kCharX8, "\"AB\"", "AB\"    "},
      {QELDrwSTDValue::kCharX16, "ISO", "ISO             "},
  };
  for (const auto& c : cases) {
    QELDrwSTDValue v = Typed(c.type, c.text);
    std::string got;
    if (c.type == QELDrwSTDValue::kInteger) {
      int i = 0;
      EXPECT_EQ(v.AsInteger(i), 1) << c.text;
      got = std::to_string(i);
    } else if (c.type == QELDrwSTDValue::kDouble) {
      double d = -1.;
      EXPECT_EQ(v.AsDouble(d), 1) << c.text;
      char printed[32];
      // %g prints 150 for 1.5e2 and -0.25 for -.25, which are the forms the expected strings use.
      std::snprintf(printed, sizeof printed, "%g", d);
      got = printed;
    } else {
      QELUnicodeString s;
      EXPECT_EQ(v.AsString(s), 1) << c.text;
      got = s.ToUTF8();
    }
    EXPECT_EQ(got, c.expected) << c.text;
  }
  // A full-width text is given without a terminator.
  char eight[9];
  std::memset(eight, '#', sizeof eight);
  // Exactly 8 characters are written, so the ninth byte keeps its '#'.
  EXPECT_EQ(Typed(QELDrwSTDValue::kCharX8, "ABCDEFGHIJ").AsCharX8(eight), 1);
  EXPECT_EQ(std::string(eight, 9), "ABCDEFGH#");
}

// A Valuate that does not answer 1 fails the test and names the value.
void Fill(QELDrwSTDDescr& d, const std::vector<std::pair<const char*, const char*>>& values) {
  for (const auto& [name, value] : values) EXPECT_EQ(d.Valuate(name, value), 1) << name;
}

// The values in always are required by any type. Type 2 also needs TolFractLine, TolTrailing,
// TolMergeSame and TolShowNull, and type 6 needs TolSepTo_1 to TolSepTo_3. The description is
// consistent only once every value its type requires is set.
TEST(DrwSTDDescr, ATolerancesNeedsFollowItsType) {
  const std::vector<std::pair<const char*, const char*>> always = {
      {"TolName", "T"},      {"TolSepar_1", "1"},  {"TolSepar_2", "1"}, {"TolSymbolH", "2"},
      {"TolPtOnValue", "1"}, {"TolAnchorPt", "1"}, {"TolIntY", "0"},    {"TolIntX", "0"},
      {"TolExtY", "0"},      {"TolExtX", "0"},     {"TolScale", "1"}};
  QELDrwTolerDescr fraction;
  Fill(fraction, always);
  Fill(fraction,
       {{"TolType", "2"}, {"TolFractLine", "1"}, {"TolTrailing", "1"}, {"TolMergeSame", "1"}});
  EXPECT_EQ(fraction.CheckConsistency(), 0);  // TolShowNull is still missing
  Fill(fraction,
       {{"TolShowNull", "1"}, {"NDUnit", "3"}});  // a numerical display's name changes nothing
  EXPECT_EQ(fraction.CheckConsistency(), 1);
  EXPECT_STREQ(fraction.Type(), "TOLERANCE");

  QELDrwTolerDescr limits;
  Fill(limits, always);
  Fill(limits, {{"TolType", "6"}, {"TolSepTo_1", "1"}, {"TolSepTo_2", "1"}});
  EXPECT_EQ(limits.CheckConsistency(), 0);
  Fill(limits, {{"TolSepTo_3", "1"}});
  EXPECT_EQ(limits.CheckConsistency(), 1);
  // A copy keeps every value, so its consistency is the same as the original's.
  QELDrwTolerDescr copy = limits;
  EXPECT_EQ(copy.CheckConsistency(), 1);
}

// A numerical display of n parts with every value its parts need.
QELDrwNumDispDescr Display(const char* parts) {
  QELDrwNumDispDescr d;
  Fill(d, {{"NDName", "MM"},    {"NDType", "1"},     {"NDUnit", "1"},     {"NDFact", parts},
           {"NDGlobFact", "1"}, {"NDNulFac_1", "1"}, {"NDExise", "1"},    {"NDSep1000", "1"},
           {"NDFact_1", "1"},   {"NDValPos_1", "0"}, {"NDSepar_1", "."},  {"NDSepScl_1", "1"},
           {"NDSepPos_1", "0"}, {"NDRestY", "0"},    {"NDFinZer", "1"},   {"NDSepNum", "1"},
           {"NDTypFrac", "1"},  {"NDSepDen", "1"},   {"NDOperY", "0"},    {"NDNulOther", "1"},
           {"NDResScl", "1"},   {"NDRestX", "0"},    {"NDAlignFrac", "1"}});
  return d;
}

TEST(DrwSTDDescr, ANumericalDisplayNeedsTheValuesOfItsParts) {
  EXPECT_EQ(Display("1").CheckConsistency(), 1);
  EXPECT_EQ(Display("2").CheckConsistency(), 0);  // the second part's values are missing
  EXPECT_EQ(Display("4").CheckConsistency(), 0);
  QELDrwNumDispDescr separator = Display("1");
  // NDSepDen 3 makes the otherwise complete display inconsistent, and so does NDUnit 6 below.
  separator.Valuate("NDSepDen", "3");
  EXPECT_EQ(separator.CheckConsistency(), 0);
  QELDrwNumDispDescr unit = Display("1");
  unit.Valuate("NDUnit", "6");
  EXPECT_EQ(unit.CheckConsistency(), 0);
  EXPECT_STREQ(unit.Type(), "NUMERICAL_DISPLAY");
  EXPECT_EQ(unit.GetValue("NDAlignFrac"), nullptr);
}

}  // namespace
