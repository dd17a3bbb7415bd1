// The platform's object and string lists, used through their interfaces as the
// libraries receive them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QELIStringList.h"
#include "QELIStringListImpl.h"
#include "QELIUnknownList.h"
#include "QELIUnknownListImpl.h"
#include "QELKernelTestObjects.h"

namespace {

// The new list starts with one reference, owned here. The handle takes its own reference, so once
// the first is released the handle is the sole owner and the list dies with the last copy of it.
QELIUnknownList_var NewObjectList() {
  QELIUnknownListImpl* impl = new QELIUnknownListImpl;
  QELIUnknownList_var list(impl);
  impl->Release();  // the handle's tie keeps the list alive
  return list;
}

// Same ownership steps as NewObjectList, for a string list.
QELIStringList_var NewStringList() {
  QELIStringListImpl* impl = new QELIStringListImpl;
  QELIStringList_var list(impl);
  impl->Release();
  return list;
}

unsigned int CountOf(QELIUnknownList* list) {
  // 99 is a sentinel: a Count call that fails without writing shows up as 99 rather than as a
  // plausible count.
  unsigned int n = 99;
  EXPECT_EQ(list->Count(&n), S_OK);
  return n;
}

int NumberAt(QELIUnknownList* list, unsigned int index) {
  // Item hands back a reference that belongs to the caller, released once the number is read; -1
  // marks an empty slot. The cast holds only because these tests put nothing but KTPlain objects
  // in the list.
  QELBaseUnknown* item = nullptr;
  EXPECT_EQ(list->Item(index, &item), S_OK);
  if (!item) return -1;
  int n = static_cast<KTPlain*>(item)->number;
  item->Release();
  return n;
}

TEST(QELIUnknownList, AddInsertsAndPastTheEndAppends) {
  QELIUnknownList_var list = NewObjectList();
  ASSERT_TRUE(list);
  KTPlain* a = new KTPlain(1);
  KTPlain* b = new KTPlain(2);
  KTPlain* c = new KTPlain(3);
  // Rising indexes with a gap, as callers that skip items fill the list.
  EXPECT_EQ(list->Add(0, a), S_OK);
  EXPECT_EQ(list->Add(2, b), S_OK);
  EXPECT_EQ(list->Add(0, c), S_OK);
  EXPECT_EQ(list->Add(1, nullptr), S_OK);
  // Traced: the list becomes [1]; index 2 is past the end of a one-item list, so b is appended to
  // give [1,2]; then [3,1,2]; then the null goes in at 1 to give [3,null,1,2].
  ASSERT_EQ(CountOf(list), 4u);
  EXPECT_EQ(NumberAt(list, 0), 3);
  EXPECT_EQ(NumberAt(list, 1), -1);  // an absent item stays absent
  EXPECT_EQ(NumberAt(list, 2), 1);
  EXPECT_EQ(NumberAt(list, 3), 2);
  // One reference is the test's own and the other is the list's.
  EXPECT_EQ(a->GetRefCount(), 2u);

  QELBaseUnknown* out = a;
  // A failed Item sets the out pointer to null instead of leaving the old value.
  EXPECT_EQ(list->Item(4, &out), E_INVALIDARG);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(list->Item(0, nullptr), E_INVALIDARG);
  EXPECT_EQ(list->Count(nullptr), E_INVALIDARG);

  EXPECT_EQ(list->Remove(4), E_INVALIDARG);
  EXPECT_EQ(list->Remove(2), S_OK);
  // Removing index 2 takes out a and gives back the list's reference, leaving [3,null,2].
  EXPECT_EQ(a->GetRefCount(), 1u);
  EXPECT_EQ(CountOf(list), 3u);
  EXPECT_EQ(NumberAt(list, 2), 2);

  list = nullptr;  // the list dies and gives its references back
  EXPECT_EQ(b->GetRefCount(), 1u);
  EXPECT_EQ(c->GetRefCount(), 1u);
  a->Release();
  b->Release();
  c->Release();
}

TEST(QELIUnknownList, ListLivesAsLongAsItsInterface) {
  QELIUnknownListImpl* impl = new QELIUnknownListImpl;
  QELIUnknownList* raw = nullptr;
  // The interface taken out holds the list, so the creation reference can be released straight
  // away.
  ASSERT_EQ(impl->QueryInterface(IID_QELIUnknownList, reinterpret_cast<void**>(&raw)), S_OK);
  impl->Release();
  KTPlain* item = new KTPlain(7);
  raw->Add(0, item);
  EXPECT_EQ(CountOf(raw), 1u);
  raw->Release();
  // Destroying the list released the item, leaving only the test's own reference.
  EXPECT_EQ(item->GetRefCount(), 1u);
  item->Release();
}

TEST(QELIStringList, CopiesInAndOut) {
  QELIStringList_var list = NewStringList();
  ASSERT_TRUE(list);
  std::wstring first = L"Unfolded \u00e9\U0001F600";
  list->Add(0, first.c_str());
  // An index past the end appends the text, and a null text is stored as an empty string.
  list->Add(5, nullptr);  // appended, kept as empty
  list->Add(0, L"head");
  unsigned int n = 0;
  list->Count(&n);
  ASSERT_EQ(n, 3u);
  auto item = [&](unsigned int i) {
    wchar_t* text = nullptr;
    EXPECT_EQ(list->Item(i, &text), S_OK);
    // Item returns a new copy owned by the caller, freed with delete[] after the wstring has
    // copied it.
    std::unique_ptr<wchar_t[]> owned(text);
    return std::wstring(text);
  };
  EXPECT_EQ(item(0), L"head");
  EXPECT_EQ(item(1), first);
  EXPECT_EQ(item(2), L"");

  // Any non-null starting value works here; it shows that a failed Item clears the pointer.
  wchar_t* text = reinterpret_cast<wchar_t*>(&n);
  EXPECT_EQ(list->Item(3, &text), E_INVALIDARG);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(list->Remove(3), E_INVALIDARG);
  EXPECT_EQ(list->Remove(0), S_OK);
  // Once "head" is removed, the former second item moves to the front.
  EXPECT_EQ(item(0), first);
}

}  // namespace
