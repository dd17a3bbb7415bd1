// The drawing font list over the font manager: short names and styles, the closest
// variant of a style, and the one list of the process.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "QELDrwFontList.h"
#include "QELFont.h"
#include "QELTrace.h"

namespace {

// Installs the fonts a case needs and gives the process a list built from them; the
// shipped fonts and a fresh list come back afterwards.
class DrwFontList : public ::testing::Test {
 protected:
  void TearDown() override {
    QELDrwFontList::Delete();
    QELFont::sResetFontTable();
  }
  static QELDrwFontList& With(std::vector<QELFontDescription> fonts) {
    QELFontTable table;
    table.fonts = std::move(fonts);
    table.unspecifiedPitch = "Unspec.font";
    table.variablePitch = "Variable.font";
    table.fixedPitch = "Fixed.font";
    QELFont::sSetFontTable(table);
    QELDrwFontList::Delete();
    return *QELDrwFontList::sGetDrwFontList();
  }
};

const char* kFile = "DejaVuSans.ttf";

}  // namespace

TEST_F(DrwFontList, StrokeFamilyAndItsItalicShareAShortNameWhileABoldMarkerStays) {
  QELDrwFontList& list = With({{"X.font", kFile},
                               {"X_Italic.font", kFile, 0, 0, 1},
                               {"X_Bold.font", kFile, 0, 1, 0},
                               {"Outl BI", kFile, 1, 1, 1, "Fam"},
                               {"Outl", kFile, 1, 0, 0, "Fam"}});
  // Five fonts, three short names, sorted.
  EXPECT_EQ(list.Size(), 3);
  QELListValQELUnicodeString names = list.ShortNameList();
  ASSERT_EQ(names.Size(), 3);
  EXPECT_EQ(names[1], QELUnicodeString("Fam"));
  EXPECT_EQ(names[2], QELUnicodeString("X"));
  EXPECT_EQ(names[3], QELUnicodeString("X_Bold"));

  EXPECT_EQ(list.Regular("X"), 0);
  EXPECT_EQ(list.Italic("X"), 1);
  EXPECT_EQ(list.Bold("X"), -1);
  EXPECT_EQ(list.Bold("X_Bold"), 2);
  EXPECT_EQ(list.BoldItalic("Fam"), 3);
  EXPECT_EQ(list.Regular("Fam"), 4);
  EXPECT_EQ(list.Type("Fam"), 1);
  EXPECT_EQ(list.Type("X"), 0);
  for (int (QELDrwFontList::*style)(const QELUnicodeString&) :
       {&QELDrwFontList::Type, &QELDrwFontList::Regular, &QELDrwFontList::BoldItalic})
    EXPECT_EQ((list.*style)("Nothing"), -1);

  EXPECT_EQ(list.ShortName("X_Italic.font"), QELUnicodeString("X"));
  EXPECT_EQ(list.Style("X_Italic.font"), 1);
  EXPECT_EQ(list.Style("X_Bold.font"), 2);
  EXPECT_EQ(list.Style("Outl BI"), 3);
  EXPECT_EQ(list.Style("Nothing"), -1);
  EXPECT_EQ(list.Index("Outl"), 4);
  EXPECT_EQ(list.Index("Nothing"), -1);
  EXPECT_EQ(list.FontName(2), QELUnicodeString("X_Bold.font"));
  EXPECT_TRUE(list.FontName(5).IsNull());
  EXPECT_TRUE(list.FontName(-1).IsNull());
  EXPECT_TRUE(list.ShortName("Nothing").IsNull());

  // Kind 1 is the manager's third default, kind 3 its first.
  EXPECT_EQ(list.GetDrwDefaultFontName(1), QELUnicodeString("Fixed.font"));
  EXPECT_EQ(list.GetDrwDefaultFontName(2), QELUnicodeString("Variable.font"));
  EXPECT_EQ(list.GetDrwDefaultFontName(3), QELUnicodeString("Unspec.font"));
  EXPECT_TRUE(list.GetDrwDefaultFontName(0).IsNull());
  EXPECT_TRUE(list.GetDrwDefaultFontName(4).IsNull());

  // A copy answers the same.
  QELDrwFontList copy(list);
  EXPECT_EQ(copy.Size(), 3);
  EXPECT_EQ(copy.Italic("X"), 1);
  EXPECT_EQ(copy.GetDrwDefaultFontName(1), QELUnicodeString("Fixed.font"));
}

