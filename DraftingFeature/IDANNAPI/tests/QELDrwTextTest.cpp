// The complex text's content and whole-text settings as the commands reach them: the
// encoded string and its groups, range edits, fonts read back through the shared
// rich-text header, symbols, wrapping, text parameters and anchor codes; and the text
// utilities and notifications built around it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "QEL3x3Matrix.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwServices.h"
#include "QELDrwTextFactory.h"
#include "QELDrwTextGroup.h"
#include "QELDrwTextNotifications.h"
#include "QELDrwTextUtilities.h"
#include "QELEnv.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwPrivateText.h"
#include "QELIModelEvents.h"
#include "QELMathPoint2D.h"

namespace {

using namespace drw_fact_test;

// Sets an environment switch for one test and puts the previous state back.
class EnvSwitch {
 public:
  // Reads the current value before overriding it, so the destructor can put it back; an unset
  // variable leaves _old empty. The DRW4_TEXT test expects an empty value to count as set, while
  // nullptr turns the switch off.
  EnvSwitch(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    QELSetEnvValue(name, value);
  }
  // Restores the saved value, or passes nullptr when there was none; an EnvSwitch made inside a
  // loop body is therefore undone at the end of each iteration.
  ~EnvSwitch() { QELSetEnvValue(_name.c_str(), _old ? _old->c_str() : nullptr); }

 private:
  // Kept as a copy, so the destructor does not rely on the caller's pointer staying valid.
  std::string _name;
  // Empty when the variable was unset, which is told apart from a variable set to an empty string.
  std::optional<std::string> _old;
};

// Makes complex texts in the fixture's view and counts the events they send.
class ComplexTextTest : public DrwFactoryTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the view exists before any text is made in it.
    DrwFactoryTest::SetUp();
    // These tests look at the shipped text, not at the factory tests' stand-ins.
    SetStandInsActive(false);
  }
  // Range 0..0 replaces the whole content (see the reversed-range cases), so the text holds
  // exactly the given characters. With no characters the new text stays empty, and a failed
  // creation returns an empty handle for the test to assert on.
  QELIDrwText_var Text(const char* characters = nullptr) {
    QELIDrwText_var text = QELDrwTextFactory::CreateCpxText(view);
    if (text && characters) text->SetString(characters, 0, 0);
    return text;
  }
  // Positions are 1-based and inclusive, and 0..0 means the whole text: for "Hello world", 7..11
  // gives "world" and 1..5 gives "Hello".
  static QELUnicodeString Shown(const QELIDrwText_var& text, int start = 0, int end = 0) {
    QELUnicodeString shown;
    text->GetString(shown, start, end);
    return shown;
  }
  // Converted to a narrow string so tests can look for font names and characters in the stored
  // form with find.
  static std::string Encoded(const QELIDrwText_var& text) {
    QELUnicodeString encoded;
    text->GetEncodedString(encoded);
    return encoded.ConvertToChar();
  }
  // Listens to the text's own events.
  void Listen(const QELIDrwText_var& text, const char* notification) {
    // Only events of the named kind reach the listener, and they pile up for the rest of the test.
    listener.Listen(QELIModelEvents_var(text)->GetDispatcher(), notification);
  }
  int Heard(const char* notification) const {
    // Counts matching records, so an event heard twice counts 2; Listen must come before the call
    // whose event is counted.
    int count = 0;
    for (const auto& heard : listener.heard) count += heard.notification == notification;
    return count;
  }
  DrwFactTestListener listener;
};

