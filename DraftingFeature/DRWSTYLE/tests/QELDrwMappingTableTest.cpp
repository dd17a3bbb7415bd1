// The drawing's mapping table between drawing fonts and the graphism descriptions of the
// Elder standard, and the graphism descriptions kept in step with it, on the sample
// drawing's Elder annotation container.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "Extension_AnnotationStandardGraphism.h"
#include "QELDrwFontList.h"
#include "QELDrwMappingTable.h"
#include "QELDrwSampleDrawing.h"
#include "QELElderAnnotationEngine.h"
#include "QELElderRoutines.h"
#include "QELFont.h"
#include "QELIAEntity.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwMappingTable.h"
#include "QELIElderText.h"
#include "QELTrace.h"

namespace {

// Each test gets a fresh sample drawing, and its Elder annotation container is viewed both as the
// mapping table interface and through the table's feature. Without an access interface, found
// stays null and elder, table and feature are all empty, which the first test's ASSERT_TRUE(table)
// catches.
class MappingTable : public ::testing::Test {
 protected:
  MappingTable() {
    QELIDrwAccessContainer_var access(sample.Container());
    void* found = nullptr;
    if (access) access->GetElderAnnotationContainer(IID_QELIContainer, &found);
    elder = QELIContainer_var(static_cast<QELIContainer*>(found), QELAdopt);
    table = QELIDrwMappingTable_var(elder);
    feature = QELDrwMappingTable::FindFeature(elder);
  }
  // Trace leaves the sink pointing at a stream local to a test, so it is cleared here and the
  // channel is turned off. The font list and font table are reset because some tests replace the
  // platform font table with QELFont::sSetFontTable.
  ~MappingTable() override {
    QELTrace::SetSink(nullptr);
    QELTrace::Enable("IDANNCONT", 0);
    QELDrwFontList::Delete();
    QELFont::sResetFontTable();
  }

  // The lists are rebuilt from the feature on each call, so they always show the table after the
  // latest change. Rows are numbered from 1, so a row appended to a table of n entries is n + 1.
  QELDrwMappingLists Lists() const { return QELDrwMappingLists(feature); }
  QELUnicodeString ElderNameOf(int k) const {
    return Lists().Text(QELDrwMappingLists::kElderName, k);
  }
  // The engine's current container becomes the sample's, as the bridge's calls leave it.
  void MakeCurrent() const {
    // The engine routines below act on the current container. The Elder container's Jele
    // identifier is handed to SwapContainer so that they read and write this drawing's
    // descriptions.
    int identifier = GetQELIAEntity(elder)->GetJele();
    SwapContainer(&identifier);
  }
  // tcbnbd with description class 3 writes the number of graphism descriptions. count starts at -1
  // so that a count left unwritten cannot pass for zero descriptions.
  int GraphismCount() const {
    MakeCurrent();
    int descriptionClass = 3, count = -1;
    tcbnbd(&descriptionClass, &count);
    return count;
  }
  // The settings of the description of that number.
  QELDrwGraphismSettings SettingsOf(int number) const {
    MakeCurrent();
    int descriptionClass = 3, error = 0;
    char name[16], font[8];
    tcbunn(&descriptionClass, &number, name, &error);
    QELDrwGraphismSettings s;
    int flags[2];
    tculsg(name, font, &s.r1, &s.r2, &s.r3, &s.r4, &s.i1, &s.r5, &s.r6, &s.i2, flags);
    return s;
  }
  // The stream receives every IDANNCONT trace line until the sink is cleared, either explicitly or
  // by the fixture's destructor.
  void Trace(std::ostringstream& into) const {
    QELTrace::Enable("IDANNCONT", 1);
    QELTrace::SetSink(&into);
  }

