// The published leaders of an annotation: which annotations offer them, the leader
// standard and the stub lengths at the anchor points.
#include <gtest/gtest.h>

#include <vector>

#include "QELCatalog.h"
#include "QELDrwSampleDrawing.h"
#include "QELICatalogManager.h"
#include "QELIDftElementWithLeader.h"
#include "QELIDrwEltWithLeader.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELMathPoint2D.h"
#include "QELOperationTable.h"
#include "QELTie.h"
#include "TIE_QELIDrwEltWithLeader.h"

namespace {

const char* const kCatalog = "DftLdrTestCatalog.feat";

// A roughness symbol whose number of anchor points is its "DftLdrTestAnchors".
void DefineCatalog(QELCatalogDefinition& catalog) {
  using K = QELAttrKind;
  // The start-up is made from DrwRough, so it carries the published leader interface, as the
  // stub-length test asserts. It holds the two attributes the adapter reads and the anchor count
  // that the class below answers.
  catalog.AddStartUp("DftLdrTestRough", "DrwRough")
      .AddAttribute("AnchorLeaderDelta", K::List, K::Real)
      .AddAttribute("LeaderStd", K::Integer)
      .AddAttribute("DftLdrTestAnchors", K::Integer);
}
// The comma expression registers the catalog while this namespace's statics are initialised and
// leaves true for SetUp to assert.
const bool registered = (QELCatalogRegistry::Register(kCatalog, &DefineCatalog), true);

// The component's operation tables; the first test searches them by interface name.
const QELOperationEntry kOperations[] = {
#include "QELDraftingFeature_Operations.inc"
};

// Adopts the key returned by the attribute lookup, so callers do not release it.
QELISpecAttrKey_var Key(QELBaseUnknown* feature, const char* name) {
  return QELISpecAttrKey_var(QELISpecAttrAccess_var(feature)->GetAttrKey(name), QELAdopt);
}

}  // namespace

// Answers the drawing leader interface for the test start-up. Only GetLeaderAnchorPoints does
// work, giving one point at (i, 0) for each of "DftLdrTestAnchors"; the other operations return
// neutral values.
class DftLdrTestRough : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetLeader(QELIDrwLeader_var&, int) { return E_NOTIMPL; }
  int GetNbLeaders() { return 0; }
  HRESULT AddLeader(QELIDrwLeader_var) { return E_NOTIMPL; }
  HRESULT RemoveLeader(int) { return E_NOTIMPL; }
  HRESULT RemoveLeader(QELIDrwLeader_var) { return E_NOTIMPL; }
  HRESULT GetLeaderAnchorPoints(QELListPtr<QELMathPoint2D>& points, QELRawCollint& kinds) {
    QELISpecAttrAccess_var access(GetImpl());
    for (int i = 0, n = access->GetInteger(Key(GetImpl(), "DftLdrTestAnchors"), 0); i < n; ++i) {
      // The points are allocated here and deleted by the adapter's CountAnchorPoints once counted.
      points.Append(new QELMathPoint2D(i, 0.));
      kinds.Append(0);
    }
    return S_OK;
  }
  QELMathPoint2D GetLeaderAnchorPoint(int) { return {}; }
  HRESULT GetAnchorLeaderDelta(QELRawColldouble&) { return E_NOTIMPL; }
  HRESULT GetAnchorLeaderDirections(QELRawColldouble&, QELListPtr<QELMathVector2D>&) {
    return E_NOTIMPL;
  }
  HRESULT SetLeadersVisualization(int) { return E_NOTIMPL; }
  int GetLeadersVisualization() { return 1; }
};
QEL_IMPLEMENT_CLASS(DftLdrTestRough, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DftLdrTestRough")
QEL_TIE(QELIDrwEltWithLeader, DftLdrTestRough, 5);

namespace {

class DftElementWithLeader : public ::testing::Test {
 protected:
  // Loads the test catalog into the sample drawing's container before each test and releases the
  // loaded catalog's reference at once.
  void SetUp() override {
    ASSERT_TRUE(registered);
    QELICatalogManager_var manager(drawing.Container());
    void* catalog = nullptr;
    ASSERT_EQ(manager->LoadCatalog(kCatalog, "QELIContainer", &catalog), S_OK);
    static_cast<QELBaseUnknown*>(catalog)->Release();
  }
  // Finds the start-up of that type and instantiates it; the handle is empty when the type has no
  // start-up.
  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    if (FAILED(QELFindStartUp("QELISpecObject", type, type, drawing.Container(), &found)) || !found)
      return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), drawing.Container(), 0),
                              QELAdopt);
  }
  // A symbol with that many anchor points and those stub lengths.
  QELISpecObject_var Rough(int anchors, const std::vector<double>& lengths) {
    QELISpecObject_var rough = Make("DftLdrTestRough");
    QELISpecAttrAccess_var access(rough);
    access->SetInteger(Key(rough, "DftLdrTestAnchors"), anchors, 0);
    // Index 0 appends, so the lengths are stored in order at positions 1 to n.
    for (double length : lengths) access->SetDouble(Key(rough, "AnchorLeaderDelta"), length, 0);
    return rough;
  }
  static std::vector<double> Lengths(const QELISpecObject_var& rough) {
    QELISpecAttrAccess_var access(rough);
    QELISpecAttrKey_var key = Key(rough, "AnchorLeaderDelta");
    std::vector<double> lengths;
    for (int i = 1; i <= access->GetListSize(key); ++i)
      lengths.push_back(access->GetDouble(key, i));
    return lengths;
  }

  QELDrwSampleDrawing drawing;
};

