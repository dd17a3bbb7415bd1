// Fill patterns of the drawing as features and as values: the conversion between a
// hatching feature (with its further families) and a hatching value, comments, and
// the comparison and copy of values.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "QELDocument.h"
#include "QELDrwSampleDrawing.h"
#include "QELHatchingPattern.h"
#include "QELIContainer.h"
#include "QELIDrwHatchingPattern.h"
#include "QELIDrwPattern.h"
#include "QELISpecAttrKey.h"
#include "QELPartFeatureDocument.h"
#include "QELPatternVisu.h"
#include "QELSpecObject.h"

namespace {

using Family = QELHatchingPattern::Family;

// Builds a hatching value with one family per entry, copied in order. InitHatch must size the
// families first, since GetFamily(i) hands out the slot that is assigned.
std::unique_ptr<QELHatchingPattern> Hatching(const std::vector<Family>& families) {
  auto value = std::make_unique<QELHatchingPattern>(3);
  value->InitHatch(static_cast<int>(families.size()));
  for (size_t i = 0; i < families.size(); i++) value->GetFamily(static_cast<int>(i)) = families[i];
  return value;
}

// A null visu or one that is no hatching yields an empty vector, since the cast gives null and the
// loop stops at once.
std::vector<Family> FamiliesOf(const QELPatternVisu* visu) {
  std::vector<Family> families;
  auto* hatching = dynamic_cast<const QELHatchingPattern*>(visu);
  for (int i = 0; hatching && i < hatching->GetFamilyCount(); i++)
    families.push_back(hatching->GetFamily(i));
  return families;
}

// Answers -1 when the feature has no attribute of that name, so a missing list is told apart from
// an empty one.
int ListSize(const QELISpecObject_var& feature, const char* name) {
  QELSpecObject* f = QELSpecObject::FromObject(feature);
  QELISpecAttrKey* key = f->GetAttrKey(name);
  int size = key ? f->GetListSize(key) : -1;
  if (key) key->Release();
  return size;
}

// Every field differs from family to family, so a conversion that drops, mixes or reorders fields
// or families fails the vector comparison.
const std::vector<Family> ThreeFamilies = {
    {0.f, 45.f, 2.f, 1, 1, 0}, {1.5f, 135.f, 3.f, 2, 3, 7}, {0.5f, 60.f, 4.f, 4, 2, 250}};

class DrwPatternTest : public ::testing::Test {
 protected:
  // The var adopts the reference the factory hands out, so no extra Release is needed.
  QELIDrwHatchingPattern_var NewHatching() {
    void* made = nullptr;
    EXPECT_EQ(_sample.Factory()->CreateHatchingPattern(IID_QELIDrwHatchingPattern, &made), S_OK);
    return QELIDrwHatchingPattern_var(static_cast<QELIDrwHatchingPattern*>(made), QELAdopt);
  }
  QELDrwSampleDrawing _sample;
};

TEST_F(DrwPatternTest, HatchingFeatureGivesBackTheFamiliesItWasGiven) {
  QELIDrwHatchingPattern_var hatching = NewHatching();
  ASSERT_TRUE(hatching);
  // A fresh hatching: one family, its own attributes.
  std::unique_ptr<QELPatternVisu> single(hatching->GetPatternVisu());
  ASSERT_EQ(FamiliesOf(single.get()).size(), 1u);
  EXPECT_EQ(single->GetKind(), QELPatternVisu::Hatching);

  auto value = Hatching(ThreeFamilies);
  ASSERT_EQ(hatching->SetPatternVisu(value.get()), S_OK);
  // The feature keeps the first family in its own attributes (angle 45 comes from
  // ThreeFamilies[0]) and lists only the further two under "Hatching".
  EXPECT_EQ(ListSize(QELISpecObject_var(hatching), "Hatching"), 2);
  EXPECT_DOUBLE_EQ(hatching->GetAngle(), 45.);
  EXPECT_EQ(hatching->GetThickness(), 1);
  std::unique_ptr<QELPatternVisu> back(hatching->GetPatternVisu());
  EXPECT_EQ(FamiliesOf(back.get()), ThreeFamilies);
  EXPECT_EQ(back->GetNumber(), 0);
  // The further families are owned by the hatching.
  QELISpecObject_var second =
      QELSpecObject::FromObject(QELISpecObject_var(hatching))->FeatureValues().at(0);
  EXPECT_TRUE(QELISpecObject_var(second->GetFather(), QELAdopt)->IsEqual(hatching));
}

TEST_F(DrwPatternTest, WrongValuesChangeNothing) {
  QELIDrwHatchingPattern_var hatching = NewHatching();
  hatching->SetAngle(30.);
  QELPatternVisu none(0);
  // Both refusals leave the feature as it was: the angle set before stays 30 and no further family
  // is listed.
  EXPECT_EQ(hatching->SetPatternVisu(nullptr), E_INVALIDARG);
  EXPECT_EQ(hatching->SetPatternVisu(&none), E_INVALIDARG);
  EXPECT_DOUBLE_EQ(hatching->GetAngle(), 30.);
  EXPECT_EQ(ListSize(QELISpecObject_var(hatching), "Hatching"), 0);
}

TEST_F(DrwPatternTest, FurtherFamiliesAreMadeInTheContainerGiven) {
  // A part document's container has no drawing factory: the draft catalog is loaded
  // into it for the hatching start-up.
  QELDocument* part = QELPartFeatureDocument::Create();
  QELIContainer_var container(QELPartFeatureDocument::GetPartContainer(part));
  ASSERT_TRUE(container);
  QELIDrwHatchingPattern_var hatching = NewHatching();
  auto value = Hatching(ThreeFamilies);
  // The further families are created in the part container passed in rather than in the drawing's,
  // so listing that container finds the two made for the second and third families.
  ASSERT_EQ(hatching->SetPatternVisuInContainer(value.get(), container, QELISpecObject_var()),
            S_OK);
  QELListValQELBaseUnknown_var made;
  container->ListMembersHere("QELIDrwHatchingPattern", made);
  EXPECT_EQ(made.Size(), 2);
  std::unique_ptr<QELPatternVisu> back(hatching->GetPatternVisu());
  EXPECT_EQ(FamiliesOf(back.get()), ThreeFamilies);
  // Every reference into the part is dropped before the document is released, so no var outlives
  // its container.
  hatching = QELIDrwHatchingPattern_var();
  made.RemoveAll();
  container = QELIContainer_var();
  part->Release();
}

TEST_F(DrwPatternTest, CommentsOfEveryKindOfPattern) {
  void* made = nullptr;
  ASSERT_EQ(_sample.Factory()->CreatePattern(IID_QELIDrwPattern, &made), S_OK);
  QELIDrwPattern_var plain(static_cast<QELIDrwPattern*>(made), QELAdopt);
  QELIDrwPattern_var hatching(NewHatching());
  // A plain pattern and a hatching both start with an empty comment and give back the comment they
  // were given.
  for (const QELIDrwPattern_var& pattern : {plain, hatching}) {
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->GetComment().ToUTF8(), "");
    EXPECT_EQ(pattern->SetComment("Steel, cut"), S_OK);
    EXPECT_EQ(pattern->GetComment().ToUTF8(), "Steel, cut");
  }
  std::unique_ptr<QELPatternVisu> none(plain->GetPatternVisu());
  EXPECT_EQ(none->GetKind(), QELPatternVisu::None);
}

