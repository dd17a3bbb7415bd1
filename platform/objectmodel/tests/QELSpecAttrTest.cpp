// Keyed attribute access: kinds, 1-based lists, unset values, components, references
// and externals, and attributes added at run time.
#include <gtest/gtest.h>

#include "QELObjectModelTestObjects.h"

namespace {

// Each test gets a fresh document and feature "F". Member order matters: t is constructed before
// feature, whose initialiser calls Make on t.drawing, and t is destroyed last.
class QELSpecAttrTest : public ::testing::Test {
 protected:
  QELISpecObject_var Make(const char* name) { return OMInstance(t.drawing, "OMTestItem", name); }
  QELISpecAttrKey_var Key(const char* name) { return OMKey(feature, name); }
  OMTestDocument t;
  QELISpecObject_var feature = Make("F");
  // Empty if F could not be made, which the first test asserts before using it.
  QELISpecAttrAccess_var access{feature};
};

TEST_F(QELSpecAttrTest, SingleValuesOfEachKindStartUnsetAndUnset) {
  ASSERT_TRUE(access);
  struct Row {
    const char* name;
    QELAttrKind kind;
  };
  // Integer and Boolean share the default branch below, since both are set and read through
  // SetInteger and GetInteger.
  for (Row row : {Row{"Count", QELAttrKind::Integer}, Row{"Visible", QELAttrKind::Boolean},
                  Row{"Ratio", QELAttrKind::Real}, Row{"Label", QELAttrKind::String}}) {
    SCOPED_TRACE(row.name);
    QELISpecAttrKey_var key = Key(row.name);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->GetName(), QELUnicodeString(row.name));
    EXPECT_EQ(key->GetKind(), row.kind);
    EXPECT_EQ(key->GetElementKind(), QELAttrKind::None);
    // An unset single value reports list size 0, and once set it reports 1, so a single value
    // counts as a one-item list.
    EXPECT_EQ(access->HasValue(key, 0), 0);
    EXPECT_EQ(access->GetListSize(key), 0);
    switch (row.kind) {
      case QELAttrKind::Real:
        EXPECT_EQ(access->SetDouble(key, 2.5, 0), S_OK);
        EXPECT_EQ(access->GetDouble(key, 0), 2.5);
        // A setter of another family fails and leaves the stored 2.5 untouched, as the next check
        // shows.
        EXPECT_EQ(access->SetInteger(key, 3, 0), E_INVALIDARG);  // not a value of that kind
        EXPECT_EQ(access->GetDouble(key, 0), 2.5);
        break;
      case QELAttrKind::String:
        EXPECT_EQ(access->SetString(key, "é text", 0), S_OK);
        EXPECT_EQ(access->GetString(key, 0), QELUnicodeString("é text"));
        EXPECT_EQ(access->SetDouble(key, 1.0, 0), E_INVALIDARG);
        break;
      default:
        EXPECT_EQ(access->SetInteger(key, 7, 0), S_OK);
        EXPECT_EQ(access->GetInteger(key, 0), 7);
        EXPECT_EQ(access->SetString(key, "x", 0), E_INVALIDARG);
        // A getter of the wrong family gives the empty value instead of converting the stored 7.
        EXPECT_EQ(access->GetString(key, 0), QELUnicodeString());
    }
    EXPECT_EQ(access->HasValue(key, 0), 1);
    EXPECT_EQ(access->GetListSize(key), 1);
    EXPECT_EQ(access->SetInteger(key, 1, 2), E_INVALIDARG);  // a single value has no position 2
    EXPECT_EQ(access->UnsetValue(key, 0), S_OK);
    EXPECT_EQ(access->HasValue(key, 0), 0);
    // After unsetting, the getters return zero values, not the last value set.
    EXPECT_EQ(access->GetInteger(key, 0), 0);
    EXPECT_EQ(access->GetDouble(key, 0), 0.0);
  }
  // A null key is rejected by setters and reads as unset; an unknown or null name yields no key at
  // all.
  EXPECT_EQ(access->SetInteger(nullptr, 1, 0), E_INVALIDARG);
  EXPECT_EQ(access->HasValue(nullptr, 0), 0);
  EXPECT_EQ(access->GetAttrKey("NoSuchAttribute"), nullptr);
  EXPECT_EQ(access->GetAttrKey(nullptr), nullptr);
}

