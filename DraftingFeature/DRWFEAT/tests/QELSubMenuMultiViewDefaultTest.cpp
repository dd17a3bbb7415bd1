#include <gtest/gtest.h>

#include <string>

#include "QELCmdAccess.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwConstructionLines.h"
#include "QELIDrwEltInView.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELSpecObject.h"
#include "QELSubMenuMultiViewDefault.h"
#include "QELTie.h"
#include "TIE_QELIDrwConstructionLines.h"

namespace {

QELListValQELBaseUnknown_var ReadList(const QELBaseUnknown* feature, const char* name) {
  QELListValQELBaseUnknown_var list;
  QELISpecAttrAccess_var access(feature->GetImpl());
  QELISpecAttrKey* key = access ? access->GetAttrKey(name) : nullptr;
  if (!key) return list;
  for (int i = 1; i <= access->GetListSize(key); ++i)
    list.Append(QELBaseUnknown_var(QELISpecObject_var(access->GetSpecObject(key, i), QELAdopt)));
  key->Release();
  return list;
}

}  // namespace

// The construction lines of a view are not built yet. This stand-in answers them on the
// draft catalog's views that were given the lists of the views ("AuxViews") and of the
// elements ("AuxElems") whose lines they show; a view without those lists has none.
class SubMenuTestLines : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  static bool HasLists(const QELBaseUnknown* object) {
    QELSpecObject* view = QELSpecObject::FromObject(const_cast<QELBaseUnknown*>(object));
    QELISpecAttrKey_var key(view ? view->GetAttrKey("AuxViews") : nullptr, QELAdopt);
    return static_cast<bool>(key);
  }
  HRESULT AddAuxView(const QELIView_var&, int) { return E_NOTIMPL; }
  HRESULT AddAuxElem(const QELBaseUnknown_var&, int) { return E_NOTIMPL; }
  HRESULT RemoveAuxElem(const QELBaseUnknown_var&, int) { return E_NOTIMPL; }
  HRESULT RemoveAuxView(const QELIView_var&) { return E_NOTIMPL; }
  HRESULT GetMyView(QELIView_var&) const { return E_NOTIMPL; }
  HRESULT GetListOfAuxiliaryViews(QELListValQELBaseUnknown_var& views) const {
    views.Append(ReadList(this, "AuxViews"));
    return S_OK;
  }
  HRESULT GetListOfElems(const QELIView_var& view, QELListValQELBaseUnknown_var& elements) const {
    QELListValQELBaseUnknown_var all = ReadList(this, "AuxElems");
    for (int i = 1; i <= all.Size(); ++i) {
      QELIDrwEltInView_var element(all[i]);
      QELIView_var parent = element ? element->GetParentView() : QELIView_var();
      if (parent && parent->IsEqual(view)) elements.Append(all[i]);
    }
    return S_OK;
  }
};

QEL_IMPLEMENT_CLASS(SubMenuTestLines, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "View")
QEL_TIE_WHEN(QELIDrwConstructionLines, SubMenuTestLines, 5, &SubMenuTestLines::HasLists);