  QELDrwSampleDrawing sample;
  QELIContainer_var elder;
  QELIDrwMappingTable_var table;
  QELISpecObject_var feature;
};

// Matches only a whole string of exactly 8 digits or capital letters, so a name padded with spaces
// does not match.
bool IsElderName(const QELUnicodeString& name) {
  return std::regex_match(name.ToUTF8(), std::regex("[0-9A-Z]{8}"));
}

}  // namespace

// The first GetGraphism of a font makes one description and one entry. The second call answers the
// same number, and the engine log stays empty, which shows the answer came from the table alone.
TEST_F(MappingTable, ANewFontGetsOneDescriptionAndEntryThenItsNumberWithoutTheEngine) {
  ASSERT_TRUE(table);
  ASSERT_TRUE(Lists().IsValid());
  int before = GraphismCount(), entries = Lists().Size();

  int number = table->GetGraphism("SSS1.font");
  EXPECT_GT(number, 0);
  EXPECT_EQ(GraphismCount(), before + 1);
  ASSERT_EQ(Lists().Size(), entries + 1);
  QELUnicodeString elderName = ElderNameOf(entries + 1);
  EXPECT_TRUE(IsElderName(elderName)) << elderName.ConvertToChar();

  QELElderAnnotationEngine::ClearLog();
  EXPECT_EQ(table->GetGraphism("SSS1.font"), number);
  EXPECT_TRUE(QELElderAnnotationEngine::GetLog().empty());
  EXPECT_EQ(Lists().Size(), entries + 1);

  // Each lookup answers by the entry, or its own fallback when no entry matches.
  EXPECT_EQ(table->GetFontName(number), QELUnicodeString("SSS1.font"));
  // SSS1.font is the first font of the default platform table, hence index 0.
  EXPECT_EQ(table->GetFontIndex(number), 0);
  EXPECT_EQ(table->GetDiscFontName(elderName), QELUnicodeString("SSS1.font"));
  EXPECT_EQ(table->GetElderFontIndex(elderName), 0);
  EXPECT_TRUE(table->GetFontName(number + 100).IsNull());
  // An unknown number falls back to itself as the font index: a number of 3 gives 103 here.
  EXPECT_EQ(table->GetFontIndex(number + 100), number + 100);
  EXPECT_TRUE(table->GetDiscFontName("NOSUCH").IsNull());
  EXPECT_EQ(table->GetElderFontIndex("NOSUCH"), -1);
}

// RefreshFontIndexes answers how many entries name a font that is not installed. With the default
// table only Gone.font counts, giving 1. After the table is replaced, SSS1.font and Gone.font both
// count, giving 2, and Monos.pfb gets index 0.
TEST_F(MappingTable, RefreshFontIndexesCountsTheFontsNoLongerInstalled) {
  int sss1 = table->GetGraphism("SSS1.font");
  int monos = table->GetGraphism("Monos.pfb");
  int gone = table->GetGraphism("Gone.font");
  // Monos.pfb is at position 6 of the default platform table; Gone.font is not installed, so its
  // index is -1.
  EXPECT_EQ(table->GetFontIndex(monos), 6);
  EXPECT_EQ(table->GetFontIndex(gone), -1);
  EXPECT_EQ(table->RefreshFontIndexes(), 1);

  // Fonts removed from the platform, and Monos.pfb moved to the front.
  QELFontTable fonts;
  fonts.fonts = {{"Monos.pfb", "DejaVuSansMono.ttf", 1, 0, 0, "Monos"},
                 {"SSS2.font", "DejaVuSans.ttf"}};
  // This replaces the platform font table for the rest of the test; the fixture's destructor
  // restores it with sResetFontTable.
  QELFont::sSetFontTable(fonts);
  EXPECT_EQ(table->RefreshFontIndexes(), 2);
  EXPECT_EQ(table->GetFontIndex(sss1), -1);
  EXPECT_EQ(table->GetFontIndex(monos), 0);
  EXPECT_EQ(table->GetFontIndex(gone), -1);
}

