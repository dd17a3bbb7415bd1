// Texts: fonts by name, widths from the outline metrics, and the same widths on paper.
#include <gtest/gtest.h>

#include <regex>

#include "QEL2DCustomRep.h"
#include "QEL2DGeometricTextGP.h"
#include "QELCairoRender.h"
#include "QELFont.h"
#include "QELRecordRender.h"
#include "QELUnicodeString.h"
#include "QELVisuTestSupport.h"

namespace {
// Builds a text at (20, 20) with the given font, height and angle, and every other argument fixed;
// the caller owns the returned object.
QEL2DGeometricTextGP* Text(const char* text, const char* font, float height = 5.0f, float angle = 0.0f) {
  return new QEL2DGeometricTextGP(QELMathPoint2D(20, 20), QELUnicodeString(text), height, 0, 3, 0,
                                  QELFont::sGetFont(font), 0, angle, 1.0f / 7.0f, 1.0f, 0.0f);
}

// Owns the text only while it is measured.
float Width(const char* text, const char* font) {
  std::unique_ptr<QEL2DGeometricTextGP> gp(Text(text, font));
  return gp->GetWidth();
}

// Gathers the x attribute of each glyph use in the SVG, in document order, so characters drawn
// left to right give rising values.
std::vector<double> GlyphXs(const std::string& svg) {
  std::vector<double> xs;
  std::regex use("<use xlink:href=\"#glyph[^\"]*\" x=\"([-0-9.]+)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), use); it != std::sregex_iterator(); ++it)
    xs.push_back(std::stod((*it)[1]));
  return xs;
}
}  // namespace

// Each name comes back unchanged from its font; an unknown name yields the default font object
// itself, and a null name throws.
TEST(Font, NamesOfTheDrawingsAndTheDefault) {
  for (const char* name : {"SSS1.font", "SYM1.font", "SYM2.font", "Monos.pfb", "KORVI Symbols"}) {
    SCOPED_TRACE(name);
    EXPECT_STREQ(QELFont::sGetFont(name)->GetName(), name);
  }
  EXPECT_EQ(QELFont::sGetFont("NoSuch.font"), QELFont::sGetDefaultFont());
  EXPECT_EQ(QELFont::sGetFont("SSS1.font")->GetStyle(), 0);
  EXPECT_EQ(QELFont::sGetFont("Monos.pfb")->GetStyle(), 1);
  EXPECT_THROW(QELFont::sGetFont(nullptr), std::invalid_argument);
}

TEST(GeometricText, WidthsComeFromTheFont) {
  // SSS1.font is proportional, so four M's exceed four i's by over half again; Monos.pfb gives
  // both strings one width, and an empty string has zero width.
  EXPECT_GT(Width("MMMM", "SSS1.font"), Width("iiii", "SSS1.font") * 1.5f);
  EXPECT_FLOAT_EQ(Width("MMMM", "Monos.pfb"), Width("iiii", "Monos.pfb"));
  EXPECT_FLOAT_EQ(Width("", "SSS1.font"), 0.0f);
  EXPECT_THROW(QEL2DGeometricTextGP(QELMathPoint2D(0, 0), static_cast<const wchar_t*>(nullptr), 5, 0, 3, 0,
                                    QELFont::sGetDefaultFont(), 0, 0, 1.0f / 7, 1, 0),
               std::invalid_argument);
}

TEST(GeometricText, PlacementCodesMoveTheText) {
  std::unique_ptr<QEL2DGeometricTextGP> left(Text("AB", "SSS1.font"));
  std::unique_ptr<QEL2DGeometricTextGP> centred(new QEL2DGeometricTextGP(
      QELMathPoint2D(20, 20), QELUnicodeString("AB"), 5, 1, 2, 0, QELFont::sGetDefaultFont(), 0, 0, 1.0f / 7, 1, 0));
  EXPECT_DOUBLE_EQ(left->GetCharacterOrigins()[0].GetY(), 20.0);  // baseline
  // With codes 1 and 2 the text is centred on its point: x moves left by half the width, y drops 5
  // / 2 = 2.5 to 17.5.
  EXPECT_NEAR(centred->GetCharacterOrigins()[0].GetX(), 20.0 - left->GetWidth() / 2, 1e-5);
  EXPECT_NEAR(centred->GetCharacterOrigins()[0].GetY(), 17.5, 1e-5);  // half the capital height below
  float capital, top;
  left->GetUpperValues(capital, top);
  // The capital height equals the text height asked for, 5.
  EXPECT_FLOAT_EQ(capital, 5.0f);
  EXPECT_GT(top, capital);
}

TEST(GeometricText, SvgGlyphsSitWhereTheLayoutPutThem) {
  for (const char* text : {"MMMM", "iiii"}) {
    SCOPED_TRACE(text);
    QEL2DCustomRep rep;
    QEL2DGeometricTextGP* gp = Text(text, "SSS1.font");
    rep.AddGP(gp);
    // Each pass overwrites the same scratch file.
    std::string file = QELVisuScratch("text.svg");
    QELCairoRender(100, 50).WriteSVG(rep, file);
    std::vector<double> xs = GlyphXs(QELVisuReadFile(file));
    // Stops the pass here so that front() and back() are never read from an empty vector.
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_NEAR(xs.front(), 20.0, 1e-3);
    // Four equal characters: the last starts three quarters of the width along.
    EXPECT_NEAR(xs.back() - xs.front(), 0.75 * gp->GetWidth(), 1e-3);
  }
}

TEST(GeometricText, DumpKeepsFontHeightAngleAndScales) {
  QEL2DCustomRep rep;
  // Height, angle and the last two arguments differ from those of Text, so a dump that drops any
  // of them no longer matches text.txt.
  rep.AddGP(new QEL2DGeometricTextGP(QELMathPoint2D(10, 5), QELUnicodeString("A1"), 3.5f, 0, 3, 0,
                                     QELFont::sGetFont("Monos.pfb"), 0, 90.0f, 1.0f / 7, 0.8f, 15.0f));
  QELRecordRender render;
  render.Draw(rep);
  QELVisuExpectReference(render.GetDump(), "text.txt");
}
