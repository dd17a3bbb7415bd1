// A generative view updated the way the application updates it: the view's own update
// makes its generative view feature, which builds its result from the linked part.
#include <gtest/gtest.h>

#include <set>

#include "QELCCP_Actor.h"
#include "QELDocument.h"
#include "QELDrwModelUtilities.h"
#include "QELPathElement.h"
#include "QELDraftingBox2D.h"
#include "QELDrwBelongsTo.h"
#include "QELDrwViewReads.h"
#include "QELGenDrwTestView.h"
#include "QELIDrawItem.h"
#include "QELIDrwResult.h"
#include "QELIGenerSpec.h"
#include "QELIHlrView.h"
#include "QELIPrtPart.h"
#include "QELISheet.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELPCurve.h"
#include "QELPartFeatureDocument.h"
#include "QELTopologyHandles.h"

namespace {

// The view starts without a generative feature, so the tests observe the feature being created by
// the view's own Update.
class GenViewUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    part = QELGenDrwTestPart("face_recognition_sample_part.stp");
    ASSERT_TRUE(part);
    partFeature = QELPartFeatureDocument::GetPart(part);
    // GetBodies fills the list that OfThePart checks provenance faces against.
    QELIPrtPart_var(partFeature)->GetBodies(bodies);
    ASSERT_GT(bodies.Size(), 0);
    const QELIView_var& v = view.View();
    // Linking the part document is the precondition for Update to have anything to generate.
    ASSERT_EQ(v->SetDoc(QELILinkableObject_var(partFeature)), S_OK);
    // Hidden-lines mode 1 is what makes the 'c' edge type appear in the first test.
    ASSERT_EQ(v->GetGenerSpec()->SetHiddenLinesMode(1), S_OK);
  }
  void TearDown() override {
    // The list and feature handles are dropped before the document is released, so nothing holds
    // onto the part's contents past Release.
    bodies.RemoveAll();
    partFeature = QELISpecObject_var();
    if (part) part->Release();
  }
  // Yields a null handle while the view has no generated feature, for example before the first
  // Update.
  QELIHlrView_var Generated() const { return QELIHlrView_var(DrwGeneratedView(view.View())); }
  // True when the face is a cell of one of the part's bodies.
  bool OfThePart(QELFace* face) const {
    // bodies is 1-based like the other platform lists.
    for (int i = 1; i <= bodies.Size(); ++i)
      if (BelongsTo(QELBody_var(bodies[i]), face)) return true;
    return false;
  }

  QELGenDrwTestView view{QELGenDrwTestView::Start::NotGenerated};
  QELDocument* part = nullptr;
  QELISpecObject_var partFeature;
  QELListValQELBaseUnknown_var bodies;
};

TEST_F(GenViewUpdateTest, UpdateGeneratesVisibleAndHiddenEdgesOfThePartOnce) {
  // An Update result of 0 is the success value these tests expect.
  ASSERT_EQ(view.View()->Update(QELBaseUnknown_var()), 0);
  QELIHlrView_var generated = Generated();
  ASSERT_TRUE(generated) << "the update makes the view's generative view feature";
  EXPECT_EQ(generated->GetUpdateStatus(), 0);
  // After Update, the view's document stamp matches the part's, which records the part state the
  // result was built from.
  EXPECT_EQ(view.View()->GetDocStamp(), partFeature->GetStamp());

  const QELListValQELIDrawItem_var items = generated->GetDrawItems();
  ASSERT_GT(items.Size(), 0);
  std::set<char> letters;
  const QELDraftingBox2D* box = generated->GetBox2D();
  ASSERT_TRUE(box && box->valid);
  for (int i = 1; i <= items.Size(); ++i) {
    const QELIDrawItem_var& item = items[i];
    // Edge-type letters are gathered across all items so the test can check both kinds appear at
    // least once.
    letters.insert(item->GetEdgeType());
    ASSERT_NE(item->GetGeom(), nullptr) << "item " << i << " has its curve on the view plane";
    const QELListPtr<QELFace> faces = item->GetProvFaces();
    EXPECT_GT(faces.Size(), 0) << "item " << i;
    for (QELFace* face : faces) EXPECT_TRUE(OfThePart(face)) << "item " << i;
    const QELMathBox2D extent = item->GetBox2D();
    // The 1e-9 slack lets extents that touch the view box pass despite rounding; for example, an
    // extent xmin of 0.0 passes against a box xmin of 1e-10.
    EXPECT_LE(box->xmin, extent.GetLow().GetX() + 1e-9);
    EXPECT_LE(box->ymin, extent.GetLow().GetY() + 1e-9);
    EXPECT_GE(box->xmax, extent.GetHigh().GetX() - 1e-9);
    EXPECT_GE(box->ymax, extent.GetHigh().GetY() - 1e-9);
  }
  EXPECT_TRUE(letters.count('v'));
  EXPECT_TRUE(letters.count('c')) << "hidden lines are on";

  // Nothing changed in the part: the second update keeps the same items.
  ASSERT_EQ(view.View()->Update(QELBaseUnknown_var()), 0);
  const QELListValQELIDrawItem_var again = Generated()->GetDrawItems();
  ASSERT_EQ(again.Size(), items.Size());
  // Only the first and last items are compared, by identity, to show the second Update kept the
  // existing items instead of regenerating them.
  EXPECT_TRUE(again[1]->IsEqual(items[1]));
  EXPECT_TRUE(again[again.Size()]->IsEqual(items[items.Size()]));
}

// A generated view copied onto another sheet keeps its generated items readable.
TEST_F(GenViewUpdateTest, PastedGeneratedViewKeepsReadableItems) {
  ASSERT_EQ(view.View()->Update(QELBaseUnknown_var()), 0);
  const int count = Generated()->GetDrawItems().Size();
  ASSERT_GT(count, 0);
  QELISheet_var second = view.Sample().AddSheet();
  QELListValQELBaseUnknown_var selection, targets;
  selection.Append(QELBaseUnknown_var(view.View()));
  QELBaseUnknown_var target(second);
  QELPathElement* path = nullptr;
  // Copy must return something before Paste is meaningful; the paste target is a path element
  // built from the new sheet.
  ASSERT_GT(QELCCP_Actor::Copy(view.Container(), selection).Size(), 0);
  ASSERT_EQ(QELCreatePathElem(target, path), S_OK);
  // QELAdopt hands the path element to the handle, so it is not released separately.
  targets.Append(QELBaseUnknown_var(path, QELAdopt));
  ASSERT_GT(QELCCP_Actor::Paste(view.Container(), &targets).Size(), 0);
  QELListVal<QELISpecObject_var> views = second->GetViewList();
  QELIView_var pasted;
  // The last view on the new sheet that has a generated feature is taken as the pasted copy.
  for (int i = 1; i <= views.Size(); ++i)
    if (QELIView_var candidate(views[i]); candidate && DrwGeneratedView(candidate)) pasted = candidate;
  ASSERT_TRUE(pasted);
  QELIHlrView_var copy(DrwGeneratedView(pasted));
  ASSERT_TRUE(copy);
  const QELListValQELIDrawItem_var items = copy->GetDrawItems();
  // The copy holds as many items as the original, and each item still reports an edge type and a
  // curve.
  EXPECT_EQ(items.Size(), count);
  for (int i = 1; i <= items.Size(); ++i) {
    EXPECT_NE(items[i]->GetEdgeType(), 0) << "item " << i;
    EXPECT_NE(items[i]->GetGeom(), nullptr) << "item " << i;
  }
}

}  // namespace