// The trace texts must match character for character, including the double space and the final
// newline.
TEST_F(MappingTable, InitWithoutGraphismDescriptionsAppendsNothingAndTracesZero) {
  ASSERT_EQ(GraphismCount(), 0);
  int entries = Lists().Size();
  std::ostringstream traced;
  Trace(traced);
  QELISpecObject_var held;
  // held is passed empty.
  Extension_AnnotationStandardGraphism::InitMappingTable(elder, held);
  EXPECT_EQ(Lists().Size(), entries);
  EXPECT_NE(traced.str().find("[IDANNCONT] Extension_AnnotationStandard::InitMappingTable\n"),
            std::string::npos);
  EXPECT_NE(traced.str().find("[IDANNCONT]  > InitMappingTable Nb Desc graphisme trouvee : 0\n"),
            std::string::npos);
}

// Two descriptions are written straight through the engine, so the mapping table has no entry for
// them until InitMappingTable adds one per description.
TEST_F(MappingTable, InitEntersEachDescriptionUnderTheDrawingFontOfItsLibraryName) {
  MakeCurrent();
  int numbers[2] = {};
  const char* libraries[] = {"QVFT    ", "SSS1    "};
  for (int k = 0; k < 2; ++k) {
    // "GRAPHISM" plus one digit plus 7 spaces makes the 16-character name, for example "GRAPHISM1
    // ".
    const std::string name = std::string("GRAPHISM") + char('1' + k) + "       ";
    double r1 = 3.5, r2 = 1, r3 = 0, r4 = 0.2, r5 = 1, r6 = 1;
    int i1 = 2, i2 = 1, flag1 = 1, flag2 = 1, error = 0;
    tcucsg(name.data(), libraries[k], &r1, &r2, &r3, &r4, &i1, &r5, &r6, &i2, &flag1, &flag2,
           &error);
    ASSERT_EQ(error, 0);
  }
  std::ostringstream traced;
  Trace(traced);
  int entries = Lists().Size();
  QELISpecObject_var held;
  Extension_AnnotationStandardGraphism::InitMappingTable(elder, held);
  EXPECT_NE(traced.str().find("trouvee : 2\n"), std::string::npos);
  ASSERT_EQ(Lists().Size(), entries + 2);
  // The new rows follow creation order, so numbers[1] belongs to the SSS1 library, which the
  // lookup further down relies on.
  for (int k = 0; k < 2; ++k)
    numbers[k] = Lists().Integer(QELDrwMappingLists::kNumber, entries + 1 + k);
  EXPECT_NE(numbers[0], numbers[1]);
  // The Elder name is the library name's first four characters, padded to 16.
  EXPECT_EQ(table->GetDiscFontName("QVFT            "), QELUnicodeString("QVFT"));
  EXPECT_EQ(table->GetFontName(numbers[1]), QELUnicodeString("SSS1"));
  // No installed font has either drawing font name.
  EXPECT_EQ(table->GetElderFontIndex("SSS1            "), -1);
  // An entry made from an existing description has attributes 0.
  EXPECT_EQ(Lists().Integer(QELDrwMappingLists::kAttr, entries + 1), 0);
}

