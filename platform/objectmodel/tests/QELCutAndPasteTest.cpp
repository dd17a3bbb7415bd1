// Copy and paste of features through the clipboard: formats, the association table,
// extract, paste and removal.
#include <gtest/gtest.h>

#include "ObjectCCP_SPEC.h"
#include "QELClipboard.h"
#include "QELICutAndPastable.h"
#include "QELObjectModelTestObjects.h"

namespace {

TEST(QELFormatTest, RegisteredFormatsAreOnePerNameAndMatchByName) {
  EXPECT_EQ(QELFormat::GetRegisteredFormat("CCPTestNeverRegistered"), nullptr);
  EXPECT_EQ(QELFormat::RegisterFormat(""), nullptr);
  EXPECT_EQ(QELFormat::RegisterFormat(nullptr), nullptr);
  QELFormat* first = QELFormat::RegisterFormat("CCPTestFormat");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(QELFormat::RegisterFormat("CCPTestFormat"), first);
  EXPECT_EQ(QELFormat::GetRegisteredFormat("CCPTestFormat"), first);
  EXPECT_EQ(QELFormat::GetRegisteredFormat("ccptestformat"), nullptr);

  QELFormat free("CCPTestFormat");  // same name, another object
  EXPECT_NE(&free, first);
  EXPECT_EQ(free.Match("CCPTestFormat"), 1);
  EXPECT_EQ(free.Match(first), 1);
  EXPECT_EQ(first->Match("CCPTestForma"), 0);
  EXPECT_EQ(first->Match("ccptestformat"), 0);
  EXPECT_EQ(first->Match(static_cast<const char*>(nullptr)), 0);
  EXPECT_EQ(first->Match(static_cast<const QELFormat*>(nullptr)), 0);
}

// Extract and paste features of a drawing container: A (Count 7, Label "a", Link -> B,
// Child C, Links [B, D]) and B (Link -> D). D stays behind.
class QELCutAndPasteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a = OMInstance(t.drawing, "OMTestItem", "A");
    b = OMInstance(t.drawing, "OMTestItem", "B");
    c = OMInstance(t.drawing, "OMTestItem", "C");
    d = OMInstance(t.drawing, "OMTestItem", "D");
    ASSERT_TRUE(a && b && c && d);
    QELISpecAttrAccess_var access(a);
    ASSERT_EQ(access->SetInteger(Key("Count"), 7, 0), S_OK);
    ASSERT_EQ(access->SetString(Key("Label"), QELUnicodeString("a"), 0), S_OK);
    ASSERT_EQ(access->SetSpecObject(Key("Link"), b, 0), S_OK);
    ASSERT_EQ(access->SetSpecObject(Key("Child"), c, 0), S_OK);
    ASSERT_EQ(access->SetSpecObject(Key("Links"), b, 0), S_OK);
    ASSERT_EQ(access->SetSpecObject(Key("Links"), d, 0), S_OK);
    ASSERT_EQ(QELISpecAttrAccess_var(b)->SetSpecObject(Key("Link"), d, 0), S_OK);
  }
  QELISpecAttrKey* Key(const char* name) {
    keys.push_back(OMKey(a, name));
    return keys.back();
  }
  static QELSpecObject* Impl(const QELBaseUnknown_var& object) { return QELSpecObject::FromObject(object); }
  QELSpecObject* Held(const QELBaseUnknown_var& feature, const char* attribute, int position = 0) {
    QELISpecAttrAccess_var access(feature);
    return Impl(QELBaseUnknown_var(access->GetSpecObject(Key(attribute), position), QELAdopt));
  }
  // The boundary of A and B, as the framework gathers it before a copy.
  QELListValQELBaseUnknown_var Boundary() {
    QELListValQELBaseUnknown_var boundary;
    EXPECT_EQ(QELICutAndPastable_var(a)->BoundaryExtract(boundary, nullptr, nullptr), 1);
    EXPECT_EQ(QELICutAndPastable_var(b)->BoundaryExtract(boundary, nullptr, nullptr), 1);
    return boundary;
  }

  OMTestDocument t;
  QELISpecObject_var a, b, c, d;
  std::vector<QELISpecAttrKey_var> keys;
};

TEST_F(QELCutAndPasteTest, EveryFeatureOffersTheFormatOfItsContainer) {
  QELICutAndPastable_var ccp(a);
  ASSERT_TRUE(ccp);
  for (const QELListOfQELFormat& formats : {ccp->ListExtractFormats(), ccp->ListPasteFormats(),
                                           ccp->ListRemoveFormats()}) {
    ASSERT_EQ(formats.size(), 1u);
    // Registered on demand: callers compare it by identity.
    EXPECT_EQ(formats[0], QELFormat::GetRegisteredFormat("QELDrwCont"));
    EXPECT_EQ(formats[0]->Match("QELDrwCont"), 1);
  }
  EXPECT_TRUE(ccp->ListLinkFormats().empty());
}

