/*
 * Checks two text utilities. EncodeRGB puts red in the top byte, and the alpha reads back as 255
 * whatever value is given. TruncateStg offers candidate line breaks as head and tail pairs.
 */
#include <gtest/gtest.h>

#include "QELDrwTextUtilities.h"

namespace {

TEST(TextUtilitiesTest, ColourPacking) {
  int red = 255, green = 0, blue = 0, alpha = 12, code = 0;
  EncodeRGB(red, green, blue, alpha, code);
  EXPECT_EQ(static_cast<unsigned>(code), 0xFF0000FFu);
  int r = 0, g = 0, b = 0, a = 0;
  DecodeRGB(code, r, g, b, a);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(a, 255);
  // With red at 256, out of range, the whole code comes out as 255.
  red = 256;
  EncodeRGB(red, green, blue, alpha, code);
  EXPECT_EQ(code, 255);
  red = 1, green = 2, blue = 3;
  EncodeRGB(red, green, blue, alpha, code);
  DecodeRGB(code, r, g, b, a);
  EXPECT_EQ(r * 10000 + g * 100 + b, 10203);
}

// Lists each candidate as (head|tail) in the order TruncateStg returns them; the lists are indexed
// from 1.
std::string Pairs(const char* text, int mode, const char* previous = "") {
  QELListValQELUnicodeString heads, tails;
  TruncateStg(text, heads, tails, mode, previous);
  std::string out;
  for (int k = 1; k <= heads.Size(); ++k) out += "(" + heads[k].ToUTF8() + "|" + tails[k].ToUTF8() + ")";
  return out;
}

TEST(TextUtilitiesTest, CandidateBreaks) {
  EXPECT_EQ(Pairs("ab cd-ef", 0), "(ab cd-|ef)(ab|cd-ef)");
  EXPECT_EQ(Pairs("abc", 0), "(ab|c)(a|bc)");
  EXPECT_EQ(Pairs("abc", 0, "x "), "(|abc)");
  EXPECT_EQ(Pairs("x", 0), "(|x)");
  EXPECT_EQ(Pairs("x", 2), "(x|)");
  EXPECT_EQ(Pairs("ab cd", 1), "(ab|cd)(a|b cd)");
  EXPECT_EQ(Pairs("", 0), "(|)");
}

}  // namespace
