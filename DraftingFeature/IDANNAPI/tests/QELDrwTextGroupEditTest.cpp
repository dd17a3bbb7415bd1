/*
 * Exercises the editing functions that work on the fixture's list of text groups: setting and
 * reading one property over a range of characters, replacing text, inserting symbols, variables
 * and whole groups, and locating groups. Positions count from 1 and ranges are inclusive; a range
 * of 0 to 0 means the whole text, or appending when text is inserted. The checks go through
 * fixture helpers that show each group's text in brackets, the running end position of each group,
 * and each group's value for one property. Editing splits groups where a range cuts them and
 * merges neighbours that end up alike. Fonts and colours used by the groups are added to the
 * shared header group, which also carries the settings applied to an empty list.
 */
#include "QELDrwTextTestSupport.h"

namespace {

using EditTest = QELDrwTextTest;

// Bold on positions 3 to 5 of "abcdefg" cuts out "cde", so the ends are 2, 5 and 7, and the digit
// sum 10 means that only the middle group is bold. Reading over 2 to 4 spans mixed groups, so same
// is 0 and value matches the first group of the range. Clearing bold makes all three groups alike
// again, and they merge.
TEST_F(EditTest, BoldOnARangeSplitsAndClearingMergesBack) {
  Add("abcdefg");
  SetParameter(groups, DrwBold, 3, 5, 1);
  EXPECT_EQ(Texts(), "[ab][cde][fg]");
  EXPECT_EQ(Ends(), "2 5 7 ");
  EXPECT_EQ(Prop(1, DrwBold) * 100 + Prop(2, DrwBold) * 10 + Prop(3, DrwBold), 10);
  int value = 0, same = 0;
  GetParameter(groups, DrwBold, 2, 4, value, same);
  EXPECT_EQ(same, 0);
  EXPECT_EQ(value, 0);
  SetParameter(groups, DrwBold, 3, 5, 0);
  EXPECT_EQ(Texts(), "[abcdefg]");
  EXPECT_EQ(Ends(), "7 ");
  // Reversed ranges are put in order.
  SetParameter(groups, DrwItalic, 5, 3, 1);
  EXPECT_EQ(Texts(), "[ab][cde][fg]");
}

// A positive frame code keeps a run open and a negative one ends it. That is why a single framed
// group reads -9, while framing positions 3 to 6 gives 6 on group 2 and -6 on group 3.
// GetParameter still reports that run as one value, 6, with same set to 1.
TEST_F(EditTest, FrameRanges) {
  // Distinct sizes keep the groups apart; a framed run over alike groups merges.
  Add("ab")->SetParam(DrwSize, 1000);
  Add("cd")->SetParam(DrwSize, 2000);
  Add("ef")->SetParam(DrwSize, 3000);
  SetParameter(groups, DrwFrame, 1, 2, 9);
  EXPECT_EQ(Prop(1, DrwFrame), -9);
  SetParameter(groups, DrwFrame, 3, 6, 6);
  EXPECT_EQ(Prop(1, DrwFrame), -9);
  EXPECT_EQ(Prop(2, DrwFrame), 6);
  EXPECT_EQ(Prop(3, DrwFrame), -6);
  int value = 0, same = 0;
  GetParameter(groups, DrwFrame, 3, 6, value, same);
  EXPECT_EQ(same, 1);
  EXPECT_EQ(value, 6);
  // A run before the range that goes on into it is ended before it.
  SetParameter(groups, DrwFrame, 3, 4, 1);
  EXPECT_EQ(Prop(1, DrwFrame), -9);
  EXPECT_EQ(Prop(2, DrwFrame), -1);
  // Groups are indexed from 1, so this reopens a run on the first group before the next range is
  // cleared.
  groups[1]->SetFrameCode(9);
  SetParameter(groups, DrwFrame, 5, 6, 0);
  EXPECT_EQ(Prop(2, DrwFrame), -1);
  EXPECT_EQ(Prop(3, DrwFrame), 0);

  // Alike groups framed together become one group ending the run.
  DeleteListOfGroup(groups);
  Add("ab");
  Add("cd");
  // Two groups with the same look that are framed together merge into "[abcd]", and that single
  // group carries the ending code.
  SetParameter(groups, DrwFrame, 0, 0, 6);
  EXPECT_EQ(Texts(), "[abcd]");
  EXPECT_EQ(Prop(1, DrwFrame), -6);
}

// With its line feed, "ab" ends at 3, so position 5 falls in "cd". Justification reaches every
// group of that paragraph, "cd" and "ef", and leaves the first paragraph at 1. The bold "ef" stays
// a separate group.
TEST_F(EditTest, JustificationChangesWholeParagraphs) {
  QELDrwTextGroup* first = Add("ab");
  first->SetParam(DrwParagraph, 1);
  Add("cd");
  Add("ef")->SetParam(DrwBold, 1);
  SetParameter(groups, DrwJustification, 5, 5, 3);
  ASSERT_EQ(groups.Size(), 3);
  EXPECT_EQ(Prop(1, DrwJustification), 1);
  EXPECT_EQ(Prop(2, DrwJustification), 3);
  EXPECT_EQ(Prop(3, DrwJustification), 3);
}

TEST_F(EditTest, ColourSizeFontAndEmptyList) {
  Add("abc");
  // Setting this colour adds one entry to the header's colour list, so the list grows to 2.
  SetParameter(groups, DrwColor, 0, 0, static_cast<int>(0xFF0000FFu));
  EXPECT_EQ(GetHeaderGroup()->GetListOfHeaderColor().Size(), 2);
  int code = 0, same = 0;
  GetParameter(groups, DrwColor, 1, 3, code, same);
  EXPECT_EQ(code, static_cast<int>(0xFF0000FFu));

  // The double overload scales by 1000: 2.0 is stored as 2000, and another test shows 2.5 giving
  // Size 2500. Cutting position 1 out of "abc" makes the sizes differ over the whole text.
  SetParameter(groups, DrwSize, 1, 1, 2.0);
  double size = 0;
  GetParameter(groups, DrwSize, 0, 0, size, same);
  EXPECT_EQ(same, 0);
  EXPECT_DOUBLE_EQ(size, 2.0);

  SetParameter(groups, DrwFont, 2, 3, QELUnicodeString("SYM2"));
  QELUnicodeString font;
  GetParameter(groups, DrwFont, 2, 3, font, same);
  EXPECT_EQ(font.ToUTF8(), "SYM2");
  // For a font, a mixed range reads back as a single space instead of one group's name.
  GetParameter(groups, DrwFont, 1, 3, font, same);
  EXPECT_EQ(font.ToUTF8(), " ");
  EXPECT_EQ(same, 0);

  // With no groups left, the size goes to the header group. The int overload stores 5000 unscaled,
  // and it reads back with same set to 1.
  DeleteListOfGroup(groups);
  SetParameter(groups, DrwSize, 0, 0, 5000);
  int value = 0;
  GetParameter(groups, DrwSize, 0, 0, value, same);
  EXPECT_EQ(value, 5000);
  EXPECT_EQ(same, 1);
  EXPECT_EQ(GetHeaderGroup()->Size(), 5000);
}

TEST_F(EditTest, GetStringOverRanges) {
  Add("ab")->SetParam(DrwParagraph, 1);
  Add("cde");
  QELUnicodeString text;
  GetString(groups, 2, 4, text);
  // The first group's paragraph line feed occupies position 3, so positions 2 to 4 give "b\nc".
  EXPECT_EQ(text.ToUTF8(), "b\nc");
  GetString(groups, 0, 0, text);
  EXPECT_EQ(text.ToUTF8(), "ab\ncde");
  GetString(groups, 5, 5, text);
  EXPECT_EQ(text.ToUTF8(), "d");
  DeleteListOfGroup(groups);
  GetString(groups, 1, 2, text);
  EXPECT_EQ(text.ToUTF8(), "");
}

TEST_F(EditTest, SetStringCases) {
  struct Case {
    const char* what;
    int start, end;
    const char* inserted;
    const char* texts;
    const char* ends;
  };
  // An end of 0 inserts before the start, 0 to 0 appends, and any other pair replaces that
  // inclusive range. A line feed or a tab ends a group. For example, "A\nB" inserted before
  // position 3 of "abcd" gives "abA\n" ending at 4 and "Bcd" ending at 7.
  const Case cases[] = {
      {"insert with a line feed", 3, 0, "A\nB", "[abA\n][Bcd]", "4 7 "},
      {"insert without a break", 2, 0, "XY", "[aXYbcd]", "6 "},
      {"replace inside a group", 2, 3, "X\nY", "[aX\n][Yd]", "3 5 "},
      {"append", 0, 0, "ef\tg", "[abcdef\t][g]", "7 8 "},
      {"replace everything", 0, 4, "x", "[x]", "1 "},
      {"remove a middle part", 2, 3, "", "[ad]", "2 "},
      {"negative positions change nothing", -1, 0, "zz", "[abcd]", "4 "},
  };
  for (const Case& c : cases) {
    DeleteListOfGroup(groups);
    Add("abcd");
    SetString(groups, c.start, c.end, c.inserted);
    EXPECT_EQ(Texts(), c.texts) << c.what;
    EXPECT_EQ(Ends(), c.ends) << c.what;
  }

  DeleteListOfGroup(groups);
  // On an empty list SetString builds the groups itself, and the tab splits them, leaving the
  // first group with a tab count of 1.
  SetString(groups, 0, 0, "x\ty");
  EXPECT_EQ(Texts(), "[x\t][y]");
  EXPECT_EQ(Prop(1, DrwTab), 1);

  // Emptying the whole text keeps one group with the first group's look.
  groups[1]->SetParam(DrwBold, 1);
  SetString(groups, 1, 3, "");
  ASSERT_EQ(groups.Size(), 1);
  EXPECT_EQ(groups[1]->Length(), 0);
  EXPECT_EQ(Prop(1, DrwBold), 1);

  // Across groups: the middle goes, both ends keep their remainders.
  DeleteListOfGroup(groups);
  Add("ab");
  Add("cd")->SetParam(DrwItalic, 1);
  Add("ef");
  // Positions 2 to 5 remove "b", all of the italic "cd" and "e". "X" joins the first remainder, so
  // the italic group disappears.
  SetString(groups, 2, 5, "X");
  EXPECT_EQ(Texts(), "[aX][f]");
  EXPECT_EQ(Ends(), "2 3 ");
}

TEST_F(EditTest, SetStringBeforeASymbolMakesAPlainGroup) {
  Add("ab");
  // Inserting at 3, just past the end of "ab", appends a symbol group, which is marked by variable
  // -1.
  InsertSymb(groups, "S", "SYM1", 3, 0);
  EXPECT_EQ(Texts(), "[ab][S]");
  EXPECT_EQ(groups[2]->Variable(), -1);
  InsertSymb(groups, "T", "SYM1", 0, 0);
  EXPECT_EQ(GetHeaderGroup()->GetListOfHeaderFont().Size(), 2);  // added once
  EXPECT_EQ(Texts(), "[ab][ST]");  // symbols of one font merge
  // Text typed before a symbol group becomes a new plain group, with variable 0, instead of
  // joining the symbols.
  SetString(groups, 3, 0, "x");
  EXPECT_EQ(Texts(), "[ab][x][ST]");
  EXPECT_EQ(groups[2]->Variable(), 0);
}

TEST_F(EditTest, Variables) {
  Add("abcd");
  // The number after the text identifies the variable. Position 3 splits "abcd", position 1
  // prepends and 0 appends.
  SetVariableGroup(groups, 3, "VAL", 5);
  EXPECT_EQ(Texts(), "[ab][VAL][cd]");
  EXPECT_EQ(Ends(), "2 5 7 ");
  SetVariableGroup(groups, 1, "W", 6);
  EXPECT_EQ(Texts(), "[W][ab][VAL][cd]");
  SetVariableGroup(groups, 0, "E", 7);
  EXPECT_EQ(Texts(), "[W][ab][VAL][cd][E]");

  QELListVal<int> positions;
  // With the last flag set to 1 the scan returns the index of the group holding variable 5. With 0
  // it returns that group's start: "W" ends at 1 and "ab" at 3, so "VAL" starts at 4.
  ScanParam(groups, DrwVariable, 5, positions, 1);
  ASSERT_EQ(positions.Size(), 1);
  EXPECT_EQ(positions[1], 3);
  QELListVal<int> starts;
  ScanParam(groups, DrwVariable, 5, starts, 0);
  EXPECT_EQ(starts[1], 4);

  SwapVariableInP(groups, 5, "NEW", 9);
  EXPECT_EQ(Texts(), "[W][ab][NEW][cd][E]");
  EXPECT_EQ(groups[3]->Variable(), 9);
  // After this call "W" is no longer a variable group, so the next call with 0 empties only the
  // "NEW" and "E" groups.
  IsolateVariable(groups, 6, 2);
  EXPECT_EQ(groups[1]->Variable(), 0);
  IsolateVariable(groups, 0, 1);
  EXPECT_EQ(Texts(), "[W][ab][][cd][]");
  SwapVariableInP(groups, 0, "all", 0);  // number 0 names no variable
  EXPECT_EQ(Texts(), "[W][ab][][cd][]");
}

TEST_F(EditTest, InsertGroup) {
  Add("abcd");
  QELDrwTextGroup bold;
  bold.SetString("XY");
  bold.SetParam(DrwBold, 1);
  // The bold copy goes before position 3. Replacing 3 to 4 with it puts the same text back, and
  // replacing 1 to 2 merges it with the existing alike "XY".
  InsertGroup(groups, bold, 3, 0);
  EXPECT_EQ(Texts(), "[ab][XY][cd]");
  EXPECT_EQ(Ends(), "2 4 6 ");
  InsertGroup(groups, bold, 3, 4);  // replaces the range
  EXPECT_EQ(Texts(), "[ab][XY][cd]");
  InsertGroup(groups, bold, 0, 2);  // start 0 is taken as 1
  EXPECT_EQ(Texts(), "[XYXY][cd]");
  EXPECT_EQ(Ends(), "4 6 ");
  InsertGroup(groups, bold, 0, 0);
  EXPECT_EQ(Texts(), "[XYXY][cd][XY]");
  EXPECT_EQ(Ends(), "4 6 8 ");
}

TEST_F(EditTest, Pieces) {
  QELListValQELUnicodeString pieces;
  // Pieces are cut after each line feed or tab, and each break stays with its piece. Empty input
  // still gives one empty piece.
  ParseRC("a\nb\t", pieces);
  ASSERT_EQ(pieces.Size(), 2);
  EXPECT_EQ(pieces[1].ToUTF8(), "a\n");
  EXPECT_EQ(pieces[2].ToUTF8(), "b\t");
  QELListValQELUnicodeString empty;
  ParseRC("", empty);
  ASSERT_EQ(empty.Size(), 1);
  EXPECT_EQ(empty[1].ToUTF8(), "");
  EXPECT_EQ(ManageLineFeedSequence(7).ToUTF8(), "\n");
  EXPECT_EQ(ManageLineFeedSequence(3).ToUTF8(), "\r\n");
  EXPECT_EQ(PG_DumpListOfGroup(groups, 0), 0);
}

TEST_F(EditTest, LocateInParagraphMode) {
  Add("ab")->SetParam(DrwParagraph, 1);
  Add("cd");
  Add("ef")->SetParam(DrwParagraph, 1);
  Add("gh");
  int start = 5, end = 5, first = 0, last = 0;
  // "ab\n" ends at 3 and "cd" at 5. In paragraph mode, position 5 widens to that paragraph's
  // groups, 2 and 3.
  EXPECT_EQ(PG_LocateGroup(groups, start, end, first, last, 1), 10);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 3);
}

}  // namespace