TEST_F(ComplexTextTest, NewTextHoldsNoStringAndShowsNothing) {
  QELIDrwText_var text = Text();
  ASSERT_TRUE(text);
  EXPECT_TRUE(QELIDrwPrivateText_var(text));
  EXPECT_TRUE(QELIDrwAnnotationComponent_var(text));
  EXPECT_TRUE(QELIDrwEltWithLeader_var(text));
  QELUnicodeString kept("kept");
  // An empty text returns 1 from GetEncodedString and leaves the output string as it was, which is
  // why the output starts as "kept".
  EXPECT_EQ(text->GetEncodedString(kept), 1);
  EXPECT_EQ(kept, QELUnicodeString("kept"));
  EXPECT_EQ(Shown(text), QELUnicodeString());
  // An empty text is laid out as one blank, hung by its top-left corner at the origin.
  QELMathPoint2D corners[4];
  // The checks fix the corner order: corner 2 is the anchor at the origin, corner 1 lies right of
  // corner 0, and corner 0 lies below corner 2.
  EXPECT_EQ(text->GetTextBox(corners[0], corners[1], corners[2], corners[3]), S_OK);
  EXPECT_NEAR(corners[2].GetX(), 0., 1e-6);
  EXPECT_NEAR(corners[2].GetY(), 0., 1e-6);
  EXPECT_GT(corners[1].GetX(), corners[0].GetX());
  EXPECT_LT(corners[1].GetX() - corners[0].GetX(), 5.);  // a blank, in the font's own spacing
  EXPECT_LT(corners[0].GetY(), corners[2].GetY());
}

// An edit stores the encoded string; a string stored from outside replaces the groups.
TEST_F(ComplexTextTest, EditsAreStoredAndAForeignStringIsReadAfresh) {
  QELIDrwText_var a = Text("Hello world"), b = Text("other");
  const std::string encoded = Encoded(a);
  EXPECT_NE(encoded.find("Hello world"), std::string::npos);
  // Setting an encoded string returns 1 here, not S_OK; the groups are then read from the new
  // string, so b shows a's characters.
  EXPECT_EQ(b->SetEncodedString(QELUnicodeString(encoded.c_str())), 1);
  EXPECT_EQ(Shown(b), QELUnicodeString("Hello world"));
  EXPECT_EQ(Shown(b, 7, 11), QELUnicodeString("world"));
  // Once the groups are dropped, a read rebuilds them from the stored string and gives the same
  // characters.
  QELIDrwPrivateText_var(b)->ResetListOfGroup();
  EXPECT_EQ(Shown(b, 1, 5), QELUnicodeString("Hello"));
}

TEST_F(ComplexTextTest, ReversedRangeReplacesTheWholeText) {
  struct Case {
    int start, end;
    const char* with;
    const char* shown;
  } cases[] = {{5, 3, "XY", "XY"},         {3, 5, "XY", "abXYfgh"}, {0, 0, "XY", "XY"},
               {5, 0, "XY", "abcdXYefgh"}, {0, 0, "", ""},          {8, 2, "", ""}};
  for (const Case& c : cases) {
    QELIDrwText_var text = Text("abcdefgh");
    EXPECT_EQ(text->SetString(c.with, c.start, c.end), S_OK);
    EXPECT_EQ(Shown(text), QELUnicodeString(c.shown)) << c.start << ".." << c.end;
  }
}

// Font indexes mean something only with the text's own tables in the shared header.
TEST_F(ComplexTextTest, FontReadBackIsTheTextsOwnAfterAnotherTextWasParsed) {
  QELIDrwText_var a = Text("aaa"), b = Text("bbb");
  // Each text gets its own font over the whole range.
  a->SetParameter(DrwFont, 0, 0, QELUnicodeString("FontA"));
  b->SetParameter(DrwFont, 0, 0, QELUnicodeString("FontB"));
  // Dropping b's groups and reading b parses b, which leaves b's font tables in the shared header.
  QELIDrwPrivateText_var(b)->ResetListOfGroup();
  EXPECT_EQ(Shown(b), QELUnicodeString("bbb"));  // b's tables now in the header
  QELUnicodeString font;
  int same = 0;
  // a's font must come from a's own tables, not from the header that b has just filled.
  EXPECT_EQ(a->GetParameter(DrwFont, 0, 0, font, same), S_OK);
  EXPECT_EQ(font, QELUnicodeString("FontA"));
  Shown(b);
  QELListPtrQELDrwTextGroup* groups = nullptr;
  // The list belongs to the text and is only read here; it is indexed from 1, so element 1 is the
  // first group.
  QELIDrwPrivateText_var(a)->GetListOfGroup(groups);
  ASSERT_TRUE(groups && groups->Size() > 0);
  (*groups)[1]->GetParam(DrwFont, font);
  EXPECT_EQ(font, QELUnicodeString("FontA"));
  // An edit made while b's tables are in the header keeps a's fonts in a's string.
  Shown(b);
  // Range 2..2 replaces the second character, turning "aaa" into "aza"; the re-encoded string must
  // name FontA and not FontB.
  a->SetString("z", 2, 2);
  EXPECT_NE(Encoded(a).find("FontA"), std::string::npos);
  EXPECT_EQ(Encoded(a).find("FontB"), std::string::npos);
  QELIDrwPrivateText_var(a)->ResetListOfGroup();
  a->GetParameter(DrwFont, 1, 3, font, same);
  EXPECT_EQ(font, QELUnicodeString("FontA"));
  EXPECT_EQ(Shown(a), QELUnicodeString("aza"));
}

