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

// What the test extension's own up-to-date test and build do, set by each test.
struct OMSpecExtBuildLog {
  int ownTest = -1;  // -1: the base's test; else the answer of the extension's own
  // Number of times BuildFeature ran since the last reset.
  int builds = 0;
  // Returned by BuildFeature, and Update passes it on as its own answer (3 in the rebuild test).
  int result = 0;
  // The base's up-to-date answer seen while building, which stays -1 until the first build.
  int upToDateSeenByBuild = -1;
};
// A function-local static shared by all tests. SetUp resets it with `= {}` after the feature is
// made, so counts cover only each test's own calls.
static OMSpecExtBuildLog& BuildLog() {
  static OMSpecExtBuildLog log;
  return log;
}

class OMSpecExtTestExt : public QELSpecObjectExt {
  QEL_DECLARE_CLASS
 public:
  using QELSpecObjectExt::Update;
  // When `ownTest` is 0 or 1, this answer overrides the base's mark, both for the feature's
  // IsUpToDate and for Update's choice to build.
  int IsUpToDate() override {
    return BuildLog().ownTest < 0 ? QELSpecObjectExt::IsUpToDate() : BuildLog().ownTest;
  }
  int BuildFeature() override {
    ++BuildLog().builds;
    BuildLog().upToDateSeenByBuild = QELSpecObjectExt::IsUpToDate();
    return BuildLog().result;
  }
};
// Registers the test extension for the "OMSpecExtItem" start-up defined below. The three ties let
// the feature answer QELISpecObject, QELIProperty and QELInterfaceEvents through it.
QEL_IMPLEMENT_CLASS(OMSpecExtTestExt, QELSpecObjectExt, DataExtension, "ObjectModelTests",
                    "OMSpecExtItem")
QEL_TIE(QELISpecObject, OMSpecExtTestExt, 6);
QEL_TIE(QELIProperty, OMSpecExtTestExt, 6);
QEL_TIE(QELInterfaceEvents, OMSpecExtTestExt, 6);

namespace {

// "Parts" is a list of components. That is why setting a part makes the feature its father and why
// Remove can take it out.
void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("OMSpecExtItem")
      .AddAttribute("Parts", QELAttrKind::List, QELAttrKind::Component);
}
// The comma expression registers the catalog during static initialization, and SetUp asserts the
// flag before loading.
const bool registered = (QELCatalogRegistry::Register("OMSpecExt.feat", &DefineCatalog), true);

class QELSpecObjectExtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(registered);
    void* catalog = nullptr;
    ASSERT_EQ(
        QELICatalogManager_var(t.drawing)->LoadCatalog("OMSpecExt.feat", "QELIContainer", &catalog),
        S_OK);
    // Only the load matters here, so the interface pointer LoadCatalog hands back is released at
    // once.
    static_cast<QELBaseUnknown*>(catalog)->Release();
    feature = OMInstance(t.drawing, "OMSpecExtItem", "F");
    ASSERT_TRUE(feature);
    BuildLog() = {};
  }
  OMSpecExtTestExt* Extension() {
    // Reaches the extension object behind the feature's QELISpecObject, so tests can call Update
    // and MarkForRebuild on it directly.
    return QELSpecObjectExt::ExtensionOf<OMSpecExtTestExt>(feature, IID_QELISpecObject);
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
  // GetFather hands back a reference that the handle adopts.
  EXPECT_TRUE(QELISpecObject_var(part->GetFather(), QELAdopt)->IsEqual(feature));
  EXPECT_EQ(feature->Remove(part), S_OK);
  EXPECT_EQ(access->GetListSize(OMKey(feature, "Parts")), 0);
  // The part already left the list, so a second removal fails.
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
  // An empty property name is refused with E_INVALIDARG.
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
  // Undoing the subscriptions on the publisher unregisters the callback from the manager, not only
  // from the feature's own bookkeeping.
  events->RemoveSubscriptionsOn(publisher);
  EXPECT_FALSE(QELCallbackManager::IsRegistered(id));
}

TEST_F(QELSpecObjectExtTest, UpdateWithADomainBuildsOnlyAFeatureMarkedForRebuild) {
  OMSpecExtTestExt* extension = Extension();
  ASSERT_TRUE(extension);
  // Brings the feature up to date first, so the first Update below has nothing to build.
  feature->Update();
  ASSERT_EQ(feature->IsUpToDate(), 1);
  EXPECT_EQ(extension->Update(nullptr), 0);
  EXPECT_EQ(BuildLog().builds, 0) << "an up-to-date feature is not built";

  extension->MarkForRebuild();
  EXPECT_EQ(feature->IsUpToDate(), 0);
  BuildLog().result = 3;
  // Passing the feature as a domain still builds only because it was marked for rebuild.
  EXPECT_EQ(extension->Update(feature), 3) << "the build's answer is the update's";
  EXPECT_EQ(BuildLog().builds, 1);
  EXPECT_EQ(BuildLog().upToDateSeenByBuild, 0) << "marked up to date only after the build";
  EXPECT_EQ(feature->IsUpToDate(), 1);
  EXPECT_EQ(extension->Update(nullptr), 0);
  EXPECT_EQ(BuildLog().builds, 1);
}

TEST_F(QELSpecObjectExtTest, TheExtensionsOwnUpToDateTestDecidesTheBuild) {
  OMSpecExtTestExt* extension = Extension();
  ASSERT_TRUE(extension);
  feature->Update();
  BuildLog().ownTest = 0;
  // `ownTest` 0 makes the extension's test report the feature out of date even though it was just
  // updated, which forces a build.
  EXPECT_EQ(feature->IsUpToDate(), 0) << "the feature answers the extension's test";
  EXPECT_EQ(extension->Update(nullptr), 0);
  EXPECT_EQ(BuildLog().builds, 1) << "built although the feature was marked up to date";

  BuildLog().ownTest = 1;
  extension->MarkForRebuild();
  // `ownTest` 1 suppresses the build after MarkForRebuild.
  EXPECT_EQ(extension->Update(nullptr), 0);
  EXPECT_EQ(BuildLog().builds, 1) << "not built although marked for rebuild";
  BuildLog().ownTest = -1;
  // With the base's test back, the feature reports up to date even though the last update built
  // nothing.
  EXPECT_EQ(feature->IsUpToDate(), 1);
}

TEST_F(QELSpecObjectExtTest, AnExtensionWithoutFeatureBuildsNothing) {
  // An extension constructed directly is attached to no feature. Update, MarkForRebuild and
  // IsUpToDate then build nothing, and it never reports itself up to date.
  OMSpecExtTestExt lone;
  EXPECT_EQ(lone.Update(nullptr), 0);
  lone.MarkForRebuild();
  lone.Update();
  EXPECT_EQ(BuildLog().builds, 0);
  EXPECT_EQ(lone.IsUpToDate(), 0);
}

}  // namespace