TEST_F(QELCutAndPasteTest, BoundaryCarriesComponentsOnceAndNotReferences) {
  QELListValQELBaseUnknown_var boundary = Boundary();
  ASSERT_EQ(boundary.Size(), 3);
  EXPECT_EQ(Impl(boundary[1]), Impl(a));
  EXPECT_EQ(Impl(boundary[2]), Impl(c));  // A's component, right after it
  EXPECT_EQ(Impl(boundary[3]), Impl(b));  // B once, although A refers to it
  // C's own boundary again adds nothing.
  EXPECT_EQ(QELICutAndPastable_var(c)->BoundaryExtract(boundary, nullptr, nullptr), 1);
  EXPECT_EQ(boundary.Size(), 3);
}

TEST_F(QELCutAndPasteTest, ExtractThenPasteKeepsDataAndAssociations) {
  QELFormat* format = QELFormat::RegisterFormat("QELDrwCont");
  QELListValQELBaseUnknown_var boundary = Boundary();
  QELICutAndPastable_var ccp(a);
  QELListValQELBaseUnknown_var copies = ccp->Extract(boundary, format);
  ASSERT_EQ(copies.Size(), 3);

  QELClipboard& clipboard = QELClipboard::Get();
  EXPECT_EQ(clipboard.GetFormat() ? clipboard.GetFormat()->Match(format) : 0, 1);
  QELBaseUnknown_Associations& extracted = clipboard.GetAssociations();
  ASSERT_EQ(extracted.Size(), 3);
  QELSpecObject* clipA = Impl(extracted.IsAssociatedTo(a));
  QELSpecObject* clipB = Impl(extracted.IsAssociatedTo(b));
  QELSpecObject* clipC = Impl(extracted.IsAssociatedTo(c));
  ASSERT_TRUE(clipA && clipB && clipC);
  EXPECT_EQ(Impl(extracted.WasAssociatedTo(1)), Impl(a));
  EXPECT_EQ(Impl(extracted.IsAssociatedTo(1)), clipA);
  EXPECT_EQ(QELSpecIsClipSource(clipA), 1);
  EXPECT_EQ(QELSpecIsClipSource(a), 0);
  EXPECT_EQ(QELSpecIsClipSource(t.drawing), 0);
  EXPECT_EQ(clipA->Father(), nullptr);
  EXPECT_EQ(clipC->Father(), clipA);  // the component copy belongs to the copy of its father
  EXPECT_EQ(Held(QELBaseUnknown_var(clipA), "Link"), clipB);
  EXPECT_EQ(Held(QELBaseUnknown_var(clipB), "Link"), Impl(d));  // D was not copied

  int membersBefore = QELContainer::FromObject(t.drawing)->GetMemberCount();
  QELListValQELBaseUnknown_var targets;
  targets.Append(QELBaseUnknown_var(t.drawing));
  QELListValQELBaseUnknown_var objects = clipboard.GetObjects();
  QELListValQELBaseUnknown_var pasted = ccp->Paste(objects, &targets, format);
  ASSERT_EQ(pasted.Size(), 2);  // A and B; C comes inside A
  EXPECT_EQ(QELContainer::FromObject(t.drawing)->GetMemberCount(), membersBefore + 3);

  // The clipboard container goes to the drawing container first, then each copy.
  QELBaseUnknown_Associations& table = ObjectCCP_SPEC::LastPasteAssociations();
  ASSERT_EQ(table.Size(), 4);
  EXPECT_EQ(QELContainer::FromObject(table.WasAssociatedTo(1)), clipboard.GetContainer());
  EXPECT_EQ(QELContainer::FromObject(table.IsAssociatedTo(1)), QELContainer::FromObject(t.drawing));
  QELSpecObject* newA = Impl(table.IsAssociatedTo(clipA));
  QELSpecObject* newB = Impl(table.IsAssociatedTo(clipB));
  QELSpecObject* newC = Impl(table.IsAssociatedTo(clipC));
  ASSERT_TRUE(newA && newB && newC);
  EXPECT_EQ(Impl(pasted[1]), newA);
  EXPECT_EQ(Impl(pasted[2]), newB);
  EXPECT_EQ(newA->Container(), QELContainer::FromObject(t.drawing));
  EXPECT_NE(newA, Impl(a));
  EXPECT_EQ(newA->GetName(), QELUnicodeString("A"));
  EXPECT_EQ(newA->Type(), "OMTestItem");
  QELISpecAttrAccess_var pastedA{QELBaseUnknown_var(newA)};
  EXPECT_EQ(pastedA->GetInteger(Key("Count"), 0), 7);
  EXPECT_EQ(pastedA->GetString(Key("Label"), 0), QELUnicodeString("a"));
  EXPECT_EQ(Held(QELBaseUnknown_var(newA), "Link"), newB);
  EXPECT_EQ(Held(QELBaseUnknown_var(newA), "Child"), newC);
  EXPECT_EQ(newC->Father(), newA);
  ASSERT_EQ(pastedA->GetListSize(Key("Links")), 2);
  EXPECT_EQ(Held(QELBaseUnknown_var(newA), "Links", 1), newB);
  EXPECT_EQ(Held(QELBaseUnknown_var(newA), "Links", 2), Impl(d));
  EXPECT_EQ(Held(QELBaseUnknown_var(newB), "Link"), Impl(d));

  // The originals are untouched and the clipboard still holds its copies for another paste.
  EXPECT_EQ(Held(a, "Link"), Impl(b));
  EXPECT_EQ(Impl(c)->Father(), Impl(a));
  EXPECT_FALSE(clipA->IsRemoved());
  QELListValQELBaseUnknown_var again = ccp->Paste(objects, nullptr, format);  // into A's container
  EXPECT_EQ(again.Size(), 2);
  EXPECT_NE(Impl(again[1]), newA);

  // A new extract empties the clipboard.
  QELListValQELBaseUnknown_var justD;
  justD.Append(QELBaseUnknown_var(d));
  ASSERT_EQ(ccp->Extract(justD, nullptr).Size(), 1);
  EXPECT_EQ(clipboard.GetObjects().Size(), 1);
  EXPECT_EQ(clipboard.GetFormat(), nullptr);
  EXPECT_EQ(clipboard.GetAssociations().Size(), 1);
}