TEST_F(ComplexTextTest, MixedRangeReportsItsStatus) {
  QELIDrwText_var text = Text("abcdef");
  // Characters 1..3 of "abcdef" become bold, and the rest stay plain.
  text->SetParameter(DrwBold, 1, 3, 1);
  int value = -1, same = -1;
  EXPECT_EQ(text->GetParameter(DrwBold, 1, 3, value, same), S_OK);
  EXPECT_EQ(value, 1);
  // Range 2..5 mixes bold and plain characters, so the call returns its own non-S_OK status and
  // sets same to 0.
  EXPECT_EQ(text->GetParameter(DrwBold, 2, 5, value, same), 262658);
  EXPECT_EQ(same, 0);
  double size = 0.;
  EXPECT_EQ(text->GetParameter(DrwSize, 0, 0, size, same), S_OK);
}

TEST_F(ComplexTextTest, SymbolWithoutFontTakesOneByCharacterAndStandard) {
  struct Case {
    const char* standard;
    const char* symbol;  // UTF-8
    const char* font;
    const char* expected;
  } cases[] = {
      {"ISO", "\u2205", "", "KORVI Symbols"}, {"ANSI", "\u2205", "", "KORVI Symbols"},
      {"ISO", "\u00B1", "", "SYM1"},          {"ANSI", "\u00B1", "", "SYM2"},
      {"JIS", "\u00B1", "", "SYM2"},          {"ISO", "\u00B1", "Given", "Given"},
  };
  for (const Case& c : cases) {
    // The standard is set on the view before the text is made, so the new text takes its default
    // symbol font from it.
    DRW_SET_STANDARD(QELBaseUnknown_var(view), c.standard);
    QELIDrwText_var text = Text("ab");
    // With an empty font name, the font follows the character and the standard. The empty-set sign
    // takes "KORVI Symbols" under both ISO and ANSI. The plus-minus sign takes SYM1 under ISO and
    // SYM2 under ANSI and JIS. A given font is used as it is.
    EXPECT_EQ(text->InsertSymbol(QELUnicodeString(c.symbol), 2, 2, c.font), S_OK);
    const std::string encoded = Encoded(text);
    EXPECT_NE(encoded.find(c.expected), std::string::npos) << c.standard << " " << c.expected;
    // Exactly one of the three default fonts may appear in the encoded string.
    for (const char* other : {"KORVI Symbols", "SYM1", "SYM2"}) {
      const bool expected = std::string(other) == c.expected;
      EXPECT_EQ(encoded.find(other) != std::string::npos, expected) << c.standard << " " << other;
    }
    EXPECT_NE(std::string(Shown(text).ConvertToChar()).find(c.symbol), std::string::npos);
  }
  // Leaves the view on the ISO standard once the loop is done.
  DRW_SET_STANDARD(QELBaseUnknown_var(view), "ISO");
}