TEST_F(QELSpecAttrTest, ListsCountFromOneAndAppendInsertReplaceRemove) {
  QELISpecAttrKey_var numbers = Key("Numbers");
  EXPECT_EQ(numbers->GetKind(), QELAttrKind::List);
  EXPECT_EQ(numbers->GetElementKind(), QELAttrKind::Integer);
  EXPECT_EQ(access->HasValue(numbers, 0), 0);
  // Trace: [10]; position 2 equals size + 1, so [10, 20]; position 0 gives [10, 20, 30]; position
  // 1 replaces, giving [11, 20, 30]. Position 5 exceeds size + 1 = 4, and -1 is no position, so
  // both fail.
  ASSERT_EQ(access->SetInteger(numbers, 10, 0), S_OK);  // 0 appends
  ASSERT_EQ(access->SetInteger(numbers, 20, 2), S_OK);  // one past the end appends
  ASSERT_EQ(access->SetInteger(numbers, 30, 0), S_OK);
  ASSERT_EQ(access->SetInteger(numbers, 11, 1), S_OK);  // replaces
  EXPECT_EQ(access->SetInteger(numbers, 99, 5), E_INVALIDARG);
  EXPECT_EQ(access->SetInteger(numbers, 99, -1), E_INVALIDARG);
  ASSERT_EQ(access->GetListSize(numbers), 3);
  EXPECT_EQ(access->GetInteger(numbers, 1), 11);
  EXPECT_EQ(access->GetInteger(numbers, 2), 20);
  EXPECT_EQ(access->GetInteger(numbers, 3), 30);
  EXPECT_EQ(access->GetInteger(numbers, 4), 0);  // beyond the list: no value
  EXPECT_EQ(access->GetInteger(numbers, 0), 0);
  // On a list, position 0 asks whether the list has any item; other positions ask for that item.
  EXPECT_EQ(access->HasValue(numbers, 0), 1);
  EXPECT_EQ(access->HasValue(numbers, 3), 1);
  EXPECT_EQ(access->HasValue(numbers, 4), 0);

  // [11, 20, 30] becomes [11, 30], so position 3 is now beyond the list, and 0 names no item to
  // remove.
  ASSERT_EQ(access->RemoveValue(numbers, 2), S_OK);
  EXPECT_EQ(access->RemoveValue(numbers, 3), E_INVALIDARG);
  EXPECT_EQ(access->RemoveValue(numbers, 0), E_INVALIDARG);
  ASSERT_EQ(access->GetListSize(numbers), 2);
  EXPECT_EQ(access->GetInteger(numbers, 2), 30);
  ASSERT_EQ(access->UnsetValue(numbers, 0), S_OK);  // 0 empties the list
  EXPECT_EQ(access->GetListSize(numbers), 0);

  QELISpecAttrKey_var texts = Key("Texts");
  QELISpecAttrKey_var reals = Key("Reals");
  // Return codes are ignored here; the reads below show both strings were appended as 1 and 2.
  access->SetString(texts, "a", 0);
  access->SetString(texts, "b", 0);
  access->SetDouble(reals, 1.5, 0);
  EXPECT_EQ(access->GetString(texts, 2), QELUnicodeString("b"));
  EXPECT_EQ(access->GetDouble(reals, 1), 1.5);
  EXPECT_EQ(access->GetString(texts, 3), QELUnicodeString());

  // Feature lists: append, insert before a position, replace, remove.
  QELISpecAttrKey_var links = Key("Links");
  // Four features of the same drawing, used as list values.
  QELISpecObject_var a = Make("A"), b = Make("B"), c = Make("C"), d = Make("D");
  ASSERT_EQ(access->SetSpecObject(links, a, 0), S_OK);
  ASSERT_EQ(access->SetSpecObject(links, c, 0), S_OK);
  // Inserting puts the value before the given position, turning [A, C] into [A, B, C]; position
  // size + 1 appends, and 6 exceeds 5 and fails. A null value is refused for a list, unlike the
  // single "Link" below where null unsets.
  ASSERT_EQ(access->InsertSpecObject(links, b, 2), S_OK);  // a b c
  ASSERT_EQ(access->InsertSpecObject(links, d, 4), S_OK);  // a b c d
  EXPECT_EQ(access->InsertSpecObject(links, d, 6), E_INVALIDARG);
  EXPECT_EQ(access->SetSpecObject(links, nullptr, 1), E_INVALIDARG);
  ASSERT_EQ(access->GetListSize(links), 4);
  const char* expected[] = {"A", "B", "C", "D"};
  for (int i = 1; i <= 4; ++i) {
    // GetSpecObject returns a new reference, which the handle adopts.
    QELISpecObject_var got(access->GetSpecObject(links, i), QELAdopt);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->GetName(), QELUnicodeString(expected[i - 1]));
  }
  EXPECT_EQ(access->GetSpecObject(links, 5), nullptr);
  // A reference list may hold the same feature twice. Removing position 1 then shifts the rest up,
  // giving [B, C, A].
  ASSERT_EQ(access->SetSpecObject(links, a, 4), S_OK);  // a b c a
  QELISpecObject_var last(access->GetSpecObject(links, 4), QELAdopt);
  EXPECT_TRUE(last->IsEqual(a));
  ASSERT_EQ(access->RemoveValue(links, 1), S_OK);
  QELISpecObject_var first(access->GetSpecObject(links, 1), QELAdopt);
  EXPECT_TRUE(first->IsEqual(b));
  // A reference list holds features only: the wrong family of setter fails.
  EXPECT_EQ(access->SetInteger(links, 1, 0), E_INVALIDARG);
  // Reading through the wrong family gives 0, not an error.
  EXPECT_EQ(access->GetInteger(links, 1), 0);
}

