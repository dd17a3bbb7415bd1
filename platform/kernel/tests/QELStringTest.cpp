/*
 * Tests of QELUnicodeString, which counts, searches and cuts by code point, and of QELString,
 * which counts bytes, converts to and from QELUnicodeString and orders strings the same way. The
 * Unicode tests cover malformed UTF-8, wide and UTF-16 conversion within a stated room, lone
 * surrogates, case mapping and number formatting. Many tests are table driven: each case pairs an
 * input with the exact UTF-8 expected back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QELString.h"
#include "QELUnicodeString.h"

namespace {

const char* const kCafe = "caf\xC3\xA9";       // "café", é is two bytes
const char* const kClef = "\xF0\x9D\x84\x9E";  // U+1D11E, four bytes, two UTF-16 units
// The three UTF-8 bytes expected wherever the string replaces input it cannot decode.
const std::string kFFFD = "\xEF\xBF\xBD";

}  // namespace

// A default string is both empty and null. "a" + clef + "b" is 3 code points but 4 UTF-16 units,
// because the clef needs a surrogate pair.
TEST(QELStringUnicode, LengthsCountCodePointsNotBytes) {
  EXPECT_EQ(QELUnicodeString().GetLengthInChar(), 0);
  EXPECT_TRUE(QELUnicodeString().IsNull());
  EXPECT_EQ(QELUnicodeString(kCafe).GetLengthInChar(), 4);
  QELUnicodeString clef(std::string("a") + kClef + "b");
  EXPECT_EQ(clef.GetLengthInChar(), 3);
  EXPECT_EQ(clef.GetLengthInUTF16(), 4);
  EXPECT_STREQ(QELUnicodeString(kCafe).ConvertToChar(), kCafe);
}

// The number of replacements differs by case: a truncated or unfollowed lead byte gives one, while
// the overlong pair, the encoded surrogate and the value past U+10FFFF replace every byte
// separately (2, 3 and 4).
TEST(QELStringUnicode, MalformedUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string input;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"a\xC3", "a" + kFFFD},                               // truncated at the end
      {"\xC3(", kFFFD + "("},                               // lead without continuation
      {"\x80x", kFFFD + "x"},                               // stray continuation
      {"\xC0\xAF", kFFFD + kFFFD},                          // overlong '/'
      {"\xED\xA0\x80", kFFFD + kFFFD + kFFFD},              // encoded surrogate
      {"\xF4\x90\x80\x80", kFFFD + kFFFD + kFFFD + kFFFD},  // past U+10FFFF
      {"\xFF", kFFFD},
  };
  for (const Case& c : cases) {
    QELUnicodeString s(c.input);
    EXPECT_EQ(s.ToUTF8(), c.expected) << "input bytes: " << c.input.size();
    // Each replacement counts as one code point, so the length matches that of the expected text.
    EXPECT_EQ(s.GetLengthInChar(), QELUnicodeString(c.expected).GetLengthInChar());
  }
  // A null char pointer builds a null string.
  EXPECT_TRUE(QELUnicodeString(static_cast<const char*>(nullptr)).IsNull());
}

// Compare answers 2 for equal and 0 otherwise, never a sign. Ordering comes from operator<.
TEST(QELStringUnicode, CompareAnswersTwoForEqualAndOrderFollowsCodePoints) {
  QELUnicodeString a("abc"), same("abc"), other("abd");
  EXPECT_EQ(a.Compare(same), 2);
  EXPECT_EQ(a.Compare(other), 0);
  EXPECT_TRUE(a == same);
  EXPECT_TRUE(a != other);
  EXPECT_TRUE(a < other);
  // U+00E9 sorts after 'z' and before U+1D11E, whatever the byte signs.
  EXPECT_TRUE(QELUnicodeString("z") < QELUnicodeString("\xC3\xA9"));
  EXPECT_TRUE(QELUnicodeString("\xC3\xA9") < QELUnicodeString(kClef));
  // A proper prefix sorts before the longer string.
  EXPECT_TRUE(QELUnicodeString("ab") < QELUnicodeString("abc"));
}

// Positions count code points in "café noir": c0 a1 f2 é3 space4 n5, so "noir" is at 5. From 2 no
// "a" remains (-1). A start past the end gives -1, and the empty needle matches at the start.
TEST(QELStringUnicode, ConcatenationAndSearchUseCodePointPositions) {
  QELUnicodeString s(kCafe);
  s += QELUnicodeString(" noir");
  EXPECT_EQ((QELUnicodeString("x") + s).ToUTF8(), std::string("x") + kCafe + " noir");
  EXPECT_EQ(s.SearchSubString("noir"), 5);
  EXPECT_EQ(s.SearchSubString("\xC3\xA9"), 3);
  EXPECT_EQ(s.SearchSubString("a", 2), -1);
  EXPECT_EQ(s.SearchSubString("a", 1), 1);
  EXPECT_EQ(s.SearchSubString("noir", 100), -1);
  EXPECT_EQ(s.SearchSubString("", 0), 0);
  EXPECT_EQ(s.SearchSubString("x"), -1);
}

// The string is c a f é clef. A length of -1 takes the rest. Length 10 from 4 is clipped to the
// clef. A start at or past 5, a negative start or a zero length each give an empty result.
TEST(QELStringUnicode, ExtractSubStringCutsToWhatTheStringHolds) {
  QELUnicodeString s(std::string(kCafe) + kClef);  // 5 code points
  struct Case {
    int start, length;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {0, 3, "caf"},  {3, 1, "\xC3\xA9"}, {3, -1, std::string("\xC3\xA9") + kClef},
      {4, 10, kClef}, {5, 1, ""},         {9, 2, ""},
      {-1, 2, ""},    {1, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(s.ExtractSubString(c.start, c.length).ToUTF8(), c.expected)
        << c.start << "," << c.length;
}

// Letters, the accented ones included, change case. × and ÷, spaces and digits stay as they are.
TEST(QELStringUnicode, CaseMappingCoversAsciiAndLatin1) {
  QELUnicodeString s("Caf\xC3\xA9 \xC3\x89T\xC3\x89 \xC3\x97\xC3\xB7 1");  // "Café ÉTÉ ×÷ 1"
  EXPECT_EQ(s.ToLower().ToUTF8(), "caf\xC3\xA9 \xC3\xA9t\xC3\xA9 \xC3\x97\xC3\xB7 1");
  EXPECT_EQ(s.ToUpper().ToUTF8(), "CAF\xC3\x89 \xC3\x89T\xC3\x89 \xC3\x97\xC3\xB7 1");
}

// café plus clef is 5 wide units here, one per code point, but 6 UTF-16 units because the clef is
// a pair. The count excludes the terminator. Building back from either form gives an equal string.
TEST(QELStringUnicode, WideAndUtf16FormsRoundTrip) {
  QELUnicodeString s(std::string(kCafe) + kClef);
  wchar_t wide[8] = {};
  int count = -1;
  s.ConvertToWChar(wide, &count);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(std::wstring(wide), std::wstring(L"caf\u00E9\U0001D11E"));
  EXPECT_EQ(QELUnicodeString().BuildFromWChar(wide), s);

  char16_t units[8] = {};
  s.ConvertToUTF16(units, &count);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(std::u16string(units), std::u16string(u"caf\u00E9\U0001D11E"));
  EXPECT_EQ(QELUnicodeString().BuildFromUTF16(units), s);
}

// With room 4, "a" and "b" fit. The clef's pair plus the terminator would need 5, so conversion
// stops at 2 and ends the text at index 2, leaving index 3 untouched. With room 2, only 'a' and
// the terminator fit.
TEST(QELStringUnicode, ConvertersNeverWritePastTheStatedRoom) {
  QELUnicodeString s(std::string("ab") + kClef);
  char16_t units[4] = {u'#', u'#', u'#', u'#'};
  int count = -1;
  s.ConvertToUTF16(units, &count, 4);  // room for 3 units + 0, the pair needs 2
  EXPECT_EQ(count, 2);                 // the pair is not split
  EXPECT_EQ(std::u16string(units), u"ab");
  EXPECT_EQ(units[3], u'#');

  wchar_t wide[2] = {L'#', L'#'};
  s.ConvertToWChar(wide, &count, 2);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(wide[0], L'a');
  EXPECT_EQ(wide[1], L'\0');
}

// Each lone surrogate unit, and a wide value above U+10FFFF, becomes one replacement character.
TEST(QELStringUnicode, LoneSurrogatesAndInvalidWideValuesBecomeReplacement) {
  const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00, 0};
  EXPECT_EQ(QELUnicodeString().BuildFromUTF16(lone).ToUTF8(), "a" + kFFFD + "b" + kFFFD);
  const wchar_t bad[] = {L'x', static_cast<wchar_t>(0x110000), 0};
  EXPECT_EQ(QELUnicodeString().BuildFromWChar(bad).ToUTF8(), "x" + kFFFD);
}

// Doubles print in the shortest form that reads back to the same value: "3" without a fraction,
// 1/3 to 16 digits, an exponent for 1e-7, and the sign kept on -0.
TEST(QELStringUnicode, NumbersReadBackAsTheSameValue) {
  EXPECT_EQ(QELUnicodeString().BuildFromNum(-42).ToUTF8(), "-42");
  struct Case {
    double value;
    const char* text;
  };
  const std::vector<Case> cases = {{2.5, "2.5"}, {3.0, "3"},
                                   {0.1, "0.1"}, {1e-7, "1e-07"},
                                   {-0.0, "-0"}, {1.0 / 3.0, "0.3333333333333333"}};
  for (const Case& c : cases) EXPECT_EQ(QELUnicodeString().BuildFromNum(c.value).ToUTF8(), c.text);
}

// QELString also answers 2 or 0 from Compare, but counts bytes: café is 5 bytes and 4 code points
// once converted.
TEST(QELStringNarrow, ComparesLikeTheUnicodeStringAndConverts) {
  QELString a("DraftingOptions"), b(std::string("Drafting") + "Options");
  EXPECT_EQ(a.Compare(b), 2);
  EXPECT_EQ(a.Compare("Other"), 0);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(QELString("A") < QELString("B"));
  EXPECT_STREQ((a + QELString(".x")).CastToCharPtr(), "DraftingOptions.x");
  EXPECT_EQ(QELString(kCafe).GetLengthInChar(), 5);  // bytes
  EXPECT_EQ(QELString(kCafe).ToUnicode().GetLengthInChar(), 4);
  EXPECT_STREQ(QELString(QELUnicodeString(kCafe)).CastToCharPtr(), kCafe);
  EXPECT_TRUE(QELString(static_cast<const char*>(nullptr)).IsNull());
}

// Code points round-trip through UTF-8. A surrogate value and one past 0x10FFFF cannot be encoded,
// so each comes back as 0xFFFD.
TEST(QELStringCodePoints, RoundTripAndReplaceWhatUtf8CannotHold) {
  QELUnicodeString text("a\xC3\xA9\xF0\x9F\x98\x80");  // a, e acute, an emoji
  std::u32string cps = text.ToCodePoints();
  EXPECT_EQ(cps, (std::u32string{U'a', U'\u00E9', U'\U0001F600'}));
  EXPECT_EQ(QELUnicodeString::FromCodePoints(cps), text);
  EXPECT_EQ(QELUnicodeString::FromCodePoints({0xD800, 0x110000}).ToCodePoints(),
            (std::u32string{0xFFFD, 0xFFFD}));
}
