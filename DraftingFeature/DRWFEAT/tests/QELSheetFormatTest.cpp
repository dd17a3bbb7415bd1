/*
 * Tests the sheet format of a drawing through QELIFormatable: how a paper name sets the standard,
 * how a JIS standard renames ISO papers, how flags and sizes are stored, how a format lacking its
 * parameters or attributes answers zero, how SameAsPrinter takes the default printer form, how
 * CopyFrom copies, and when a sheet frame is shown. Formats, sheets and frames come from the
 * DrwFmtFixture helpers. The fixture's TearDown puts the "A4 ISO" 210 by 297 default form back, so
 * a test that changes the printer leaves the next one unaffected.
 */
#include <gtest/gtest.h>

#include "QELExtFormatable.h"
#include "QELFormatsTestObjects.h"
#include "QELISheet.h"
#include "QELISheetFrame.h"
#include "QELIWskParm.h"
#include "QELPrinterManager.h"
#include "QELSheetFrame.h"

namespace {

// The tests treat a Compare result of 2 as equality of the two strings.
bool Same(const QELUnicodeString& a, const char* b) { return a.Compare(QELUnicodeString(b)) == 2; }

class SheetFormatTest : public DrwFmtFixture {
 protected:
  void TearDown() override {
    // SameAsPrinter tests change the default form. CopyOfAPrinterFormatKeepsTheSourceSizes expects
    // "A4 ISO" as the starting default.
    QELPrinterManager::SetDefaultForm(QELPrintForm(QELUnicodeString("A4 ISO"), 210., 297.));
    DrwFmtFixture::TearDown();
  }
};

// A suffix or an ISO paper such as C5 gives ISO, US papers and "ANSI" names give ANSI, and "JIS"
// names give JIS. "a3 iso" shows the match is case sensitive; unknown and empty names leave the
// standard as it was. The name itself is always kept.
TEST_F(SheetFormatTest, PaperNameSetsTheStandardItImplies) {
  struct Case {
    const char* name;
    const char* standard;  // expected after SetFormatName, from "Before"
  } cases[] = {
      {"A0 ISO", "ISO"}, {"C5", "ISO"},     {"Letter", "ANSI"}, {"F ANSI", "ANSI"}, {"Legal", "ANSI"},
      {"B5 JIS", "JIS"}, {"A4 JIS", "JIS"}, {"Custom", "Before"}, {"a3 iso", "Before"}, {"", "Before"},
  };
  for (const Case& c : cases) {
    QELIFormatable_var format = MakeFormat();
    ASSERT_TRUE(format);
    // Starting from "Before" makes it visible when a name implies no standard.
    format->SetStandard(QELUnicodeString("Before"));
    format->SetFormatName(QELUnicodeString(c.name));
    EXPECT_TRUE(Same(format->GetFormatName(), c.name)) << c.name;
    EXPECT_TRUE(Same(format->GetStandard(), c.standard)) << c.name;
  }
}

// The name is set before the standard. JIS appends " JIS" to ISO-family papers, suffixed or not
// (B4, C5), and leaves Letter and Custom unchanged. ISO or ANSI never strip a JIS suffix or rename
// an ISO paper.
TEST_F(SheetFormatTest, JisStandardRenamesIsoPapersOnly) {
  struct Case {
    const char* name;
    const char* standard;
    const char* renamed;
  } cases[] = {
      {"A3 ISO", "JIS", "A3 JIS"}, {"A0 ISO", "JIS", "A0 JIS"}, {"B4", "JIS", "B4 JIS"},
      {"C5", "JIS", "C5 JIS"},     {"Letter", "JIS", "Letter"}, {"Custom", "JIS", "Custom"},
      {"A3 JIS", "ISO", "A3 JIS"}, {"A3 ISO", "ANSI", "A3 ISO"},
  };
  for (const Case& c : cases) {
    QELIFormatable_var format = MakeFormat();
    format->SetFormatName(QELUnicodeString(c.name));
    format->SetStandard(QELUnicodeString(c.standard));
    EXPECT_TRUE(Same(format->GetFormatName(), c.renamed)) << c.name << " " << c.standard;
    // The standard is the one given, even where it does not match the paper.
    EXPECT_TRUE(Same(format->GetStandard(), c.standard)) << c.name << " " << c.standard;
  }
}

TEST_F(SheetFormatTest, FlagsSizesAndOrientationAreKept) {
  QELIFormatable_var format = MakeFormat();
  // A fresh format has an empty name and a zero height.
  EXPECT_TRUE(Same(format->GetFormatName(), ""));
  EXPECT_EQ(format->GetHeight(), 0.);
  format->SetFitToViews(1);
  format->SetOrientation(-7);  // stored unchanged
  format->SetRoll(1);
  format->SetShowFormat(1);
  format->SetHeight(297.);
  // The width string is read as a length with its unit and stored in millimetres: "1 in" becomes
  // 25.4.
  format->SetWidth(QELUnicodeString("1 in"));
  EXPECT_EQ(format->GetFitToViews(), 1);
  // SameAsPrinter was never set, so it stays 0.
  EXPECT_EQ(format->GetSameAsPrinter(), 0);
  EXPECT_EQ(format->GetOrientation(), -7);
  EXPECT_EQ(format->GetRoll(), 1);
  EXPECT_EQ(format->GetShowFormat(), 1);
  EXPECT_DOUBLE_EQ(format->GetHeight(), 297.);
  EXPECT_DOUBLE_EQ(format->GetWidth(), 25.4);

  // A string that is not a length leaves the previous 297.
  format->SetHeight(QELUnicodeString("not a length"));  // the knowledge engine refuses it
  EXPECT_DOUBLE_EQ(format->GetHeight(), 297.);
  // The size parameters are handed out as the literal features they are.
  EXPECT_DOUBLE_EQ(QELIWskParm_var(format->GetHeightParameter())->AsReal(), 297.);
  EXPECT_DOUBLE_EQ(QELIWskParm_var(format->GetWidthParameter())->AsReal(), 25.4);
}

TEST_F(SheetFormatTest, MissingParametersAndAttributesAnswerZeroAndStayUntouched) {
  // The two bare formats lack the size parameters. Setting sizes has no effect, both sizes read 0,
  // and no height parameter is handed out.
  for (QELIFormatable_var format : {MakeBareFormat(), QELIFormatable_var(Make("DrwFmtBareFormat"))}) {
    ASSERT_TRUE(format);
    format->SetHeight(100.);
    format->SetWidth(QELUnicodeString("20 mm"));
    EXPECT_EQ(format->GetHeight(), 0.);
    EXPECT_EQ(format->GetWidth(), 0.);
    EXPECT_FALSE(format->GetHeightParameter());
  }
  // Without the attributes, name, standard and show flag are not stored and read back empty or 0.
  QELIFormatable_var noAttributes(Make("DrwFmtBareFormat"));
  noAttributes->SetFormatName(QELUnicodeString("A3 ISO"));
  noAttributes->SetStandard(QELUnicodeString("JIS"));
  noAttributes->SetShowFormat(1);
  EXPECT_TRUE(Same(noAttributes->GetFormatName(), ""));
  EXPECT_TRUE(Same(noAttributes->GetStandard(), ""));
  EXPECT_EQ(noAttributes->GetShowFormat(), 0);
}

TEST_F(SheetFormatTest, SameAsPrinterTakesThePrintersPaper) {
  QELIFormatable_var format = MakeFormat();
  format->SetStandard(QELUnicodeString("JIS"));
  // With the flag set to 1, the format takes the form's name and size, 215.9 by 279.4. The
  // standard follows the name, so ANSI replaces the JIS set before.
  QELPrinterManager::SetDefaultForm(QELPrintForm(QELUnicodeString("Letter"), 215.9, 279.4));
  format->SetSameAsPrinter(1);
  EXPECT_EQ(format->GetSameAsPrinter(), 1);
  EXPECT_TRUE(Same(format->GetFormatName(), "Letter"));
  EXPECT_TRUE(Same(format->GetStandard(), "ANSI"));
  EXPECT_DOUBLE_EQ(format->GetWidth(), 215.9);
  EXPECT_DOUBLE_EQ(format->GetHeight(), 279.4);

  // A roll gives its name only; no printer leaves everything but the flag.
  QELPrinterManager::SetDefaultForm(QELPrintForm(QELUnicodeString("A0 ISO"), 841., 0., 1));
  format->SetSameAsPrinter(2);
  EXPECT_TRUE(Same(format->GetFormatName(), "A0 ISO"));
  EXPECT_DOUBLE_EQ(format->GetHeight(), 279.4);
  // With no default printer, the flag changes but the name stays "A0 ISO". Setting 0 clears the
  // flag.
  QELPrinterManager::RemoveDefaultPrinter();
  format->SetSameAsPrinter(1);
  EXPECT_TRUE(Same(format->GetFormatName(), "A0 ISO"));
  format->SetSameAsPrinter(0);
  EXPECT_EQ(format->GetSameAsPrinter(), 0);
}

TEST_F(SheetFormatTest, CopyFromTakesEveryPropertyButTheStandardFollowsTheName) {
  // Standard ANSI does not survive the copy: the copied name "A1 ISO" sets ISO again.
  QELIFormatable_var source = MakeFormat();
  source->SetFormatName(QELUnicodeString("A1 ISO"));
  source->SetStandard(QELUnicodeString("ANSI"));  // not copied: the name decides
  source->SetHeight(594.);
  source->SetWidth(841.);
  source->SetOrientation(1);
  source->SetFitToViews(1);
  source->SetShowFormat(1);

  QELIFormatable_var copy = MakeFormat();
  // Roll is set on the copy only, so reading 0 afterwards shows CopyFrom overwrites the target's
  // flags with the source's.
  copy->SetRoll(1);
  copy->CopyFrom(source);
  EXPECT_TRUE(Same(copy->GetFormatName(), "A1 ISO"));
  EXPECT_TRUE(Same(copy->GetStandard(), "ISO"));
  EXPECT_DOUBLE_EQ(copy->GetHeight(), 594.);
  EXPECT_DOUBLE_EQ(copy->GetWidth(), 841.);
  EXPECT_EQ(copy->GetOrientation(), 1);
  EXPECT_EQ(copy->GetFitToViews(), 1);
  EXPECT_EQ(copy->GetShowFormat(), 1);
  EXPECT_EQ(copy->GetRoll(), 0);
  EXPECT_EQ(copy->GetSameAsPrinter(), 0);

  // An empty source changes nothing, and copying a format onto itself keeps its values.
  copy->CopyFrom(QELIFormatable_var());  // copies nothing
  EXPECT_TRUE(Same(copy->GetFormatName(), "A1 ISO"));
  copy->CopyFrom(copy);
  EXPECT_DOUBLE_EQ(copy->GetWidth(), 841.);
}

TEST_F(SheetFormatTest, CopyOfAPrinterFormatKeepsTheSourceSizes) {
  // The sizes set after SetSameAsPrinter, turned to 210 by 297, are what the copy takes; they are
  // not read again from the printer form.
  QELIFormatable_var source = MakeFormat();
  source->SetSameAsPrinter(1);  // "A4 ISO" 210 x 297
  source->SetHeight(210.);      // turned afterwards
  source->SetWidth(297.);
  QELIFormatable_var copy = MakeFormat();
  copy->CopyFrom(source);
  EXPECT_EQ(copy->GetSameAsPrinter(), 1);
  EXPECT_TRUE(Same(copy->GetFormatName(), "A4 ISO"));
  EXPECT_DOUBLE_EQ(copy->GetHeight(), 210.);
  EXPECT_DOUBLE_EQ(copy->GetWidth(), 297.);
}

TEST_F(SheetFormatTest, FrameIsShownOnlyWithASheetThatHasAFormat) {
  // A frame without a sheet reads not shown with zero sizes, as does one whose sheet has no format
  // yet.
  QELSheetFrame alone;
  EXPECT_EQ(alone.IsShown(), 0);
  EXPECT_EQ(alone.GetHeight(), 0.);
  EXPECT_EQ(alone.GetWidth(), 0.);

  QELISheet_var sheet = MakeSheet();
  ASSERT_TRUE(sheet);
  QELISheetFrame_var frame = CreateSheetFrame(sheet);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->IsShown(), 0);  // no format yet
  EXPECT_EQ(frame->GetHeight(), 0.);

  QELIFormatable_var paper = MakeFormat();
  paper->SetHeight(420.);
  paper->SetWidth(297.);
  // The sheet takes a copy of paper. The frame reads its sizes, 420 by 297, from that copy. Only
  // the copy's show flag shows it, which is why SetShowFormat is called on format and not on
  // paper.
  sheet->SetFormat(QELISpecObject_var(paper));
  QELIFormatable_var format = sheet->GetFormat();  // the sheet's own copy
  ASSERT_TRUE(format);
  EXPECT_EQ(frame->IsShown(), 0);
  EXPECT_DOUBLE_EQ(frame->GetHeight(), 420.);
  EXPECT_DOUBLE_EQ(frame->GetWidth(), 297.);
  format->SetShowFormat(1);
  EXPECT_EQ(frame->IsShown(), 1);

  // Detaching the sheet drops the frame back to not shown and zero size.
  frame->SetSheet(QELISheet_var());
  EXPECT_EQ(frame->IsShown(), 0);
  EXPECT_EQ(frame->GetWidth(), 0.);
}

}  // namespace
