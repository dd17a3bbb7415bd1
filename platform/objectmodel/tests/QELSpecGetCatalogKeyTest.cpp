// Keys looked up in a feature catalog: the catalog a feature was made from is found
// even where it is not loaded, and its start-up's key is the one its features share.
#include <gtest/gtest.h>

#include <string>

#include "QELObjectModelTestObjects.h"
#include "QELSpecGetCatalogKey.h"

namespace {

TEST(QELSpecGetCatalogKeyTest, AFeatureFindsTheKeysOfTheCatalogItWasMadeFrom) {
  OMTestDocument t;
  QELISpecObject_var startUp = OMStartUp(t.drawing, "OMTestItem");
  ASSERT_TRUE(startUp);
  // A container with no catalog of its own: only the start-up leads to the catalog.
  QELBaseUnknown_var found(QELICompoundContainer_var(t.drawing)->FindContainer("ElderAnndCont"),
                           QELAdopt);
  QELIContainer_var elsewhere(found);
  ASSERT_TRUE(elsewhere);
  QELISpecObject_var made(startUp->Instanciate(QELUnicodeString("F"), elsewhere, 0), QELAdopt);
  QELISpecAttrAccess_var access(made);
  ASSERT_TRUE(access);
  QELISpecAttrAccess_var startUpAccess(startUp);
  QELISpecAttrKey_var own(access->GetAttrKey("Count"), QELAdopt);

  struct Case {
    QELISpecAttrAccess* access;
    const char* catalog;
    const char* name;
    const char* type;
    bool found;
  } cases[] = {
      {access, "OMTest", "Count", "OMTestItem", true},
      {access, "OMTest.feat", "Count", nullptr, true},
      {startUpAccess, "OMTest", "Count", "OMTestItem", true},
      {access, "OMTest", "Count", "OMTestBase", false},  // start-ups inherit no attributes
      {access, "WF3D", "Count", nullptr, false},         // loaded beside it, not its catalog
      {access, "OMTest", "Nothing", nullptr, false},
      {nullptr, "OMTest", "Count", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.catalog) + " " + c.name);
    QELISpecAttrKey_var key(QELSpecGetCatalogKey(c.access, c.catalog, c.name, c.type), QELAdopt);
    ASSERT_EQ(static_cast<bool>(key), c.found);
    if (key) {
      EXPECT_TRUE(key->IsEqual(own));  // the very key the features share
    }
  }
}

}  // namespace