TEST_F(DrwFontList, OfTwoFontsWithOneShortNameAndStyleTheLaterWins) {
  QELDrwFontList& list =
      With({{"Y.font", kFile}, {"Y outline", kFile, 1, 0, 0, "Y"}, {"Z.font", kFile}});
  EXPECT_EQ(list.Size(), 2);
  EXPECT_EQ(list.Regular("Y"), 1);
  EXPECT_EQ(list.Type("Y"), 0);  // the type stays the first font's
  EXPECT_EQ(list.Index("Y.font"), 0);
  EXPECT_TRUE(list.ShortName("Y.font").IsNull());
  // It realises no style any more: no style code is claimed for it.
  EXPECT_EQ(list.Style("Y.font"), -1);
  EXPECT_EQ(list.ShortName("Y outline"), QELUnicodeString("Y"));
  EXPECT_EQ(list.FontName(0), QELUnicodeString("Y.font"));
}

TEST_F(DrwFontList, ClosestVariantOfAFamilyWithRegularAndBoldOnly) {
  // A stroke font's bold keeps its marker in its short name: a family with regular and
  // bold faces is an outline one.
  QELDrwFontList& family =
      With({{"G Regular", kFile, 1, 0, 0, "G"}, {"G Bold", kFile, 1, 1, 0, "G"}});
  struct Case {
    const char* shortName;
    int desired;
    const char* name;
    int real;
  } cases[] = {
      {"G", 3, "G Bold", 2},    {"G", 1, "G Regular", 0}, {"G", 2, "G Bold", 2},
      {"G", 0, "G Regular", 0}, {"G", 9, "G Regular", 0}, {"Nothing", 2, "", -1},
  };
  std::ostringstream traced;
  QELTrace::Enable("DRWFACT", 1);
  QELTrace::SetSink(&traced);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shortName) + " " + std::to_string(c.desired));
    QELUnicodeString name("stale");
    int real = 42;
    family.GetFontNameBI(c.shortName, c.desired, name, real);
    EXPECT_EQ(name, QELUnicodeString(c.name));
    EXPECT_EQ(real, c.real);
  }
  QELTrace::SetSink(nullptr);
  QELTrace::Enable("DRWFACT", 0);
  EXPECT_NE(traced.str().find("[DRWFACT] >> QELDrwFontList::GetFontNameBI(...) <<\n"),
            std::string::npos);
  EXPECT_NE(traced.str().find("[DRWFACT]    %%% iDesiredStyle is : 3\n"), std::string::npos);
  EXPECT_NE(traced.str().find("[DRWFACT]    %%% oFontName is : G Bold\n"), std::string::npos);
  EXPECT_NE(traced.str().find("[DRWFACT]    %%% oRealStyle is : -1\n"), std::string::npos);
}

TEST_F(DrwFontList, TheProcessListIsBuiltOnceAndAnewAfterDelete) {
  QELDrwFontList* shipped = QELDrwFontList::sGetDrwFontList();
  EXPECT_EQ(QELDrwFontList::sGetDrwFontList(), shipped);
  // The shipped fonts: stroke families by file name, outline ones by family.
  EXPECT_EQ(shipped->Size(), 8);
  EXPECT_EQ(shipped->ShortNameList()[1], QELUnicodeString("KORVI Symbols"));
  EXPECT_EQ(shipped->Regular("SSS1"), 0);
  EXPECT_EQ(shipped->ShortName(shipped->GetDrwDefaultFontName(1)), QELUnicodeString("Monos"));

  QELFontTable table;
  table.fonts = {{"Only.font", kFile}};
  QELFont::sSetFontTable(table);
  EXPECT_EQ(QELDrwFontList::sGetDrwFontList()->Size(), 8);  // not rebuilt on its own

  std::ostringstream traced;
  QELTrace::Enable("DRWFACT", 1);
  QELTrace::SetSink(&traced);
  QELDrwFontList::Delete();
  QELDrwFontList* rebuilt = QELDrwFontList::sGetDrwFontList();
  QELTrace::SetSink(nullptr);
  QELTrace::Enable("DRWFACT", 0);
  EXPECT_EQ(rebuilt->Size(), 1);
  EXPECT_EQ(rebuilt->ShortNameList()[1], QELUnicodeString("Only"));
  for (const char* line : {"[DRWFACT] >> QELDrwFontList::~QELDrwFontList() <<\n",
                           "[DRWFACT]     ______________________________ DrwFontPitchFixed :\n",
                           "[DRWFACT] 1\t\tShort=Only\t\tType=0\tReg=0\tBold=-1\tItal=-1\tB/I=-1\n",
                           "[DRWFACT] Font=\tOnly.font\t\tIndex=0\n"})
    EXPECT_NE(traced.str().find(line), std::string::npos) << line;
}
