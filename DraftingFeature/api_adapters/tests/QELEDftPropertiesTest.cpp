// The published refresh of an annotation's properties, and the published text
// properties' operations.
#include <gtest/gtest.h>

#include <vector>

#include "QELCatalog.h"
#include "QELDrwSampleDrawing.h"
#include "QELICatalogManager.h"
#include "QELIDftProperties.h"
#include "QELIDftTextProperties.h"
#include "QELIDrwProperties.h"
#include "QELOperationTable.h"
#include "QELTie.h"
#include "TIE_QELIDrwProperties.h"

namespace {

// The same name is registered below and loaded in SetUp, so the two must stay equal or LoadCatalog
// finds nothing.
const char* const kCatalog = "DftPropTestCatalog.feat";

// Two annotations: one whose properties refresh, one without properties.
void DefineCatalog(QELCatalogDefinition& catalog) {
  // DftPropTestProperties is implemented for this start-up name, so only its instances answer
  // QELIDrwProperties; DftPropTestPlain has no such extension.
  catalog.AddStartUp("DftPropTestRefreshing", "DrwAnnotation");
  catalog.AddStartUp("DftPropTestPlain", "DrwAnnotation");
}
// Registration runs during static initialization through the comma expression; SetUp asserts the
// flag so the catalog exists before it is loaded.
const bool registered = (QELCatalogRegistry::Register(kCatalog, &DefineCatalog), true);

// Shared with DftPropTestProperties::Refresh, which appends each context it receives; SetUp clears
// it so each test sees only its own calls.
std::vector<int> refreshed;
// Returned by every Refresh; SetUp resets it to S_OK before each test.
HRESULT refreshResult = S_OK;

// The operation table searched by the text-properties test; its entries come from the included
// file.
const QELOperationEntry kOperations[] = {
#include "QELDraftingFeature_Operations.inc"
};

}  // namespace

// Records each refresh and answers what the test set.
class DftPropTestProperties : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT Refresh(const QELDrwRefreshContext& context) {
    // The context goes into a vector of int, so a test passing 0 finds a 0 recorded for each call.
    refreshed.push_back(context);
    return refreshResult;
  }
};
// Ties the extension to "DftPropTestRefreshing", which is what makes the published refresh reach
// Refresh above.
QEL_IMPLEMENT_CLASS(DftPropTestProperties, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DftPropTestRefreshing")
QEL_TIE(QELIDrwProperties, DftPropTestProperties, 5);

namespace {

class DftPropertiesTest : public ::testing::Test {
 protected:
  // Resets the shared state, then loads the catalog into the sample drawing's container; the
  // catalog pointer is released at once, as the test needs only the S_OK of the load.
  void SetUp() override {
    refreshed.clear();
    refreshResult = S_OK;
    ASSERT_TRUE(registered);
    QELICatalogManager_var manager(drawing.Container());
    void* catalog = nullptr;
    ASSERT_EQ(manager->LoadCatalog(kCatalog, "QELIContainer", &catalog), S_OK);
    static_cast<QELBaseUnknown*>(catalog)->Release();
  }
  // Looks up the start-up by type and adopts the found reference, then instantiates it unnamed in
  // the drawing's container; answers an empty var when the lookup fails or finds nothing.
  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    if (FAILED(QELFindStartUp("QELISpecObject", type, type, drawing.Container(), &found)) || !found)
      return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), drawing.Container(), 0),
                              QELAdopt);
  }

  // A new sample drawing for each test, so instances from one test never reach another.
  QELDrwSampleDrawing drawing;
};

}  // namespace

// S_OK then E_NOTIMPL shows that the properties' result passes through unchanged, and {0, 0} shows
// that both calls reached Refresh with context 0.
TEST_F(DftPropertiesTest, RefreshReachesTheAnnotationsPropertiesWithItsResult) {
  QELISpecObject_var annotation = Make("DftPropTestRefreshing");
  QELIDftProperties_var published(annotation);
  ASSERT_TRUE(published);
  EXPECT_EQ(published->Refresh(0), S_OK);
  refreshResult = E_NOTIMPL;
  EXPECT_EQ(published->Refresh(0), E_NOTIMPL);
  EXPECT_EQ(refreshed, std::vector<int>({0, 0}));
}

// The plain annotation still answers QELIDftProperties, but with no properties behind it the
// refresh answers E_FAIL.
TEST_F(DftPropertiesTest, AnnotationWithoutPropertiesFailsToRefresh) {
  QELISpecObject_var annotation = Make("DftPropTestPlain");
  QELIDftProperties_var published(annotation);
  ASSERT_TRUE(published);
  EXPECT_EQ(published->Refresh(0), E_FAIL);
}

// The positions are fixed: Refresh at 0, GetFontSize at 3, SetFontSize at 4, in an entry marked
// light with at least five operations.
TEST(DftTextProperties, FontSizeIsOperationsThreeAndFour) {
  const QELOperationEntry* entry = QELFindOperations(kOperations, "QELIDftTextProperties");
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->light);
  ASSERT_GE(entry->operations.size(), 5u);
  EXPECT_EQ(entry->operations[0], "Refresh");
  EXPECT_EQ(entry->operations[3], "GetFontSize");
  EXPECT_EQ(entry->operations[4], "SetFontSize");
}
