/*
 * Tests the rich-text reader `Parse` against hand-written inputs and against the output of
 * `EncodeString`. Each test fills the fixture's `groups` list, then checks the parsed text,
 * properties and header tables. The header group from `GetHeaderGroup()` is shared and filled by
 * both the reader and the writer, so it must be cleaned or deleted before every parse.
 * `DrwRtfLastStepResult()` reports how the last parse ended even when `Parse` itself returns 0.
 */
#include <random>

#include "QELDrwRtfParser.h"
#include "QELDrwTextTestSupport.h"

namespace {

class ParserTest : public QELDrwTextTest {
 protected:
  // Frees the previous groups and empties the shared header first; otherwise fonts and colours
  // from an earlier input would stay in the tables this parse indexes into.
  int Read(const char* text, int headerOnly = 0) {
    DeleteListOfGroup(groups);
    GetHeaderGroup()->Clean();
    return Parse(text, groups, headerOnly);
  }
};

TEST_F(ParserTest, ReadsWhatTheWriterWrote) {
  // The three inner groups give three text groups, indexed from 1. The escaped braces, backslash
  // and `\tab` become literal characters, and the field's `\qvindex-3` becomes the third group's
  // variable.
  ASSERT_EQ(Read("{{\\fonttbl{\\f1 SSS1;}}{\\colortbl}{\\ql\\fs4233\\f0\\cf0\\b Hi\\par}"
                 "{\\qc\\fs3000\\f0\\cf0\\chbrdr\\qvblos x\\{\\}\\\\\\tab}"
                 "{\\field{\\*\\qvindex-3}{\\fldrslt {\\qr\\fs4233\\f0\\cf0\\chbrdr\\qvblos\\brdrst S}}}}"),
            0);
  EXPECT_EQ(DrwRtfLastStepResult(), 0);
  ASSERT_EQ(groups.Size(), 3);
  EXPECT_EQ(Texts(), "[Hi\n][x{}\\\t][S]");
  EXPECT_EQ(Prop(1, DrwBold), 1);
  EXPECT_EQ(Prop(1, DrwParagraph), 1);
  EXPECT_EQ(Prop(2, DrwSize), 3000);
  EXPECT_EQ(Prop(2, DrwJustification), 2);
  EXPECT_EQ(Prop(2, DrwTab), 1);
  EXPECT_EQ(Prop(2, DrwFrame), 9);
  EXPECT_EQ(groups[3]->Variable(), -3);
  EXPECT_EQ(Prop(3, DrwFrame), -9);
  EXPECT_EQ(Prop(3, DrwJustification), 3);
  // The expected values equal running totals of the group lengths: 3 for "Hi" plus the line feed,
  // 3+5=8 after the second group, and 9 after "S".
  EXPECT_EQ(Ends(), "3 8 9 ");
}

TEST_F(ParserTest, ControlWordValues) {
  struct Case {
    const char* input;
    int property;
    int expected;
  };
  const Case cases[] = {
      {"{{\\b0 x}}", DrwBold, 0},          {"{{\\ul0 x}}", DrwUnderline, 1},
      {"{{\\fs x}}", DrwSize, 24},         {"{{\\fs-12 x}}", DrwSize, -12},
      {"{{\\ql\\qc\\qj x}}", DrwJustification, 4},
      {"{{\\charscalex x}}", DrwScale, 100}, {"{{\\fs99999999999 x}}", DrwSize, 2147483647},
      {"{{\\chbrdr\\brdrs x}}", DrwFrame, 1},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Read(c.input), 0) << c.input;
    ASSERT_EQ(groups.Size(), 1) << c.input;
    EXPECT_EQ(Prop(1, c.property), c.expected) << c.input;
  }
}

TEST_F(ParserTest, TablesReachTheHeader) {
  ASSERT_EQ(Read("{{\\fonttbl{\\f2 SYM1;}{\\f0 Zero;}}{\\colortbl\\red300\\green1\\blue2;\\red0\\green0\\blue0;}"
                 "{\\ql\\fs4233\\f2\\cf2 a;b}}"),
            0);
  QELDrwHeaderGroup* header = GetHeaderGroup();
  ASSERT_EQ(header->GetListOfHeaderColor().Size(), 3);
  // Red 300 becomes 0x2C and fills the top byte, green and blue fill the next two, and the low
  // byte is always 0xFF.
  EXPECT_EQ(header->GetListOfHeaderColor()[2], static_cast<int>(0x2C0102FFu));  // 300 keeps its low byte
  EXPECT_EQ(header->GetListOfHeaderColor()[3], 0x000000FF);
  QELUnicodeString name;
  header->GetFontFromHeader(2, name);
  EXPECT_EQ(name.ToUTF8(), "SYM1");
  // List positions are the font index plus one, so `\f0` lands at position 1.
  EXPECT_EQ(header->GetListOfHeaderFont()[1].ToUTF8(), "Zero");
  header->GetFontFromHeader(0, name);
  EXPECT_EQ(name.ToUTF8(), "SSS1");  // index 0 stays the default drafting font
  EXPECT_EQ(Texts(), "[a;b]");
  EXPECT_EQ(Prop(1, DrwFont), 2);
}