TEST_F(QELSpecAttrTest, ComponentsGetTheirFatherAndGoWithTheirPlace) {
  QELISpecAttrKey_var child = Key("Child");
  QELISpecAttrKey_var children = Key("Children");
  QELISpecObject_var a = Make("A"), b = Make("B");
  // Setting a component makes F its father.
  ASSERT_EQ(access->SetSpecObject(child, a, 0), S_OK);
  EXPECT_TRUE(QELISpecObject_var(a->GetFather(), QELAdopt)->IsEqual(feature));
  // Replacing a component removes the old one from the model.
  ASSERT_EQ(access->SetSpecObject(child, b, 0), S_OK);
  // The replaced component A is removed and no longer has a container.
  EXPECT_TRUE(QELSpecObject::FromObject(a)->IsRemoved());
  EXPECT_FALSE(QELIContainer_var(a->GetFeatContainer(), QELAdopt));

  // A component moved to another father leaves the first one.
  QELISpecObject_var other = Make("Other");
  QELISpecAttrAccess_var otherAccess(other);
  // Moving B into Other's "Children" empties F's "Child" without removing B, and B's father
  // becomes Other.
  ASSERT_EQ(otherAccess->SetSpecObject(OMKey(other, "Children"), b, 0), S_OK);
  EXPECT_EQ(access->HasValue(child, 0), 0);
  EXPECT_FALSE(QELSpecObject::FromObject(b)->IsRemoved());
  EXPECT_TRUE(QELISpecObject_var(b->GetFather(), QELAdopt)->IsEqual(other));

  // No feature owns itself or one of its owners.
  EXPECT_EQ(access->SetSpecObject(child, feature, 0), E_INVALIDARG);
  // Other becomes F's component, so B sits below F. Making F the component of B would form a
  // cycle: it is refused and B's "Child" stays unset.
  ASSERT_EQ(access->SetSpecObject(children, other, 0), S_OK);
  EXPECT_EQ(QELISpecAttrAccess_var(b)->SetSpecObject(OMKey(b, "Child"), feature, 0), E_INVALIDARG);
  EXPECT_EQ(QELISpecAttrAccess_var(b)->HasValue(OMKey(b, "Child"), 0), 0);

  // Removing a list position removes the component there.
  ASSERT_EQ(access->RemoveValue(children, 1), S_OK);
  // Removing the component at position 1 also removes its own component B.
  EXPECT_TRUE(QELSpecObject::FromObject(other)->IsRemoved());
  EXPECT_TRUE(QELSpecObject::FromObject(b)->IsRemoved());
  // A removed feature is no value.
  EXPECT_EQ(access->SetSpecObject(children, b, 0), E_INVALIDARG);
}

TEST_F(QELSpecAttrTest, ReferencesAndExternalsHoldAReference) {
  QELISpecObject_var target = Make("Target");
  QELSpecObject* impl = QELSpecObject::FromObject(target);
  // The count is taken as a baseline, since the handle and the model already hold references.
  ULONG before = impl->GetRefCount();
  ASSERT_EQ(access->SetSpecObject(Key("Link"), target, 0), S_OK);
  EXPECT_EQ(impl->GetRefCount(), before + 1);
  EXPECT_FALSE(QELISpecObject_var(target->GetFather(), QELAdopt));  // not a component
  // A plain reference adds exactly one count, sets no father, and gives the count back when unset,
  // without removing the target.
  ASSERT_EQ(access->SetSpecObject(Key("Link"), nullptr, 0), S_OK);  // null unsets a single value
  EXPECT_EQ(impl->GetRefCount(), before);
  EXPECT_FALSE(impl->IsRemoved());

  // An object outside the feature model: here a container.
  QELBaseUnknown* outside = QELContainer::FromObject(t.drawing);
  // Snapshot of the container's count, checked again once every external value and the local
  // handle have let go.
  ULONG held = outside->GetRefCount();
  QELISpecAttrKey_var external = Key("Outside");
  // An external attribute refuses features passed through SetSpecObject, but it takes any object
  // through SetExternalObject, whether a handle or a raw implementation pointer.
  EXPECT_EQ(access->SetSpecObject(external, target, 0), E_INVALIDARG);
  ASSERT_EQ(access->SetExternalObject(external, t.drawing, 0), S_OK);
  QELBaseUnknown_var got(access->GetExternalObject(external, 0), QELAdopt);
  EXPECT_TRUE(got->IsEqual(t.drawing));
  ASSERT_EQ(access->SetExternalObject(Key("Outsides"), outside, 0), S_OK);
  EXPECT_EQ(access->GetListSize(Key("Outsides")), 1);
  EXPECT_EQ(access->GetExternalObject(Key("Outsides"), 2), nullptr);
  ASSERT_EQ(access->UnsetValue(external, 0), S_OK);
  ASSERT_EQ(access->UnsetValue(Key("Outsides"), 0), S_OK);
  // got holds a reference of its own, so it is released before the count is compared.
  got = nullptr;
  EXPECT_EQ(outside->GetRefCount(), held);
}