// The cached font list is deleted after the table is replaced so that it is rebuilt from the two
// fonts given here. "Slanted" sits at position 1 of this table, which the font index checked below
// reflects.
TEST_F(MappingTable, TwoNewDescriptionsOfOneFontHaveTwoNamesAndTwoEntries) {
  QELFontTable fonts;
  fonts.fonts = {{"SSS1.font", "DejaVuSans.ttf"},
                 {"Slanted", "DejaVuSans.ttf", 1, 1, 1, "Sl", 2, 12.f}};
  QELFont::sSetFontTable(fonts);
  QELDrwFontList::Delete();

  QELISpecObject_var held;
  int entries = Lists().Size();
  int first =
      Extension_AnnotationStandardGraphism::CreateNewGraphismDescription(elder, held, "SSS1.font");
  int second =
      Extension_AnnotationStandardGraphism::CreateNewGraphismDescription(elder, held, "SSS1.font");
  EXPECT_NE(first, second);
  ASSERT_EQ(Lists().Size(), entries + 2);
  QELUnicodeString a = ElderNameOf(entries + 1), b = ElderNameOf(entries + 2);
  EXPECT_TRUE(IsElderName(a)) << a.ConvertToChar();
  EXPECT_TRUE(IsElderName(b)) << b.ConvertToChar();
  EXPECT_NE(a, b);
  // This count of 2 relies on the sample container starting without descriptions, as the Init test
  // also asserts.
  EXPECT_EQ(GraphismCount(), 2);
  QELDrwGraphismSettings stroke = SettingsOf(first);
  EXPECT_EQ(stroke.r1, 3.5);
  EXPECT_EQ(stroke.r3, 0.);
  EXPECT_EQ(stroke.i2, 1);

  // An outline font gives its slant and face number; its attributes count its flags.
  int outline =
      Extension_AnnotationStandardGraphism::CreateNewGraphismDescription(elder, held, "Slanted");
  // Where the stroke font gave r3 0 and i2 1, this entry gives slant 12 and face 3, and its
  // attributes are 2.
  QELDrwGraphismSettings slanted = SettingsOf(outline);
  EXPECT_EQ(slanted.r3, 12.);
  EXPECT_EQ(slanted.i2, 3);
  EXPECT_EQ(Lists().Integer(QELDrwMappingLists::kAttr, entries + 3), 2);
  EXPECT_EQ(Lists().Integer(QELDrwMappingLists::kFontIndex, entries + 3), 1);
}