// The text's listeners hear of every wrapping request, even one that writes nothing.
TEST_F(ComplexTextTest, WrappingModesAndWidths) {
  QELIDrwText_var text = Text("wrap me");
  Listen(text, "QELModify");
  int mode = -1;
  double width = -1.;
  // Before any wrapping is set, both getters return 1; the mode reads 0 and the width is left as
  // given.
  EXPECT_EQ(text->GetWrappingMode(mode), 1);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(text->GetWrappingWidth(width), 1);
  EXPECT_EQ(width, -1.);

  // Mode 1 with zero width is refused and stores no width, yet listeners still get one QELModify
  // event.
  EXPECT_EQ(text->SetWrapping(1, 0.), 1);
  EXPECT_EQ(HasValue(text, "WrappingWidth"), 0);
  EXPECT_EQ(Heard("QELModify"), 1);
  EXPECT_EQ(text->SetWrapping(1, 40.), S_OK);
  EXPECT_EQ(text->GetWrappingMode(mode), S_OK);
  EXPECT_EQ(mode, 1);
  // An unknown mode is refused with 1.
  EXPECT_EQ(text->SetWrapping(7, 40.), 1);
  // Mode 2 freezes the laid-out width (kept negative), whatever width is given.
  EXPECT_EQ(text->SetWrapping(2, 5.), S_OK);
  // The stored width is negative; its magnitude is the laid-out width, which is larger than the 5
  // given and grows with longer text.
  const double frozen = -RealAt(text, "WrappingWidth");
  EXPECT_GT(frozen, 5.);
  EXPECT_EQ(text->GetWrappingMode(mode), S_OK);
  EXPECT_EQ(mode, 2);
  QELIDrwText_var longer = Text("wrap me, and me too");
  EXPECT_EQ(longer->SetWrapping(2, 0.), S_OK);
  EXPECT_GT(-RealAt(longer, "WrappingWidth"), frozen);
  // A negative stored width alone makes the mode read back as 2 and the width as its magnitude,
  // 12.5.
  SetReal(text, "WrappingWidth", -12.5);
  EXPECT_EQ(text->GetWrappingMode(mode), S_OK);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(text->GetWrappingWidth(width), S_OK);
  EXPECT_EQ(width, 12.5);
  // Mode 0 removes the stored width.
  EXPECT_EQ(text->SetWrapping(0, 0.), S_OK);
  EXPECT_EQ(HasValue(text, "WrappingWidth"), 0);
}

TEST_F(ComplexTextTest, TextParametersByKind) {
  QELIDrwText_var text = Text();
  struct Case {
    int kind;
    double real;
    HRESULT realResult;
    int integer;
    HRESULT integerResult;
  } bare[] = {{0, 0., 1, 0, S_OK}, {1, 0., 1, 1, S_OK},      {2, 0., S_OK, 0, 1},
              {3, 0., S_OK, 0, 1}, {4, -10000., S_OK, 0, 1}, {7, 0., 1, 0, 1},
              {-1, 0., 1, 0, 1}};
  // A refused read still sets its output to 0, as the 99s show. A new text reads 1 for kind 1 and
  // -10000 for kind 4.
  for (const Case& c : bare) {
    double real = 99.;
    int integer = 99;
    EXPECT_EQ(text->GetTextParameter(c.kind, real), c.realResult) << c.kind;
    EXPECT_EQ(real, c.real) << c.kind;
    EXPECT_EQ(text->GetTextParameter(c.kind, integer), c.integerResult) << c.kind;
    EXPECT_EQ(integer, c.integer) << c.kind;
  }
  // Kinds 2 and 4 take reals and kind 1 takes an integer; kind 0 given a real and kind 3 given an
  // integer are refused with 1.
  EXPECT_EQ(text->SetTextParameter(4, 1.5), S_OK);
  EXPECT_EQ(text->SetTextParameter(2, 1.25), S_OK);
  EXPECT_EQ(RealAt(text, "LineSpacing"), 1.25);
  EXPECT_EQ(text->SetTextParameter(1, 0), S_OK);
  EXPECT_EQ(text->SetTextParameter(0, 2.5), 1);
  EXPECT_EQ(text->SetTextParameter(3, 2), 1);
  double real = 0.;
  int integer = 5;
  text->GetTextParameter(4, real);
  text->GetTextParameter(1, integer);
  EXPECT_EQ(real, 1.5);
  EXPECT_EQ(integer, 0);
  // None of the writes above stored a CharSlant value.
  EXPECT_EQ(HasValue(text, "CharSlant"), 0);
}

