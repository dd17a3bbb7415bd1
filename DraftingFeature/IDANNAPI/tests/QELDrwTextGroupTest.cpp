/*
 * Checks how text groups and the header group are written in the RTF-style markup and how group
 * properties behave. A single group writes its justification, size, font and colour indexes, then
 * style and frame keywords in a fixed order, then its escaped text with tabs and paragraph marks.
 * The list writer is checked in each mode: header only, body only, or both, with the header built
 * from the fonts and colours the groups registered. The rest covers rules that the writer relies
 * on: exclusive styles, frame run markers, merge rules, the header's lookups and fallbacks, and
 * the keyword table, which exists only while the header group does.
 */
#include "QELDrwRtfKeyword.h"
#include "QELDrwTextTestSupport.h"

namespace {

// Mode -1 gives only the outer braces, 0 the header alone, 1 the groups alone and 2 both, as the
// tests below show.
std::string Encoded(const QELListPtrQELDrwTextGroup& groups, int mode) {
  QELUnicodeString out;
  EncodeString(groups, out, mode);
  return out.ToUTF8();
}

using WriterTest = QELDrwTextTest;

TEST_F(WriterTest, WritesGroupsByteForByte) {
  QELDrwTextGroup* hi = Add("Hi");
  hi->SetParam(DrwBold, 1);
  hi->SetParam(DrwParagraph, 1);
  // A group with the default justification writes \ql, and its paragraph flag becomes \par after
  // the text.
  EXPECT_EQ(Encoded(groups, 1), "{{\\ql\\fs4233\\f0\\cf0\\b Hi\\par}}");

  struct Case {
    const char* what;
    void (*setUp)(QELDrwTextGroup&);
    const char* expected;
  };
  // Each case starts from "x" with justification 2, written as \qc. The frame keywords follow the
  // style keywords. An ending code adds \brdrst, and an odd code such as 4 writes only \chbrdr.
  const Case cases[] = {
      {"frame -9", [](QELDrwTextGroup& g) { g.SetParam(DrwFrame, -9); },
       "{\\qc\\fs4233\\f0\\cf0\\chbrdr\\qvblos\\brdrst x}"},
      {"frame 1, scale", [](QELDrwTextGroup& g) { g.SetParam(DrwFrame, 1); g.SetParam(DrwScale, 80); },
       "{\\qc\\fs4233\\f0\\cf0\\chbrdr\\brdrs\\charscalex80 x}"},
      {"frame 6, all styles in order",
       [](QELDrwTextGroup& g) {
         g.SetParam(DrwFrame, 6);
         // The styles are set in reverse order, yet they are written as \b\i\ol\strike\super, so
         // the writer's order does not depend on the order of the calls.
         for (int p : {DrwSuperscript, DrwStrike, DrwOverline, DrwItalic, DrwBold}) g.SetParam(p, 1);
       },
       "{\\qc\\fs4233\\f0\\cf0\\b\\i\\ol\\strike\\super\\chbrdr\\qvbtri x}"},
      {"odd frame code writes no shape", [](QELDrwTextGroup& g) { g.SetFrameCode(4); },
       "{\\qc\\fs4233\\f0\\cf0\\chbrdr x}"},
      {"tab count 3 writes one tab", [](QELDrwTextGroup& g) { g.SetParam(DrwTab, 3); },
       "{\\qc\\fs4233\\f0\\cf0 x\\tab}"},
      {"symbol group", [](QELDrwTextGroup& g) { g.SetVariable(-3); },
       "{\\field{\\*\\qvindex-3}{\\fldrslt {\\qc\\fs4233\\f0\\cf0 x}}}"},
  };
  for (const Case& c : cases) {
    QELDrwTextGroup group;
    group.SetString("x");
    group.SetParam(DrwJustification, 2);
    c.setUp(group);
    QELUnicodeString out;
    group.EncodeGroup(out);
    EXPECT_EQ(out.ToUTF8(), c.expected) << c.what;
  }
}

TEST_F(WriterTest, EscapesMarkupButKeepsInnerBreaks) {
  Add("a{b}\\c\td\ne");
  // Braces and backslashes are escaped, while the tab and line feed inside the string are written
  // as they are.
  EXPECT_EQ(Encoded(groups, 1), "{{\\ql\\fs4233\\f0\\cf0 a\\{b\\}\\\\c\td\ne}}");
}

TEST_F(WriterTest, HeaderPartAndModes) {
  EXPECT_EQ(Encoded(groups, -1), "{}");
  // After a clean header: the default font alone, with index 1; no colour.
  EXPECT_EQ(Encoded(groups, 0), "{{\\fonttbl{\\f1 SSS1;}}{\\colortbl}}");

  QELDrwHeaderGroup* header = GetHeaderGroup();
  int font = 3;
  header->AddFontToHeader(font, "SYM1");  // entries 2 and 3 stay undefined
  int index = 0;
  // The call returns 1 when it adds the colour and 0 when it finds it again, and the index is 1
  // both times.
  EXPECT_EQ(header->GetIndexFromHeader(0xFF0000FF, index), 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(header->GetIndexFromHeader(0xFF0000FF, index), 0);
  EXPECT_EQ(index, 1);
  Add("x");
  EXPECT_EQ(Encoded(groups, 2),
            "{{\\fonttbl{\\f3 SYM1;}}{\\colortbl\\red255\\green0\\blue0;}{\\ql\\fs4233\\f0\\cf0 x}}");
}

TEST_F(WriterTest, PropertiesAndExclusions) {
  QELDrwTextGroup g;
  g.SetParam(DrwOverline, 1);
  g.SetParam(DrwUnderline, 1);
  // Overline and underline exclude each other, as do superscript and subscript. In each pair the
  // one set later wins.
  EXPECT_EQ(g.StyleFlags(), 1 << DrwUnderline);
  g.SetParam(DrwSuperscript, 1);
  g.SetParam(DrwSubscript, 1);
  EXPECT_EQ(g.StyleFlags(), (1 << DrwUnderline) | (1 << DrwSubscript));

  g.SetString("ab");
  g.SetParam(DrwParagraph, 1);
  // Setting the paragraph flag twice still adds only one line feed. GetString(0) includes it,
  // GetString(1) leaves it out, and EndPosition counts it.
  g.SetParam(DrwParagraph, 1);
  EXPECT_EQ(g.GetString(0).ToUTF8(), "ab\n");
  EXPECT_EQ(g.GetString(1).ToUTF8(), "ab");
  EXPECT_EQ(g.EndPosition(), 3);
  g.SetParam(DrwParagraph, 0);
  EXPECT_EQ(g.GetString(0).ToUTF8(), "ab");
  EXPECT_EQ(g.EndPosition(), 2);

  g.SetParam(DrwFrame, 9);
  // 127 is the end marker: it turns the open run 9 into -9. -127 on a run that has already ended
  // changes nothing.
  g.SetParam(DrwFrame, 127);  // the marker ends a positive run
  int frame = 0;
  g.GetParam(DrwFrame, frame);
  EXPECT_EQ(frame, -9);
  g.SetParam(DrwFrame, -127);
  g.GetParam(DrwFrame, frame);
  EXPECT_EQ(frame, -9);

  g.SetParam(DrwSize, 2.5);
  // The scale is multiplied by 100 and truncated, so 0.755 becomes 75.
  g.SetParam(DrwScale, 0.755);
  EXPECT_EQ(g.Size(), 2500);
  EXPECT_EQ(g.Scale(), 75);

  g.SetVariable(-2);
  int variable = 7;
  // A negative variable marks a symbol group, and reading DrwVariable reports 0 for it.
  g.GetParam(DrwVariable, variable);
  EXPECT_EQ(variable, 0);
}

TEST_F(WriterTest, MergeRules) {
  QELDrwTextGroup a, b;
  a.SetString("a");
  b.SetString("b");
  a.SetParam(DrwFrame, 6);
  b.SetParam(DrwFrame, -6);
  EXPECT_EQ(QELDrwTextGroup(a).MergeGroups(b, 0), 0);  // rule 0 wants equal codes
  QELDrwTextGroup merged(a);
  // Rule 1 accepts codes 6 and -6 and keeps -6, so the merged group still ends the run.
  ASSERT_EQ(merged.MergeGroups(b, 1), 1);
  EXPECT_EQ(merged.GetString(0).ToUTF8(), "ab");
  EXPECT_EQ(merged.FrameCode(), -6);
  EXPECT_EQ(merged.EndPosition(), 2);

  QELDrwTextGroup ended(a);
  ended.SetParam(DrwTab, 1);
  // A group that ends in a tab does not merge with the next one.
  EXPECT_EQ(ended.MergeGroups(b, 1), 0);
  b.SetParam(DrwFrame, 6);
  QELDrwTextGroup scaled(b);
  scaled.SetParam(DrwScale, 50);
  EXPECT_EQ(QELDrwTextGroup(b).MergeGroups(scaled, 0), 1);  // scale is not compared
}

TEST_F(WriterTest, HeaderFontsAndColours) {
  QELDrwHeaderGroup* header = GetHeaderGroup();
  QELUnicodeString name;
  EXPECT_EQ(header->GetFontFromHeader(0, name), 0);
  EXPECT_EQ(name.ToUTF8(), "SSS1");
  // An index with no entry returns 1 and the name "Undefined Font".
  EXPECT_EQ(header->GetFontFromHeader(5, name), 1);
  EXPECT_EQ(name.ToUTF8(), "Undefined Font");

  QELDrwTextGroup g;
  g.SetParam(DrwFont, QELUnicodeString("SYM1"));
  // Setting the same font name twice adds only one header entry.
  g.SetParam(DrwFont, QELUnicodeString("SYM1"));
  EXPECT_EQ(g.FontIndex(), 1);
  EXPECT_EQ(header->GetListOfHeaderFont().Size(), 2);
  g.GetParam(DrwFont, name);
  EXPECT_EQ(name.ToUTF8(), "SYM1");
  int bold = 0, italic = 0;
  g.SetParam(DrwBold, 1);
  g.GetRealFont(name, bold, italic);
  // The bold flag stays 1 even though no bold variant exists and the regular file is returned.
  EXPECT_EQ(name.ToUTF8(), "SYM1.font");  // no bold variant: the regular one
  EXPECT_EQ(bold, 1);

  g.SetParam(DrwFont, QELUnicodeString("NoSuchFont"));
  g.GetRealFont(name, bold, italic);
  EXPECT_EQ(name.ToUTF8(), "SSS1.font");  // falls back to the default font

  int index = -1;
  // The oversized index is still accepted, returns 1 and adds a third entry.
  EXPECT_EQ(header->AddFontToHeader(index = 1000000, "Huge"), 1);
  EXPECT_EQ(header->GetListOfHeaderFont().Size(), 3);

  int code = 7;
  EXPECT_EQ(header->GetColorFromHeader(9, code), 1);
  EXPECT_EQ(code, 0);
  g.SetEncodedColor(0x00FF00FF);
  g.GetEncodedColor(code);
  EXPECT_EQ(code, 0x00FF00FF);

  // Clean leaves one font and one colour entry, as they were after the fixture's reset.
  header->Clean();
  EXPECT_EQ(header->GetListOfHeaderFont().Size(), 1);
  EXPECT_EQ(header->GetListOfHeaderColor().Size(), 1);
}

TEST_F(WriterTest, KeywordTableLivesWithTheHeader) {
  GetHeaderGroup();
  const DrwRtfKeyword* table = DrwRtfKeywordTable();
  ASSERT_NE(table, nullptr);
  EXPECT_STREQ(table[31].keyword, "stylesheet");
  EXPECT_STREQ(table[65].keyword, "xe");
  EXPECT_STREQ(table[70].keyword, "qvblos");
  EXPECT_EQ(DrwRtfFindKeyword(U"B"), nullptr);
  // The default value -127 matches the end marker that SetParam(DrwFrame, -127) uses. No entry is
  // found for the uppercase "B".
  EXPECT_EQ(DrwRtfFindKeyword(U"brdrst")->defaultValue, -127);
  DeleteHeaderGroup();
  // Deleting the header group releases the keyword table.
  EXPECT_EQ(DrwRtfKeywordTable(), nullptr);
}

TEST_F(WriterTest, ResetString) {
  QELDrwTextGroup g;
  g.SetString("val");
  g.SetVariable(4);
  g.ResetString(0);
  EXPECT_EQ(g.Length(), 0);
  EXPECT_EQ(g.Variable(), 0);
  g.SetString("val");
  g.SetVariable(4);
  g.SetParam(DrwParagraph, 1);
  // With a paragraph flag, ResetString(0) keeps the line feed and the variable number.
  // ResetString(1) also clears the flag.
  g.ResetString(0);  // keeps the closing line feed alone
  EXPECT_EQ(g.GetString(0).ToUTF8(), "\n");
  EXPECT_EQ(g.Variable(), 4);
  g.ResetString(1);
  EXPECT_EQ(g.Length(), 0);
  EXPECT_EQ(g.Paragraph(), 0);
}

}  // namespace
