#include <gtest/gtest.h>

#include <string>

#include "QELCmdAccess.h"
#include "QELFormatsTestObjects.h"
#include "QELIView.h"
#include "QELSubMenuMultiViewDefault.h"

namespace {

using Menu = QELSubMenuMultiViewDefault;

// Sheet with the current view a, views b and c, a view "bare" without construction
// lines, and one element in a and in b.
class SubMenuTest : public DrwFmtFixture {
 protected:
  void SetUp() override {
    DrwFmtFixture::SetUp();
    sheet = Make("DrwFmtSheet");
    a = PlaceView(sheet);
    b = PlaceView(sheet, false, &bMakeUp);
    c = PlaceView(sheet);
    bare = PlaceView(sheet, true);
    inA = ElementIn(a);
    inB = ElementIn(b);
    Set(sheet, "Current", a);
  }
  void TearDown() override {
    sheet = a = b = c = bare = bMakeUp = inA = inB = QELISpecObject_var();
    DrwFmtFixture::TearDown();
  }
  // The entry offered for the object ("" for none), freed here.
  static std::string Entry(const QELISpecObject_var& object) {
    QELCmdStarter* entry = Menu::GetMenu(QELBaseUnknown_var(object));
    if (!entry) return "";
    std::string name = entry->GetName();
    EXPECT_EQ(name, entry->GetCommand());
    EXPECT_EQ(Menu::DestroyMenu(entry), 0);
    return name;
  }
  static long Lines(const QELISpecObject_var& view) { return Menu::HasConstructionLines(QELIView_var(view)); }
  static long ObjectLines(const QELISpecObject_var& object) {
    return Menu::HasObjectConstructionLines(QELBaseUnknown_var(object));
  }

  QELISpecObject_var sheet, a, b, c, bare, bMakeUp, inA, inB;
};

TEST_F(SubMenuTest, GetViewFindsTheViewOfAMakeUpAViewOrAnElement) {
  QELIView_var view;
  EXPECT_EQ(Menu::GetView(QELBaseUnknown_var(bMakeUp), view), 0);
  EXPECT_TRUE(view && view->IsEqual(b));
  EXPECT_EQ(Menu::GetView(QELBaseUnknown_var(c), view), 0);
  EXPECT_TRUE(view && view->IsEqual(c));
  EXPECT_EQ(Menu::GetView(QELBaseUnknown_var(inB), view), 1);
  EXPECT_TRUE(view && view->IsEqual(b));

  QELISpecObject_var outside = Make("DrwFmtElement");  // an element in no view
  QELISpecObject_var emptyMakeUp = Make("DrwFmtMakeUp");
  for (const QELBaseUnknown_var& bad : {QELBaseUnknown_var(), QELBaseUnknown_var(sheet),
                                       QELBaseUnknown_var(outside), QELBaseUnknown_var(emptyMakeUp)}) {
    view = QELIView_var(a);
    EXPECT_EQ(Menu::GetView(bad, view), E_FAIL);
    EXPECT_FALSE(view);
  }
}

TEST_F(SubMenuTest, ConstructionLinesOfTheActiveViewAndOfOthers) {
  EXPECT_EQ(Lines(a), 1);  // the active view shows no other view's lines
  EXPECT_EQ(Lines(b), 1);
  Append(a, "AuxViews", b);
  EXPECT_EQ(Lines(a), 0);
  EXPECT_EQ(Lines(b), 0);  // shown in the active view
  EXPECT_EQ(Lines(c), 1);
  EXPECT_EQ(Lines(bare), 1);

  QELISpecObject_var loose = Make("DrwFmtView");  // no sheet: it is its own active view
  EXPECT_EQ(Lines(loose), 1);
  EXPECT_EQ(Menu::HasConstructionLines(QELIView_var()), E_FAIL);

  Set(sheet, "Current", bare);  // an active view without construction lines
  EXPECT_EQ(Lines(bare), E_FAIL);
  EXPECT_EQ(Lines(b), E_FAIL);
}

TEST_F(SubMenuTest, ConstructionLinesOfAnElement) {
  EXPECT_EQ(ObjectLines(inA), E_FAIL);  // in the active view
  EXPECT_EQ(ObjectLines(b), E_FAIL);    // not an element
  EXPECT_EQ(ObjectLines(QELISpecObject_var()), E_FAIL);
  EXPECT_EQ(ObjectLines(inB), 1);  // b's lines not shown
  Append(a, "AuxViews", b);
  EXPECT_EQ(ObjectLines(inB), 1);  // b shown, but not this element
  Append(a, "AuxElems", inA);      // another view's element does not count
  EXPECT_EQ(ObjectLines(inB), 1);
  Append(a, "AuxElems", inB);
  EXPECT_EQ(ObjectLines(inB), 0);
  Set(sheet, "Current", bare);
  EXPECT_EQ(ObjectLines(inB), E_FAIL);
}

TEST_F(SubMenuTest, MenuOffersTheEntryThatFitsTheObject) {
  EXPECT_EQ(Entry(inA), "");  // element of the active view
  EXPECT_EQ(Entry(a), "");    // active view showing nothing
  EXPECT_EQ(Entry(b), "DrwConstrLines");
  EXPECT_EQ(Entry(bMakeUp), "DrwConstrLines");
  EXPECT_EQ(Entry(inB), "DrwConstrLines");
  EXPECT_EQ(Entry(sheet), "");

  Append(a, "AuxViews", b);
  Append(a, "AuxElems", inB);
  EXPECT_EQ(Entry(a), "DrwRmAllConstrLines");
  EXPECT_EQ(Entry(b), "DrwRmConstrLines");
  EXPECT_EQ(Entry(bMakeUp), "DrwRmConstrLines");
  EXPECT_EQ(Entry(inB), "DrwRmConstrLines");
  EXPECT_EQ(Entry(c), "DrwConstrLines");

  Set(sheet, "Current", bare);  // nothing can be decided
  EXPECT_EQ(Entry(bare), "");
  EXPECT_EQ(Entry(b), "");
  EXPECT_EQ(Entry(inB), "");
}

TEST_F(SubMenuTest, EntriesAreStartersOfTheirOwnCommandAndDieAsAChain) {
  struct Case {
    QELCmdStarter* entry;
    const char* name;
  } cases[] = {{Menu::GetShowMenu(), "DrwConstrLines"},
               {Menu::GetHideMenu(), "DrwRmConstrLines"},
               {Menu::GetHideAllMenu(), "DrwRmAllConstrLines"}};
  for (const Case& c : cases) {
    EXPECT_STREQ(c.entry->GetName(), c.name);
    EXPECT_STREQ(c.entry->GetCommand(), c.name);
    EXPECT_EQ(c.entry->GetKind(), 2);
    EXPECT_EQ(c.entry->GetCommandArgument(), 0);
    EXPECT_EQ(c.entry->GetNext(), nullptr);
  }
  ASSERT_EQ(cases[0].entry->SetNext(cases[1].entry), S_OK);
  ASSERT_EQ(cases[1].entry->SetNext(cases[2].entry), S_OK);
  EXPECT_EQ(Menu::DestroyMenu(cases[0].entry), 0);  // frees all three
  EXPECT_EQ(Menu::DestroyMenu(nullptr), E_FAIL);
}

}  // namespace