TEST_F(ParserTest, HeaderOnlyStopsAfterBothTables) {
  ASSERT_EQ(Read("{{\\fonttbl{\\f1 SYM2;}}{\\colortbl\\red1\\green2\\blue3;}{\\ql lost}}", 1), 0);
  // Stopping after the tables still returns 0. Only the step result, 99, tells that the body was
  // not read.
  EXPECT_EQ(DrwRtfLastStepResult(), 99);
  EXPECT_EQ(GetHeaderGroup()->GetListOfHeaderFont()[2].ToUTF8(), "SYM2");
  EXPECT_EQ(GetHeaderGroup()->GetListOfHeaderColor().Size(), 2);
  for (const QELDrwTextGroup* group : groups) EXPECT_EQ(group->Length(), 0);
}

TEST_F(ParserTest, SkippedAndIgnoredInput) {
  struct Case {
    const char* input;
    const char* texts;
  };
  // These cases show that `\*` destinations and the style sheet are dropped with all their
  // contents, and that an unknown word is dropped but its text is kept. `\'41` and `\~` vanish, as
  // do raw tabs and line breaks, `\bin3` takes the next three bytes as text, and anything after
  // the last closing brace is ignored.
  const Case cases[] = {
      {"{{\\*\\unknown {a\\b}b}{\\ql c}}", "[c]"},
      {"{{\\unknown a}}", "[a]"},
      {"{{\\stylesheet{\\s1 x;}{y\\par}}{\\ql z}}", "[z]"},
      {"{{\\ql a\\'41\\~b}}", "[ab]"},
      {"{{\\ql a\tb\nc\r}}", "[abc]"},
      {"{{\\ql \\bin3 {}\\z}}", "[{}\\z]"},
      {"{{\\ql a}}tail", "[a]"},
      {"", "[]"},
      {"{}", "[]"},
      // Text and words before the first brace get a group of their own.
      {"\\b ab{\\i cd}", "[ab][cd]"},
      {"plain text", "[plain text]"},
      // An outer group that opens a table or a field directly.
      {"{\\fonttbl{\\f1 SYM1;}}{\\ql x}", "[x]"},
      {"{\\field{\\*\\qvindex-2}{\\fldrslt {\\ql s}}}", "[s]"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Read(c.input), 0) << c.input;
    EXPECT_EQ(Texts(), c.texts) << c.input;
  }
  // `groups` still holds the last case, whose field index becomes the variable.
  EXPECT_EQ(groups[1]->Variable(), -2);
}

TEST_F(ParserTest, EmptyTextKeepsTheLookOfItsLastGroup) {
  // Both groups are empty, so they fold into one group that carries the second group's size and
  // justification.
  ASSERT_EQ(Read("{{\\ql\\b }{\\qr\\fs2000 }}"), 0);
  ASSERT_EQ(groups.Size(), 1);
  EXPECT_EQ(Prop(1, DrwSize), 2000);
  EXPECT_EQ(Prop(1, DrwJustification), 3);
}

// Only a stray brace at the very start makes `Parse` fail. The other faults return 0 and show up
// in the step result: 3 for an extra brace, 4 for an unclosed group, and 2 for input cut off after
// a backslash or a sign.
TEST_F(ParserTest, MalformedInput) {
  EXPECT_EQ(Read("}}abc"), 3);
  EXPECT_EQ(DrwRtfLastStepResult(), 3);
  EXPECT_EQ(Read("{a}}"), 0);  // nothing follows the extra brace
  EXPECT_EQ(DrwRtfLastStepResult(), 3);
  EXPECT_EQ(Read("{{\\ql a}"), 0);
  EXPECT_EQ(DrwRtfLastStepResult(), 4);
  EXPECT_EQ(Read("{{\\ql a\\"), 0);
  EXPECT_EQ(DrwRtfLastStepResult(), 2);
  EXPECT_EQ(Read("{{\\fs-"), 0);
  EXPECT_EQ(DrwRtfLastStepResult(), 2);
  // A huge font index in a table is refused, not filled up to.
  EXPECT_EQ(Read("{{\\fonttbl{\\f2000000000 X;}}{\\ql a}}"), 0);
  // The table keeps only its entry from before the parse.
  EXPECT_EQ(GetHeaderGroup()->GetListOfHeaderFont().Size(), 1);
  EXPECT_EQ(Texts(), "[a]");
}

