/*
 * Tests the command-access entries and the printer manager's default form. A starter entry keeps a
 * name, a kind, a command text with an argument, and a check mark. Entries chain through SetNext,
 * which refuses any link that would close a loop. A container adopts a whole chain at once, counts
 * and finds its entries by name, and deletes them when it is destroyed. A counting subclass
 * records each destructor call so the ownership test can check it. The default form is one
 * process-wide setting, so the last test puts the A4 form back for later tests.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "QELCmdAccess.h"
#include "QELPrinterManager.h"

namespace {

// Bumped by each CountedStarter destructor. The menu test resets it first, so it counts only that
// menu's deletions.
int deletedEntries = 0;

class CountedStarter : public QELCmdStarter {
 public:
  using QELCmdStarter::QELCmdStarter;
  ~CountedStarter() override { ++deletedEntries; }
};

TEST(QELCmdAccessTest, StarterKeepsNameKindCommandAndCheckMark) {
  QELCmdStarter entry("DrwConstrLines", 2);
  EXPECT_STREQ(entry.GetName(), "DrwConstrLines");
  EXPECT_EQ(entry.GetKind(), 2);
  EXPECT_STREQ(entry.GetCommand(), "");
  entry.SetCommand("DrwConstrLines");
  EXPECT_STREQ(entry.GetCommand(), "DrwConstrLines");
  EXPECT_EQ(entry.GetCommandArgument(), 0);
  // A null command reads back as an empty string, but the argument 7 is still stored.
  entry.SetCommand(nullptr, 7);
  EXPECT_STREQ(entry.GetCommand(), "");
  EXPECT_EQ(entry.GetCommandArgument(), 7);
  EXPECT_EQ(entry.IsChecked(), 0);
  // Any nonzero value checks the entry: IsChecked answers 1, not the 5 that was given.
  entry.SetChecked(5);
  EXPECT_EQ(entry.IsChecked(), 1);
  QELCmdStarter unnamed(nullptr, 0);
  EXPECT_STREQ(unnamed.GetName(), "");
}

TEST(QELCmdAccessTest, ChainRefusesLoops) {
  QELCmdStarter a("a", 2), b("b", 2), c("c", 2);
  EXPECT_EQ(a.SetNext(&b), S_OK);
  EXPECT_EQ(b.SetNext(&c), S_OK);
  // A refused link leaves the old next in place: c keeps null here, and below a keeps b after
  // trying to link to itself.
  EXPECT_EQ(c.SetNext(&a), E_FAIL);
  EXPECT_EQ(c.GetNext(), nullptr);
  EXPECT_EQ(a.SetNext(&a), E_FAIL);
  EXPECT_EQ(a.GetNext(), &b);
  EXPECT_EQ(a.SetNext(nullptr), S_OK);
  EXPECT_EQ(c.SetNext(&a), S_OK);  // no loop once a is unlinked
  // Cuts the remaining links before the stack entries are destroyed.
  c.SetNext(nullptr);
  b.SetNext(nullptr);
}

TEST(QELCmdAccessTest, MenuOwnsItsEntriesInOrderAndRefusesToTakeOneTwice) {
  deletedEntries = 0;
  {
    QELCmdContainer menu("Contextual", 0);
    EXPECT_EQ(menu.AddChild(nullptr), E_INVALIDARG);
    auto* show = new CountedStarter("Show", 2);
    auto* hide = new CountedStarter("Hide", 2);
    auto* all = new CountedStarter("HideAll", 2);
    ASSERT_EQ(hide->SetNext(all), S_OK);
    ASSERT_EQ(menu.AddChild(show), S_OK);
    // Adding hide adopts the whole chain after it, so HideAll joins without its own AddChild. The
    // count is 1 + 2 = 3.
    ASSERT_EQ(menu.AddChild(hide), S_OK);  // the whole chain from hide
    EXPECT_EQ(menu.GetChildCount(), 3);
    EXPECT_EQ(menu.GetFirstChild(), show);
    EXPECT_EQ(show->GetNext(), hide);
    EXPECT_EQ(menu.FindChild("HideAll"), all);
    EXPECT_EQ(menu.FindChild("Other"), nullptr);
    EXPECT_EQ(menu.FindChild(nullptr), nullptr);
    // An entry already in the menu is refused, and so is the menu itself. The count stays 3.
    EXPECT_EQ(menu.AddChild(all), E_FAIL);
    EXPECT_EQ(menu.AddChild(&menu), E_FAIL);
    EXPECT_EQ(menu.GetChildCount(), 3);
  }
  // The menu's destructor deleted all three heap entries. None is deleted by hand.
  EXPECT_EQ(deletedEntries, 3);
}

TEST(QELPrinterManagerTest, DefaultFormIsSettableAndMayBeMissing) {
  QELPrintForm form;
  ASSERT_EQ(QELPrinterManager::GetDefaultForm(form), S_OK);
  // Compare answers 2 for equal names, not 0.
  EXPECT_EQ(form.GetName().Compare(QELUnicodeString("A4 ISO")), 2);
  EXPECT_EQ(form.GetWidth(), 210.);
  EXPECT_EQ(form.GetHeight(), 297.);
  EXPECT_EQ(form.IsRoll(), 0);

  // A roll form with zero height replaces the shared default.
  QELPrinterManager::SetDefaultForm(QELPrintForm(QELUnicodeString("Roll 36in"), 914.4, 0., 1));
  ASSERT_EQ(QELPrinterManager::GetDefaultForm(form), S_OK);
  EXPECT_EQ(form.IsRoll(), 1);

  QELPrinterManager::RemoveDefaultPrinter();
  // With no default printer the form cannot be read, and the output argument keeps the roll width
  // it held.
  EXPECT_EQ(QELPrinterManager::GetDefaultForm(form), E_FAIL);
  EXPECT_EQ(form.GetWidth(), 914.4);  // untouched
  // Restores the A4 default form for the tests that follow.
  QELPrinterManager::SetDefaultForm(QELPrintForm(QELUnicodeString("A4 ISO"), 210., 297.));
}

}  // namespace