TEST_F(QELSpecAttrTest, KeysAreSharedAndAttributesAddedAtRunTimeStayWithTheirFeature) {
  QELISpecObject_var sibling = Make("Sibling");
  QELISpecObject_var startUp(feature->GetStartUp(), QELAdopt);
  // Keys of catalog attributes are shared by all features of a start-up and by the start-up
  // itself.
  EXPECT_TRUE(Key("Count")->IsEqual(OMKey(sibling, "Count")));
  EXPECT_TRUE(Key("Count")->IsEqual(OMKey(startUp, "Count")));

  // Adding the same name with the same kinds again returns an equal key. Another kind for that
  // name, a list with no element kind, kind None or an empty name all yield null.
  QELISpecAttrKey_var added(access->AddAttribute("UpdateKO", QELAttrKind::Integer, QELAttrKind::None),
                            QELAdopt);
  ASSERT_TRUE(added);
  QELISpecAttrKey_var again(access->AddAttribute("UpdateKO", QELAttrKind::Integer, QELAttrKind::None),
                            QELAdopt);
  EXPECT_TRUE(added->IsEqual(again));
  EXPECT_EQ(access->AddAttribute("UpdateKO", QELAttrKind::Real, QELAttrKind::None), nullptr);
  EXPECT_EQ(access->AddAttribute("Bad", QELAttrKind::List, QELAttrKind::None), nullptr);
  EXPECT_EQ(access->AddAttribute("Bad", QELAttrKind::None, QELAttrKind::None), nullptr);
  EXPECT_EQ(access->AddAttribute("", QELAttrKind::Integer, QELAttrKind::None), nullptr);
  ASSERT_EQ(access->SetInteger(added, 4, 0), S_OK);
  EXPECT_EQ(access->GetInteger(added, 0), 4);
  // An attribute added at run time exists only on F: neither the sibling nor the start-up has it,
  // so using F's key on the sibling fails.
  EXPECT_FALSE(OMKey(sibling, "UpdateKO"));
  EXPECT_FALSE(OMKey(startUp, "UpdateKO"));
  // A key given to a feature without that attribute finds nothing.
  EXPECT_EQ(QELISpecAttrAccess_var(sibling)->SetInteger(added, 1, 0), E_INVALIDARG);

  // A feature's own key of the same name and kinds fits a sibling's own attribute.
  QELISpecAttrAccess_var siblingAccess(sibling);
  QELISpecAttrKey_var siblings(siblingAccess->AddAttribute("UpdateKO", QELAttrKind::Integer,
                                                           QELAttrKind::None), QELAdopt);
  // Once the sibling has its own "UpdateKO" with the same kinds, F's key reaches it. The values
  // stay separate: 9 on the sibling, 4 on F.
  EXPECT_EQ(siblingAccess->SetInteger(added, 9, 0), S_OK);
  EXPECT_EQ(siblingAccess->GetInteger(siblings, 0), 9);
  EXPECT_EQ(access->GetInteger(added, 0), 4);

  // A key made on the start-up serves the features made after it.
  QELISpecAttrKey_var later(QELISpecAttrAccess_var(startUp)->AddAttribute(
                                "Later", QELAttrKind::List, QELAttrKind::Real), QELAdopt);
  // An attribute added to the start-up reaches features made afterwards, but not F, which existed
  // before.
  ASSERT_TRUE(later);
  EXPECT_TRUE(OMKey(Make("After"), "Later"));
  EXPECT_FALSE(Key("Later"));

  // Setting a value marks the feature out of date until it is updated.
  feature->Update();
  // Update marks F up to date, and any later set marks it out of date again.
  EXPECT_EQ(feature->IsUpToDate(), 1);
  access->SetInteger(Key("Count"), 1, 0);
  EXPECT_EQ(feature->IsUpToDate(), 0);
}

}  // namespace