// Writing then reading gives the same groups for every list the writer can
// represent: no empty groups, no carriage returns, tab counts of 0 or 1, and no
// line feed or tab inside a group (the reader drops those).
TEST_F(ParserTest, WriteThenReadRoundTrips) {
  // A fixed seed makes every failing round reproducible.
  std::mt19937 random(20240611);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // Braces, the backslash and non-ASCII letters push the writer's escaping and the reader's
  // unescaping.
  const char32_t alphabet[] = {U'a', U'Z', U' ', U';', U'{', U'}', U'\\', U'*', U'0', U'-', U'é', U'語'};
  for (int round = 0; round < 300; ++round) {
    DeleteListOfGroup(groups);
    GetHeaderGroup()->Clean();
    QELListPtrQELDrwTextGroup written;
    const int count = 1 + pick(5);
    for (int k = 0; k < count; ++k) {
      auto* g = new QELDrwTextGroup;
      std::u32string text;
      for (int c = 1 + pick(6); c > 0; --c) text += alphabet[pick(12)];
      g->Characters() = text;
      for (int p = DrwBold; p <= DrwSuperscript; ++p)
        if (pick(3) == 0) g->SetParam(p, 1);
      g->SetParam(DrwSize, 1000 + pick(9000));
      g->SetParam(DrwJustification, 1 + pick(4));
      const int frames[] = {0, 1, 6, 9, -1, -6, -9};
      g->SetParam(DrwFrame, frames[pick(7)]);
      g->SetParam(DrwScale, pick(2) ? 100 : 50 + pick(100));
      if (pick(4) == 0) g->SetEncodedColor(static_cast<int>(random() | 0xFFu));
      if (pick(4) == 0) g->SetParam(DrwFont, QELUnicodeString(pick(2) ? "SYM1" : "SSS3"));
      int ending = pick(3);
      if (ending == 1) g->SetParam(DrwParagraph, 1);
      if (ending == 2) g->SetParam(DrwTab, 1);
      // The variable is either a positive 1 to 9 or the negated font index minus one.
      if (pick(6) == 0) g->SetVariable(pick(2) ? 1 + pick(9) : -g->FontIndex() - 1);
      written.Append(g);
    }
    QELUnicodeString encoded;
    EncodeString(written, encoded, 2);
    // The header the groups index into is the one just written: read it back fresh.
    QELListValQELUnicodeString fonts = GetHeaderGroup()->GetListOfHeaderFont();
    QELListVal<int> colors = GetHeaderGroup()->GetListOfHeaderColor();
    DeleteHeaderGroup();
    ASSERT_EQ(Parse(encoded, groups, 0), 0) << encoded.ToUTF8();
    ASSERT_EQ(groups.Size(), written.Size()) << encoded.ToUTF8();
    for (int k = 1; k <= groups.Size(); ++k) {
      const QELDrwTextGroup& a = *written[k];
      const QELDrwTextGroup& b = *groups[k];
      EXPECT_EQ(a.Characters(), b.Characters()) << encoded.ToUTF8();
      EXPECT_EQ(a.StyleFlags(), b.StyleFlags());
      EXPECT_EQ(a.Size(), b.Size());
      EXPECT_EQ(a.Justification(), b.Justification());
      EXPECT_EQ(a.FrameCode(), b.FrameCode());
      EXPECT_EQ(a.Scale(), b.Scale());
      EXPECT_EQ(a.Variable(), b.Variable());
      EXPECT_EQ(a.Paragraph(), b.Paragraph());
      EXPECT_EQ(a.TabCount(), b.TabCount());
      if (a.ColorIndex() > 0) {
        int code = 0;
        b.GetEncodedColor(code);
        // Colour list positions are the colour index plus one, as for fonts.
        EXPECT_EQ(colors[a.ColorIndex() + 1], code);
      }
      QELUnicodeString fontB;
      b.GetParam(DrwFont, fontB);
      if (a.FontIndex() > 0) {
        EXPECT_EQ(fonts[a.FontIndex() + 1], fontB);
      }
    }
    DeleteListOfGroup(written);
  }
}

}  // namespace