// Kinds 5 and 6 share one integer, low byte and next byte, only under "DRW4_TEXT".
TEST_F(ComplexTextTest, TextGlobalParameterFollowsItsSwitch) {
  // Any set value, even "" or "0", turns the packing on: 3 in the low byte and 2 in the next byte
  // give 2 * 256 + 3 = 515.
  for (const char* value : {"", "0", "1"}) {
    EnvSwitch on("DRW4_TEXT", value);
    QELIDrwText_var text = Text();
    EXPECT_EQ(text->SetTextParameter(5, 3), S_OK);
    EXPECT_EQ(text->SetTextParameter(6, 2), S_OK);
    EXPECT_EQ(IntAt(text, "TextGlobalParameter"), 2 * 256 + 3) << '"' << value << '"';
    int five = 0, six = 0;
    text->GetTextParameter(5, five);
    text->GetTextParameter(6, six);
    EXPECT_EQ(five, 3);
    EXPECT_EQ(six, 2);
  }
  // With the switch unset, kind 5 writes nothing: the stored 515 stays, and kind 5 reads 0.
  EnvSwitch off("DRW4_TEXT", nullptr);
  QELIDrwText_var text = Text();
  SetInt(text, "TextGlobalParameter", 2 * 256 + 3);
  EXPECT_EQ(text->SetTextParameter(5, 9), S_OK);
  EXPECT_EQ(IntAt(text, "TextGlobalParameter"), 2 * 256 + 3);
  int five = 7;
  text->GetTextParameter(5, five);
  EXPECT_EQ(five, 0);
}