namespace {

using Menu = QELSubMenuMultiViewDefault;

// The sample drawing's sheet with the current view a, views b and c, a view "bare"
// without construction lines, and a text in a and one in b; all views, make-ups and
// texts are the factory's and the draft catalog's.
class SubMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sheet = _drawing.Sheet();
    ASSERT_TRUE(sheet);
    a = PlaceView();
    b = PlaceView(false, &bMakeUp);
    c = PlaceView();
    bare = PlaceView(true);
    ASSERT_TRUE(a && b && c && bare && bMakeUp);
    inA = ElementIn(a);
    inB = ElementIn(b);
    sheet->SetCurrentView(QELIView_var(a));
  }

  QELISpecObject_var Make(const char* type) {
    return QELDrwInstanciate::Instanciate(QELUnicodeString(type), nullptr, QELUnicodeString(), _drawing.Container());
  }
  // Gives the view the lists its construction lines are read from.
  static void GiveLines(const QELISpecObject_var& view) {
    QELISpecAttrAccess_var access(view);
    for (const char* name : {"AuxViews", "AuxElems"}) {
      QELISpecAttrKey* key = access->AddAttribute(name, QELAttrKind::List, QELAttrKind::SpecObject);
      ASSERT_NE(key, nullptr) << name;
      key->Release();
    }
  }
  static void Append(const QELISpecObject_var& owner, const char* name, const QELISpecObject_var& value) {
    QELISpecAttrAccess_var access(owner);
    QELISpecAttrKey* key = access->GetAttrKey(name);
    ASSERT_NE(key, nullptr) << name;
    EXPECT_EQ(access->SetSpecObject(key, value, 0), S_OK);  // position 0 on a list appends
    key->Release();
  }
  // A view placed on the sheet by the factory's make-up, with construction lines unless
  // bare; answers the make-up through makeUp when given.
  QELISpecObject_var PlaceView(bool bare = false, QELISpecObject_var* makeUp = nullptr) {
    _x += 50.;
    QELIView_var view = _drawing.AddView(1, _x, 100.);
    if (!view) return {};
    QELISpecObject_var feature(view);
    if (!bare) GiveLines(feature);
    if (makeUp) {
      QELIDftViewMakeUp* placing = _drawing.MakeUpOf(view);
      void* feature = nullptr;
      if (placing) placing->QueryInterface(IID_QELISpecObject, &feature);
      *makeUp = QELISpecObject_var(static_cast<QELISpecObject*>(feature), QELAdopt);
      if (placing) placing->Release();
    }
    return feature;
  }
  // A text of the view's dress-up.
  QELISpecObject_var ElementIn(const QELISpecObject_var& view) {
    QELISpecObject_var text = Make("DrwText");
    EXPECT_EQ(QELIView_var(view)->AddText(text), S_OK);
    return text;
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

  QELDrwSampleDrawing _drawing;
  double _x = 0.;
  QELISheet_var sheet;
  QELISpecObject_var a, b, c, bare, bMakeUp, inA, inB;
};

TEST_F(SubMenuTest, GetViewFindsTheViewOfAMakeUpAViewOrAnElement) {
  QELIView_var view;
  EXPECT_EQ(Menu::GetView(QELBaseUnknown_var(bMakeUp), view), 0);
  EXPECT_TRUE(view && view->IsEqual(b));
  EXPECT_EQ(Menu::GetView(QELBaseUnknown_var(c), view), 0);
  EXPECT_TRUE(view && view->IsEqual(c));
  EXPECT_EQ(Menu::GetView(QELBaseUnknown_var(inB), view), 1);
  EXPECT_TRUE(view && view->IsEqual(b));

  QELISpecObject_var outside = Make("DrwText");  // an element in no view
  void* made = nullptr;
  ASSERT_EQ(_drawing.Factory()->CreateViewMakeUp(IID_QELISpecObject, &made), S_OK);
  QELISpecObject_var emptyMakeUp(static_cast<QELISpecObject*>(made), QELAdopt);  // placing no view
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

  // A view of the factory on no sheet: it is its own active view.
  void* made = nullptr;
  ASSERT_EQ(_drawing.Factory()->CreateView(IID_QELISpecObject, &made), S_OK);
  QELISpecObject_var loose(static_cast<QELISpecObject*>(made), QELAdopt);
  GiveLines(loose);
  EXPECT_EQ(Lines(loose), 1);
  EXPECT_EQ(Menu::HasConstructionLines(QELIView_var()), E_FAIL);

  sheet->SetCurrentView(QELIView_var(bare));  // an active view without construction lines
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
  sheet->SetCurrentView(QELIView_var(bare));
  EXPECT_EQ(ObjectLines(inB), E_FAIL);
}

TEST_F(SubMenuTest, MenuOffersTheEntryThatFitsTheObject) {
  EXPECT_EQ(Entry(inA), "");  // element of the active view
  EXPECT_EQ(Entry(a), "");    // active view showing nothing
  EXPECT_EQ(Entry(b), "DrwConstrLines");
  EXPECT_EQ(Entry(bMakeUp), "DrwConstrLines");
  EXPECT_EQ(Entry(inB), "DrwConstrLines");
  EXPECT_EQ(Entry(QELISpecObject_var(sheet)), "");

  Append(a, "AuxViews", b);
  Append(a, "AuxElems", inB);
  EXPECT_EQ(Entry(a), "DrwRmAllConstrLines");
  EXPECT_EQ(Entry(b), "DrwRmConstrLines");
  EXPECT_EQ(Entry(bMakeUp), "DrwRmConstrLines");
  EXPECT_EQ(Entry(inB), "DrwRmConstrLines");
  EXPECT_EQ(Entry(c), "DrwConstrLines");

  sheet->SetCurrentView(QELIView_var(bare));  // nothing can be decided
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