TEST_F(QELCutAndPasteTest, RemovalTakesTheFeatureWithItsComponents) {
  QELListValQELBaseUnknown_var boundary;
  QELICutAndPastable_var ccp(a);
  ASSERT_EQ(ccp->BoundaryRemove(boundary, nullptr, nullptr), 1);
  ASSERT_EQ(boundary.Size(), 2);
  EXPECT_EQ(Impl(boundary[2]), Impl(c));
  boundary.Append(QELBaseUnknown_var(t.drawing));  // not a feature: reported, not removed
  EXPECT_EQ(ccp->Remove(boundary, nullptr), 0);
  EXPECT_TRUE(Impl(a)->IsRemoved());
  EXPECT_TRUE(Impl(c)->IsRemoved());
  EXPECT_FALSE(Impl(b)->IsRemoved());
  EXPECT_FALSE(QELContainer::FromObject(t.drawing)->IsRemoved());
  EXPECT_FALSE(QELContainer::FromObject(t.drawing)->HasMember(Impl(a)));
  // Removing again what is gone changes nothing.
  QELListValQELBaseUnknown_var gone;
  gone.Append(QELBaseUnknown_var(Impl(a)));
  EXPECT_EQ(QELICutAndPastable_var(b)->Remove(gone, nullptr), 1);
}

TEST(QELAssociationsTest, OneCopyPerSourceComparedByIdentity) {
  OMTestDocument t;
  QELISpecObject_var s = OMInstance(t.drawing, "OMTestItem", "S");
  QELISpecObject_var k = OMInstance(t.drawing, "OMTestItem", "K");
  QELBaseUnknown_Associations table;
  EXPECT_EQ(table.AddAssociation(nullptr, k), E_INVALIDARG);
  ASSERT_EQ(table.AddAssociation(s, s), S_OK);
  // A second association for a source replaces its copy, in place, whatever interface
  // of the source is given.
  QELISpecAttrAccess_var sAsAccess(s);
  ASSERT_EQ(table.AddAssociation(sAsAccess, k), S_OK);
  EXPECT_EQ(table.Size(), 1);
  EXPECT_TRUE(table.IsAssociatedTo(sAsAccess)->IsEqual(k));
  EXPECT_TRUE(table.WasAssociatedTo(QELISpecAttrAccess_var(k))->IsEqual(s));
  EXPECT_FALSE(table.IsAssociatedTo(k));  // k is a copy, not a source
  for (int position : {0, 2, -1}) {
    EXPECT_FALSE(table.IsAssociatedTo(position));
    EXPECT_FALSE(table.WasAssociatedTo(position));
  }
  QELListValQELBaseUnknown_var sources, copies;
  table.GetWasAssociatedTo(sources);
  table.GetIsAssociatedTo(copies);
  ASSERT_EQ(sources.Size(), 1);
  ASSERT_EQ(copies.Size(), 1);
  EXPECT_TRUE(sources[1]->IsEqual(s));
  EXPECT_TRUE(copies[1]->IsEqual(k));

  // A source associated to an empty object: in the table, deliberately without a copy.
  ASSERT_EQ(table.AddAssociation(k, nullptr), S_OK);
  EXPECT_EQ(table.Size(), 2);
  EXPECT_EQ(table.HasSource(k), 1);
  EXPECT_FALSE(table.IsAssociatedTo(k));
  EXPECT_FALSE(table.IsAssociatedTo(2));
  EXPECT_TRUE(table.WasAssociatedTo(2)->IsEqual(k));
  EXPECT_EQ(table.HasSource(t.drawing), 0);
  ASSERT_EQ(table.AddAssociation(s, nullptr), S_OK);  // a copy given up afterwards
  EXPECT_FALSE(table.WasAssociatedTo(QELISpecAttrAccess_var(k)));
}

}  // namespace
