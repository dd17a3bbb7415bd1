// The drafting symbols: their numbering, and the tags a text's value gives up for them.
#include <gtest/gtest.h>

#include <string>

#include "QELDrwSymbolTable.h"

namespace {

// The symbol's token is a wide-character string; it is turned into UTF-8 so it can be compared
// with the plain literals of the cases.
std::string Tag(const SymbolStruct& symbol) {
  return QELUnicodeString().BuildFromWChar(symbol.token).ToUTF8();
}

// Builds the UTF-8 form of a single code point, so each expected expansion can be written by its
// code point.
std::string Character(char32_t code) {
  return QELUnicodeString::FromCodePoints(std::u32string(1, code)).ToUTF8();
}

// Each sampled index must hold the same tag as the named symbol object, along with the listed code
// and icon; after that, every one of the 32 entries must have a bracketed tag that no earlier
// entry has.
TEST(DrwSymbolTable, SymbolsKeepTheirNumbersTagsAndCharacters) {
  struct Case {
    int index;
    const SymbolStruct* named;
    const char* tag;
    unsigned short code;
    const char* icon;
  } cases[] = {
      {0, &DiameterSymbolStruct, "<DIAMETER>", 0x2300, "I_GDT_Diameter"},
      {3, &DegreeSymbolStruct, "<DEGREE>", 0x00B0, "I_GDT_Degree"},
      {4, &MicroSymbolStruct, "<MICRO>", 0x00B5, "I_GDT_Micro"},
      {14, &FlatnessSymbolStruct, "<FLATNESS>", 0xF000, "I_GDT_Flatness"},
      {17, &CircularRunoutSymbolStruct, "<CIRCULARRUNOUT>", 0x2197, "I_GDT_CircularRunOut"},
      {25, &AtMaximumMaterialConditionSymbolStruct, "<MAXMATERIAL>", 0x24C2, "I_GDT_MaxiMaterial"},
      {31, &ThreadPrefixSymbolStruct, "<THREADPREFIX>", 0x004D, "I_ThreadPrefix"},
  };
  // Asserted, not expected, so the loops below never index past the table: the valid indexes run
  // from 0 to 31.
  ASSERT_EQ(SymbolListSize, 32);
  for (const Case& c : cases) {
    const SymbolStruct& listed = SymbolList[c.index];
    EXPECT_EQ(Tag(listed), c.tag) << c.index;
    EXPECT_EQ(Tag(*c.named), c.tag) << c.index;
    EXPECT_EQ(listed.code, c.code) << c.index;
    EXPECT_STREQ(listed.icon, c.icon) << c.index;
  }
  for (int i = 0; i < SymbolListSize; ++i) {
    const std::string tag = Tag(SymbolList[i]);
    EXPECT_TRUE(tag.size() > 2 && tag.front() == '<' && tag.back() == '>') << i;
    for (int j = 0; j < i; ++j) EXPECT_NE(Tag(SymbolList[j]), tag) << i << " and " << j;
  }
}

// The cases cover a tag used twice in one text and two adjacent tags that begin alike
// ("<CIRCULAR>" and "<CIRCULARRUNOUT>"). One tag expands to a plain ASCII letter. Lowercase,
// unknown or unclosed names come back unchanged, and empty text stays empty.
TEST(DrwSymbolTable, ExpandingReplacesEveryTagAndLeavesOtherNamesAlone) {
  struct Case {
    std::string text;
    std::string expanded;
  } cases[] = {
      {"<DIAMETER>10", Character(0x2300) + "10"},
      {"<DIAMETER>10 <PLUSMINUS>0.1 <DIAMETER>",
       Character(0x2300) + "10 " + Character(0xB1) + "0.1 " + Character(0x2300)},
      {"<CIRCULAR><CIRCULARRUNOUT>", Character(0x25EF) + Character(0x2197)},
      {"<THREADPREFIX>6x1", "M6x1"},
      {"<L> <diameter> <DIAMETER", "<L> <diameter> <DIAMETER"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExpandSymbolTags(QELUnicodeString(c.text)).ToUTF8(), c.expanded) << c.text;
}

}  // namespace