// The five types that carry the extension answer the interface and other drafting types do not.
// The operation table checks that the interface is light and has 17 operations, with the two
// implemented ones at 9 and 10, matching their order in the interface.
TEST_F(DftElementWithLeader, OfferedByTheAnnotationsWithLeadersOfTheDraftCatalog) {
  for (const char* type : {"DrwSimpleText", "DrwGDT", "DrwRough", "DrwText", "DrwWelding"})
    EXPECT_TRUE(QELIDftElementWithLeader_var(Make(type))) << type;
  for (const char* type : {"DrwAnnotation", "DrwDimension", "DrwLeader"})
    EXPECT_FALSE(QELIDftElementWithLeader_var(Make(type))) << type;
  const QELOperationEntry* entry = QELFindOperations(kOperations, "QELIDftElementWithLeader");
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->light);
  ASSERT_EQ(entry->operations.size(), 17u);
  EXPECT_EQ(entry->operations[9], "GetLeaderStandard");
  EXPECT_EQ(entry->operations[10], "SetAnchorLeaderValue");
}

// With no stored value the answer is true; storing 0 and then 1 shows that it follows the value.
TEST_F(DftElementWithLeader, LeaderStandardHoldsUntilTheAnnotationSaysOtherwise) {
  QELISpecObject_var rough = Rough(1, {});
  QELIDftElementWithLeader_var published(rough);
  bool standard = false;
  EXPECT_EQ(published->GetLeaderStandard(standard), S_OK);
  EXPECT_TRUE(standard);
  for (int stored : {0, 1}) {
    QELISpecAttrAccess_var(rough)->SetInteger(Key(rough, "LeaderStd"), stored, 0);
    EXPECT_EQ(published->GetLeaderStandard(standard), S_OK);
    EXPECT_EQ(standard, stored != 0);
  }
}

// The lengths grow to one per anchor point (new ones 3.0) before the one asked is
// written; anchor 0 writes them all, an anchor the symbol lacks nothing.
TEST_F(DftElementWithLeader, StubLengthsGrowToTheAnchorsThenTakeTheValue) {
  // Tracing {3, {7.}, 3}: padding gives [7, 3, 3], then anchor 3 takes 5, giving [7, 3, 5]. The
  // failing cases show the padding stays when the anchor is rejected, and with no anchors nothing
  // is padded.
  const struct {
    int anchors;
    std::vector<double> before;
    int anchor;
    HRESULT result;
    std::vector<double> after;
  } cases[] = {
      {3, {}, 2, S_OK, {3., 5., 3.}},   {3, {7.}, 3, S_OK, {7., 3., 5.}},
      {2, {7., 8.}, 1, S_OK, {5., 8.}}, {3, {7.}, 0, S_OK, {5., 5., 5.}},
      {2, {}, 3, E_FAIL, {3., 3.}},     {2, {}, -1, E_FAIL, {3., 3.}},
      {0, {}, 1, E_FAIL, {}},
  };
  // Each case builds a new symbol, so no list carries over from one case to the next.
  for (const auto& c : cases) {
    QELISpecObject_var rough = Rough(c.anchors, c.before);
    QELIDftElementWithLeader_var published(rough);
    ASSERT_TRUE(published);
    EXPECT_EQ(published->SetAnchorLeaderValue(c.anchor, 5.), c.result) << c.anchor;
    EXPECT_EQ(Lengths(rough), c.after) << c.anchors << " anchors, anchor " << c.anchor;
  }
}

}  // namespace
