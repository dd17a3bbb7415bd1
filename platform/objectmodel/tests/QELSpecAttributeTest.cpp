// An attribute of a feature as an object: it tells the feature's current items, counts
// single values as one item when set, and answers no removal of its own.
#include <gtest/gtest.h>

#include "QELISpecAttribute.h"
#include "QELObjectModelTestObjects.h"

namespace {

class QELSpecAttributeTest : public ::testing::Test {
 protected:
  QELISpecObject_var Make(const char* name) { return OMInstance(t.drawing, "OMTestItem", name); }
  QELISpecAttribute_var Attribute(const char* name) {
    return QELISpecAttribute_var(access->GetAttribute(name), QELAdopt);
  }
  static QELBaseUnknown* Impl(QELBaseUnknown* object) {
    return object ? object->GetImpl() : nullptr;
  }
  OMTestDocument t;
  QELISpecObject_var feature = Make("F");
  QELISpecAttrAccess_var access{feature};
};

TEST_F(QELSpecAttributeTest, ListItemsAreReadFromTheFeatureWhenAsked) {
  QELISpecAttribute_var children = Attribute("Children");
  ASSERT_TRUE(children);
  EXPECT_EQ(children->GetName(), QELUnicodeString("Children"));
  EXPECT_EQ(children->GetListSize(), 0);
  QELISpecObject_var a = Make("A"), b = Make("B");
  ASSERT_EQ(access->SetSpecObject(OMKey(feature, "Children"), a, 0), S_OK);
  ASSERT_EQ(access->SetSpecObject(OMKey(feature, "Children"), b, 0), S_OK);
  // Made before the items were added, the object still tells them.
  EXPECT_EQ(children->GetListSize(), 2);
  for (int position : {1, 2}) {
    QELBaseUnknown_var item(children->GetItem(position), QELAdopt);
    EXPECT_EQ(Impl(item), Impl(position == 1 ? a : b)) << position;
  }
  for (int outside : {0, 3, -1}) EXPECT_EQ(children->GetItem(outside), nullptr) << outside;
  QELISpecObject_var owner(children->GetFeature(), QELAdopt);
  EXPECT_EQ(Impl(owner), Impl(feature));
}

TEST_F(QELSpecAttributeTest, SingleValuesAndOtherKinds) {
  QELISpecAttribute_var outside = Attribute("Outside");
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->GetListSize(), 0);
  EXPECT_EQ(outside->GetItem(1), nullptr);
  ASSERT_EQ(access->SetExternalObject(OMKey(feature, "Outside"), t.drawing, 0), S_OK);
  EXPECT_EQ(outside->GetListSize(), 1);
  QELBaseUnknown_var item(outside->GetItem(1), QELAdopt);
  EXPECT_TRUE(item && item->IsEqual(t.drawing));

  // Numbers are items to count, not objects to hand out.
  ASSERT_EQ(access->SetInteger(OMKey(feature, "Numbers"), 4, 0), S_OK);
  QELISpecAttribute_var numbers = Attribute("Numbers");
  EXPECT_EQ(numbers->GetListSize(), 1);
  EXPECT_EQ(numbers->GetItem(1), nullptr);

  EXPECT_FALSE(Attribute("NoSuchAttribute"));
  EXPECT_FALSE(Attribute(nullptr));
}

// Letting go of the attribute object, or asking it for a removal, leaves the attribute
// and its values where they are; once the feature is removed it tells nothing.
TEST_F(QELSpecAttributeTest, AnswersNoRemovalAndOutlivesItsFeatureSafely) {
  ASSERT_EQ(access->SetExternalObject(OMKey(feature, "Outside"), t.drawing, 0), S_OK);
  QELISpecAttribute_var outside = Attribute("Outside");
  EXPECT_FALSE(LifeCycleObject_var(outside));
  outside = nullptr;
  EXPECT_EQ(access->HasValue(OMKey(feature, "Outside"), 0), 1);

  outside = Attribute("Outside");
  LifeCycleObject_var(feature)->remove(0);
  EXPECT_EQ(outside->GetListSize(), 0);
  EXPECT_EQ(outside->GetItem(1), nullptr);
  EXPECT_EQ(outside->GetFeature(), nullptr);
  EXPECT_EQ(outside->GetName(), QELUnicodeString("Outside"));
}

}  // namespace
