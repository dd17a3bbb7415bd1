// The feature-extension base: a feature served by an extension derived from it answers
// its QELISpecObject (the component removal included), its named properties and its
// subscription bookkeeping, and the extension reads and writes the feature's attributes.
#include <gtest/gtest.h>

#include "QELIProperty.h"
#include "QELInterfaceEvents.h"
#include "QELObjectModelTestObjects.h"
#include "QELSpecObjectExt.h"
#include "QELTie.h"
#include "TIE_QELIProperty.h"
#include "TIE_QELISpecObject.h"
#include "TIE_QELInterfaceEvents.h"

class OMSpecExtTestExt : public QELSpecObjectExt {
  QEL_DECLARE_CLASS
};
QEL_IMPLEMENT_CLASS(OMSpecExtTestExt, QELSpecObjectExt, DataExtension, "ObjectModelTests",
                    "OMSpecExtItem")
QEL_TIE(QELISpecObject, OMSpecExtTestExt, 6);
QEL_TIE(QELIProperty, OMSpecExtTestExt, 6);
QEL_TIE(QELInterfaceEvents, OMSpecExtTestExt, 6);

namespace {

void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("OMSpecExtItem")
      .AddAttribute("Parts", QELAttrKind::List, QELAttrKind::Component);
}
const bool registered = (QELCatalogRegistry::Register("OMSpecExt.feat", &DefineCatalog), true);

class QELSpecObjectExtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(registered);
    void* catalog = nullptr;
    ASSERT_EQ(
        QELICatalogManager_var(t.drawing)->LoadCatalog("OMSpecExt.feat", "QELIContainer", &catalog),
        S_OK);
    static_cast<QELBaseUnknown*>(catalog)->Release();
    feature = OMInstance(t.drawing, "OMSpecExtItem", "F");
    ASSERT_TRUE(feature);
  }
  OMTestDocument t;
  QELISpecObject_var feature;
};

TEST_F(QELSpecObjectExtTest, FeatureOperationsAndComponentRemovalAreTheModelers) {
  EXPECT_EQ(feature->GetType(), QELUnicodeString("OMSpecExtItem"));
  EXPECT_EQ(feature->GetName(), QELUnicodeString("F"));
  QELISpecObject_var part = OMInstance(t.drawing, "OMTestItem", "P");
  QELISpecAttrAccess_var access(feature);
  ASSERT_EQ(access->SetSpecObject(OMKey(feature, "Parts"), part, 0), S_OK);
  EXPECT_TRUE(QELISpecObject_var(part->GetFather(), QELAdopt)->IsEqual(feature));
  EXPECT_EQ(feature->Remove(part), S_OK);
  EXPECT_EQ(access->GetListSize(OMKey(feature, "Parts")), 0);
  EXPECT_EQ(feature->Remove(part), E_FAIL);
}

TEST_F(QELSpecObjectExtTest, PropertiesStayWithTheFeature) {
  QELIProperty_var properties(feature);
  ASSERT_TRUE(properties);
  ASSERT_EQ(properties->define_property(QELUnicodeString("Color"), QELUnicodeString("red")), S_OK);
  QELUnicodeString value;
  // Asked again through a new handle: the one extension of the feature keeps them.
  EXPECT_EQ(QELIProperty_var(feature)->get_property_value(QELUnicodeString("Color"), value), S_OK);
  EXPECT_EQ(value, QELUnicodeString("red"));
  EXPECT_EQ(properties->define_property(QELUnicodeString(), QELUnicodeString("x")), E_INVALIDARG);
}

TEST_F(QELSpecObjectExtTest, SubscriptionsOfTheFeatureAreUndoneOnThePublisher) {
  QELInterfaceEvents_var events(feature);
  ASSERT_TRUE(events);
  ASSERT_NE(events->GetCallbackManager(), nullptr);
  OMTestRecorder recorder;
  QELISpecObject_var publisher = OMInstance(t.drawing, "OMTestItem", "Pub");
  QELCallback id = QELCallbackManager::AddCallback(&recorder, publisher, "QELNotification",
                                                   OMTestRecorder::Method(), nullptr);
  events->AddSubscription(publisher, "QELNotification", id);
  events->RemoveSubscriptionsOn(publisher);
  EXPECT_FALSE(QELCallbackManager::IsRegistered(id));
}

}  // namespace