// The first FindDescription with base makes the only description, which is why the count becomes
// 1. Each case then either answers that description's number, with the count unchanged, or makes
// exactly one new description.
TEST_F(MappingTable, FindDescriptionAnswersAMatchOrMakesADescriptionOfItsOwn) {
  QELDrwGraphismSettings base;
  base.r1 = 3.5, base.r2 = 1, base.r3 = 0, base.r4 = 0.2, base.i1 = 2, base.r5 = 1, base.r6 = 1,
  base.i2 = 1;
  // The font is 8 characters padded with spaces and has no terminator, like the library names
  // passed to tcucsg.
  const char font[8] = {'S', 'S', 'S', '1', ' ', ' ', ' ', ' '};
  int existing = Extension_AnnotationStandardGraphism::FindDescription(elder, font, base);
  ASSERT_EQ(GraphismCount(), 1);

  struct Case {
    const char* what;
    QELDrwGraphismSettings settings;
    bool matches;
  };
  // with copies base and applies one change, so each case differs from base only in the fields it
  // names.
  auto with = [&](auto change) {
    QELDrwGraphismSettings s = base;
    change(s);
    return s;
  };
  const Case cases[] = {
      {"the same", base, true},
      {"i1 2 ignores r2 and r5", with([](auto& s) { s.r2 = 9, s.r5 = 9; }), true},
      {"i2 1 ignores r6", with([](auto& s) { s.r6 = 9; }), true},
      {"another r1", with([](auto& s) { s.r1 = 5; }), false},
      {"another i1", with([](auto& s) { s.i1 = 3; }), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int count = GraphismCount();
    int found = Extension_AnnotationStandardGraphism::FindDescription(elder, font, c.settings);
    EXPECT_EQ(found == existing, c.matches);
    EXPECT_EQ(GraphismCount(), count + (c.matches ? 0 : 1));
  }

  // Two descriptions made within one second get names of their own: the second neither
  // replaces the first nor answers its number.
  QELDrwGraphismSettings wide = with([](auto&s) { s.r1 = 7; }),
                         narrow = with([](auto&s) { s.r1 = 8; });
  int a = Extension_AnnotationStandardGraphism::FindDescription(elder, font, wide);
  int b = Extension_AnnotationStandardGraphism::FindDescription(elder, font, narrow);
  EXPECT_NE(a, b);
  EXPECT_EQ(SettingsOf(a).r1, 7.);
  EXPECT_EQ(SettingsOf(b).r1, 8.);
  // The mapping table is not changed.
  EXPECT_EQ(Lists().Size(), 0);
}

namespace {

// A text of the engine in the container: lines of runs, each run with its graphism.
int MakeText(const QELBaseUnknown_var& container, const std::vector<std::vector<int>>& graphisms) {
  int identifier = GetQELIAEntity(container)->GetJele(), entity = 0, length = 1;
  SwapContainer(&identifier);
  double x = 10, y = 20;
  cretext(&identifier, &x, &y, &length, "A", &entity);
  int header[QELElderTextHeaderWords] = {entity}, zero = 0, six = 6, three = 3, m = -1, work = 0;
  for (int line = 1; line <= static_cast<int>(graphisms.size()); ++line)
    for (int run = 1; run <= static_cast<int>(graphisms[line - 1].size()); ++run) {
      if (line == 1 && run == 1) continue;
      int at = run == 1 ? line - 1 : line, after = run - 1, newLine = run == 1 ? 1 : 0;
      tcgatx(header, &zero, &at, &after, &zero, &newLine, &six, &three, &length, "B", &m, &m, &m,
             &work);
    }
  for (int line = 1; line <= static_cast<int>(graphisms.size()); ++line)
    for (int run = 1; run <= static_cast<int>(graphisms[line - 1].size()); ++run) {
      int error = 0, two = 2, type = 4, count = 2, value[2] = {graphisms[line - 1][run - 1], 1};
      tcvisu(&entity);
      tcgte1(&line, &run, &error);
      tcbmtu(&two, "SPGRAN  ", &type, &count, value, &work);
    }
  return entity;
}

// GraphismsOf reads the text back with tcgltn (the line count) and tcglts (the runs of each line),
// then keeps only the first word of each run's "SPGRAN  " attribute. The result has the same shape
// as the argument of MakeText.
std::vector<std::vector<int>> GraphismsOf(int entity) {
  std::vector<std::vector<int>> graphisms;
  tcvisu(&entity);
  int lines = 0;
  tcgltn(&lines);
  for (int line = 1; line <= lines; ++line) {
    int runs = 0;
    tcglts(&line, &runs);
    graphisms.emplace_back();
    for (int run = 1; run <= runs; ++run) {
      int error = 0, one = 1, zero = 0, type = 4, count = 2, status = 0, value[256] = {};
      tcgte1(&line, &run, &error);
      gyrepn(&one, &zero, "SPGRAN  ", &type, &count, value, &status, &error);
      graphisms.back().push_back(value[0]);
    }
  }
  return graphisms;
}

// The settings match those of the Init test except r1, which the MapGraphism test uses as the
// height. The name is padded with 8 spaces, so an 8-character name becomes 16.
void MakeGraphism(const QELBaseUnknown_var& container, const char* name, double r1) {
  int identifier = GetQELIAEntity(container)->GetJele();
  SwapContainer(&identifier);
  double r2 = 1, r3 = 0, r4 = 0.2, r5 = 1, r6 = 1;
  int i1 = 2, i2 = 1, flag1 = 1, flag2 = 1, error = 0;
  tcucsg((std::string(name) + "        ").data(), "SSS1    ", &r1, &r2, &r3, &r4, &i1, &r5, &r6,
         &i2, &flag1, &flag2, &error);
}

// The search resumes one character after each hit, so overlapping occurrences are counted too.
int Count(const std::string& traced, const std::string& line) {
  int count = 0;
  for (std::size_t at = traced.find(line); at != std::string::npos; at = traced.find(line, at + 1))
    ++count;
  return count;
}

}  // namespace

// The source text's runs use source descriptions 1, 1 and 2. Each target holds descriptions with
// the same heights, in the same order or swapped. When swapped, 1 (3.5) maps to the target's 2 and
// 2 (5.0) maps to its 1, giving {{2, 2}, {1}}. All three runs are then rewritten: three tcbmtu
// calls and three trace lines. When the order is the same, nothing is written.
TEST_F(MappingTable, MapGraphismRenumbersOnlyRunsWhoseDescriptionHasAnotherNumberHere) {
  // The source drawing's descriptions 1 (height 3.5) and 2 (height 5).
  QELDrwSampleDrawing other;
  QELIDrwAccessContainer_var access(other.Container());
  void* found = nullptr;
  access->GetElderAnnotationContainer(IID_QELIContainer, &found);
  QELIContainer_var source(static_cast<QELIContainer*>(found), QELAdopt);
  MakeGraphism(source, "SOURCE01", 3.5);
  MakeGraphism(source, "SOURCE02", 5.0);
  int text = MakeText(source, {{1, 1}, {2}});
  QELIAEntity* sourceText = QELElderAnnotationEngine::EntityOf(text);
  ASSERT_TRUE(sourceText);

  struct Case {
    const char* what;
    double heights[2];  // of this drawing's descriptions 1 and 2
    std::vector<std::vector<int>> expected;
  } cases[] = {
      {"the same descriptions", {3.5, 5.0}, {{1, 1}, {2}}},
      {"the same, numbered the other way", {5.0, 3.5}, {{2, 2}, {1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QELDrwSampleDrawing target;
    QELIDrwAccessContainer_var targetAccess(target.Container());
    found = nullptr;
    targetAccess->GetElderAnnotationContainer(IID_QELIContainer, &found);
    QELIContainer_var here(static_cast<QELIContainer*>(found), QELAdopt);
    MakeGraphism(here, "TARGET01", c.heights[0]);
    MakeGraphism(here, "TARGET02", c.heights[1]);
    int copy = MakeText(here, {{1, 1}, {2}});
    int one = 1;
    // The copy's entity number is bound to the QELIElderText interface that MapGraphism takes.
    QELIElderText_var copied(
        static_cast<QELIElderText*>(QELIABindInterface(&copy, "QELIElderText", &one)), QELAdopt);
    ASSERT_TRUE(copied);

    std::ostringstream traced;
    Trace(traced);
    QELElderAnnotationEngine::ClearLog();
    Extension_AnnotationStandardGraphism::MapGraphism(here, sourceText, copied);
    // The sink is cleared before the stream is read, so nothing traced afterwards lands in it.
    QELTrace::SetSink(nullptr);
    // Runs 1 and 2 of line 1 share their number: it is looked up once.
    EXPECT_EQ(Count(traced.str(), ">>Extension_AnnotationStandard::FindDescription\n"), 2);
    EXPECT_EQ(Count(traced.str(), "Nombre de descrp a traiter apres removedup : 2\n"), 1);
    // Only the swapped case moves the first run off number 1, so this value tells the two cases
    // apart.
    bool changes = c.expected[0][0] != 1;
    EXPECT_EQ(Count(traced.str(), "  Modif du sous-texte ligne : "), changes ? 3 : 0);
    int wrote = 0;
    for (const auto& call : QELElderAnnotationEngine::GetLog()) wrote += call.routine == "tcbmtu";
    EXPECT_EQ(wrote, changes ? 3 : 0);
    EXPECT_NE(traced.str().find("Exiting Extension_AnnotationStandard::MapGraphism\n"),
              std::string::npos);
    // Nothing new was made: every run found a description of this drawing.
    int identifier = GetQELIAEntity(here)->GetJele();
    SwapContainer(&identifier);
    EXPECT_EQ(GraphismsOf(copy), c.expected);
    int descriptionClass = 3, count = 0;
    tcbnbd(&descriptionClass, &count);
    EXPECT_EQ(count, 2);
  }
}