TEST_F(ComplexTextTest, AnchorCodesOutsideTheGridReadAsOne) {
  QELIDrwText_var text = Text();
  int code = 0;
  // A new text has no anchor code: the getter returns 1 and reads 1.
  EXPECT_EQ(text->GetAnchorPos(code), 1);
  EXPECT_EQ(code, 1);
  struct Case {
    int stored, read;
  } cases[] = {{5, 5}, {9, 9}, {10, 1}, {11, 11}, {19, 19}, {20, 1}, {0, 1}, {-3, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(text->SetAnchorPos(c.stored), S_OK);
    EXPECT_EQ(text->GetAnchorPos(code), S_OK);
    EXPECT_EQ(code, c.read) << c.stored;
  }
}

TEST_F(ComplexTextTest, GroupsInsertedAndRefreshedThroughThePrivateInterface) {
  QELIDrwText_var text = Text("ab");
  QELIDrwPrivateText_var owner(text);
  QELDrwTextGroup group;
  group.SetString("XYZ");
  // Unlike SetString, InsertGroup at 2..2 inserts before position 2, so "ab" becomes "aXYZb".
  EXPECT_EQ(owner->InsertGroup(group, 2, 2), S_OK);
  EXPECT_EQ(Shown(text), QELUnicodeString("aXYZb"));
  text->SetEncodedString("");
  // Listening starts after the string is cleared, so only NotifyUpdate's event is counted.
  Listen(text, "QELDrwTextNotifUpdate");
  EXPECT_EQ(owner->NotifyUpdate(), S_OK);
  EXPECT_EQ(Heard("QELDrwTextNotifUpdate"), 1);
  // The shown text follows the emptied string.
  EXPECT_EQ(Shown(text), QELUnicodeString());
  QELIWskParm_var none;
  EXPECT_EQ(text->RemoveVariable(none), E_NOTIMPL);
  EXPECT_EQ(owner->CleanVariables(), E_NOTIMPL);
}

TEST_F(ComplexTextTest, WordAroundAPosition) {
  struct Case {
    const char* characters;
    int start, end, wordStart, wordEnd;
  } cases[] = {{"abc def", 6, 6, 5, 8}, {"abc def", 2, 2, 1, 4}, {"abc def", 4, 4, 1, 4},
               {"ab\ncd", 5, 5, 4, 6},  {"abc", 0, 0, 1, 4},     {"abc def", 99, 99, 5, 8},
               {"", 3, 3, 3, 3}};
  // Traced on "abc def": position 2 gives 1..4 and position 6 gives 5..8, so the start is the
  // word's first character and the end is one past its last. The blank at 4 belongs to the word
  // before it, a position past the end gives the last word, and an empty text leaves the range as
  // given.
  for (const Case& c : cases) {
    QELIDrwText_var text = Text(c.characters);
    int start = c.start, end = c.end;
    GetWord(text, start, end);
    EXPECT_EQ(start, c.wordStart) << c.characters << " " << c.start;
    EXPECT_EQ(end, c.wordEnd) << c.characters << " " << c.start;
  }
}

TEST(TextUtilitiesTest, LineFeedSequencesAndHeaderRemoval) {
  // The sequence is picked by code: 1 gives a line feed, 2 a carriage return, and 3 both.
  for (auto [code, sequence] : {std::pair{1, "\n"}, {2, "\r"}, {3, "\r\n"}}) {
    int given = code;
    EXPECT_EQ(SetLineFeedSequence(given), QELUnicodeString(sequence));
  }
  int index = -1;
  GetHeaderGroup()->AddFontToHeader(index, "Gone");
  // A font added before RemoveTextHeader must not be looked up with result 0 in the header got
  // afterwards.
  RemoveTextHeader();
  EXPECT_NE(GetHeaderGroup()->GetFontFromHeader(QELUnicodeString("Gone"), index), 0);
}

TEST(TextNotificationsTest, ListenersTellThemApartByClass) {
  const float matrix[16] = {0.f,  1.f,  0.f, 0.f, -1.f, 0.f, 0.f, 0.f,
                            12.f, 13.f, 1.f, 0.f, 0.f,  0.f, 0.f, 1.f};
  // Each object is handed to a QELBaseUnknown_var with QELAdopt, which releases it at the end of
  // the test; the raw pointers are used only while those holders live.
  QELBaseUnknown_var object(new QELNotification, QELAdopt);
  auto* modify = new QELDrwTextModify(object, matrix);
  auto* refreshed = new QELDrwTextNotifUR;
  auto* updated = new QELDrwTextNotifUpdate(3);
  QELBaseUnknown_var held[] = {QELBaseUnknown_var(modify, QELAdopt),
                               QELBaseUnknown_var(refreshed, QELAdopt),
                               QELBaseUnknown_var(updated, QELAdopt)};
  EXPECT_STREQ(modify->IsA(), "QELDrwTextModify");
  EXPECT_STREQ(refreshed->IsA(), "QELDrwTextNotifUR");
  EXPECT_STREQ(updated->IsA(), "QELDrwTextNotifUpdate");
  // A text modification also answers as a QELModifyGeometry.
  EXPECT_TRUE(modify->IsAKindOf("QELModifyGeometry"));
  EXPECT_EQ(updated->GetNotifOrigin(), 3);

  auto* clone = static_cast<QELDrwTextModify*>(modify->Clone());
  QELBaseUnknown_var heldClone(clone, QELAdopt);
  EXPECT_STREQ(clone->IsA(), "QELDrwTextModify");
  EXPECT_EQ(clone->GetObject(), modify->GetObject());
  // The 16 floats are read as four blocks of four, each block a column: the first three values of
  // blocks one to three give the columns (0, 1, 0), (-1, 0, 0) and (12, 13, 1).
  const QEL3x3Matrix* placement = clone->GetMatrix();
  const float expected[3][3] = {{0.f, -1.f, 12.f}, {1.f, 0.f, 13.f}, {0.f, 0.f, 1.f}};
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column)
      EXPECT_EQ(placement->GetCoef(row, column), expected[row - 1][column - 1]);
  // The clone keeps the 16 floats as given; index 9 holds 13, the second value of the third block.
  EXPECT_EQ(clone->GetElements()[9], 13.f);
}

}  // namespace