TEST(PatternVisu, ComparesAndClonesByKindAndValues) {
  auto three = Hatching(ThreeFamilies);
  auto one = Hatching({ThreeFamilies[0]});
  EXPECT_FALSE(three->IsEqual(three.get(), one.get()));  // same first family, fewer families
  EXPECT_TRUE(three->IsEqual(three.get(), Hatching(ThreeFamilies).get()));
  QELPatternVisu none(0);
  EXPECT_FALSE(three->IsEqual(three.get(), &none));
  // A value built with 5 is cloned and compared with one built with 0; the test expects them to be
  // equal.
  std::unique_ptr<QELPatternVisu> otherNone(QELPatternVisu(5).Clone());
  EXPECT_TRUE(none.IsEqual(&none, otherNone.get()));

  // The name keeps only its first 16 characters, and a clone copies the kind and families but not
  // the name: the clone's name is empty and its number is 0.
  three->SetName("AluminiumAndCopperMix");
  EXPECT_STREQ(three->GetName(), "AluminiumAndCopp");  // 16 characters kept
  std::unique_ptr<QELPatternVisu> clone(three->Clone());
  EXPECT_EQ(clone->GetKind(), QELPatternVisu::Hatching);
  EXPECT_EQ(clone->GetNumber(), 0);
  EXPECT_STREQ(clone->GetName(), "");
  EXPECT_EQ(FamiliesOf(clone.get()), ThreeFamilies);
}

}  // namespace
