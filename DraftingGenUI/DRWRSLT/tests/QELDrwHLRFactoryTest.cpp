// The element factory of a generative view: attached edges and shapes join the
// feature's "GeneratedGeometry" (edges also registered with the view) and are
// announced; detached ones are nowhere; records land in "TransfoList" and
// "ProductList".
#include <gtest/gtest.h>

#include "QELDocument.h"
#include "QELDrwExternalLink.h"
#include "QELEarlyGenItemTestSupport.h"
#include "QELEarlyTransfo.h"
#include "QELEventSubscriber.h"
#include "QELIDrawItem.h"
#include "QELIDftGenProductList.h"
#include "QELIDrawShape.h"
#include "QELIDrwHLREltFactory.h"
#include "QELIHlrView.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELIModelEvents.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELMathTransformation.h"
#include "QELNotification.h"
#include "QELPCurve.h"
#include "QELProductDocument.h"

namespace {

// Compares objects by their implementation, so two interface pointers onto one object count as the
// same; a null pointer maps to null.
QELBaseUnknown* Impl(QELBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

// Scans the 1-based list from 1 to Size() and is true as soon as an element shares the object's
// implementation; an empty list gives false.
bool Holds(const QELListValQELIDrawItem_var& items, QELBaseUnknown* object) {
  for (int i = 1; i <= items.Size(); ++i)
    if (Impl(items[i]) == Impl(object)) return true;
  return false;
}

// The same scan for lists of plain objects, which is how the view hands out its shapes.
bool Holds(const QELListValQELBaseUnknown_var& items, QELBaseUnknown* object) {
  for (int i = 1; i <= items.Size(); ++i)
    if (Impl(items[i]) == Impl(object)) return true;
  return false;
}

// Counts the modifications the generative feature hears of.
class FeatureListener : public QELEventSubscriber {
 public:
  // Each delivery of a subscribed notification adds one; the arguments are ignored.
  void Heard(QELBaseUnknown*, QELNotification*, void*, QELCallback) { heard++; }
  int heard = 0;
};

class DrwHLRFactoryTest : public ::testing::Test {
 protected:
  // Every test relies on the generated feature answering both the factory and the hidden-line view
  // interfaces, so a null from either stops the test here.
  void SetUp() override {
    ASSERT_TRUE(view.GeneratedFeature());
    factory = QELIDrwHLREltFactory_var(view.GeneratedFeature());
    ASSERT_TRUE(factory);
    geometry = DrawingGeoFactory(view);
    ASSERT_TRUE(geometry);
    hlr = QELIHlrView_var(view.GeneratedFeature());
    ASSERT_TRUE(hlr);
  }
  // Only the geometry factory is a raw pointer; the other members release themselves.
  void TearDown() override {
    if (geometry) geometry->Release();
  }
  // Each call makes a new 2D line from (0, 0) to (2, 1) with no further argument.
  QELPCurve* Line() {
    return geometry->CreatePLine(QELMathPoint2D(0., 0.), QELMathPoint2D(2., 1.), nullptr);
  }
  // Whether a modification told by the object reaches the generative feature.
  int Announced(QELBaseUnknown* object) {
    // The holder adopts the new listener, so the listener is released when this method returns;
    // the count is read before that.
    QELBaseUnknown_var holder(new FeatureListener, QELAdopt);
    auto* listener = static_cast<FeatureListener*>(static_cast<QELBaseUnknown*>(holder));
    listener->AddCallback(view.GeneratedFeature(), "QELModify",
                          static_cast<QELCallbackMethod>(&FeatureListener::Heard));
    // The notification is released right after dispatch; the count covers only deliveries during
    // Dispatch, so an attached edge gives 1 and a detached one 0.
    QELNotification* modified = new QELModify(object);
    QELIModelEvents_var(object)->Dispatch(modified);
    modified->Release();
    return listener->heard;
  }
  // Reads the length of the feature's list attribute with the given name; the adopted key is
  // released on return.
  int ListSize(const char* name) {
    QELISpecAttrAccess_var access(view.GeneratedFeature());
    QELISpecAttrKey_var key(access->GetAttrKey(name), QELAdopt);
    return access->GetListSize(key);
  }

  QELGenDrwTestView view;
  QELIDrwHLREltFactory_var factory;
  QELGeoFactory* geometry = nullptr;
  QELIHlrView_var hlr;
};

}  // namespace

// Both edges get the same curve, curve type 3 and kind 'c'; only the attached one gets the feature
// as father, a place in the view and an announcement.
TEST_F(DrwHLRFactoryTest, AttachedAndDetachedEdgesDifferOnlyInWhereTheyAre) {
  QELPCurve* curve = Line();
  QELIDrawItem_var attached = factory->CreateDrawEdge(curve, 3, "c", view.View());
  QELIDrawItem_var detached = factory->CreateDetachedDrawEdge(curve, 3, "c", view.View());
  ASSERT_TRUE(attached && detached);
  for (const QELIDrawItem_var& edge : {attached, detached}) {
    EXPECT_EQ(edge->GetGeom(), curve);
    EXPECT_EQ(edge->GetEdgeType(), 'c');
  }
  QELISpecObject_var father(QELISpecObject_var(attached)->GetFather(), QELAdopt);
  EXPECT_EQ(Impl(father), Impl(view.GeneratedFeature()));
  EXPECT_TRUE(Holds(hlr->GetDrawItems(), attached));
  EXPECT_EQ(Announced(attached), 1);

  QELISpecObject_var none(QELISpecObject_var(detached)->GetFather(), QELAdopt);
  EXPECT_FALSE(none);
  EXPECT_FALSE(Holds(hlr->GetDrawItems(), detached));
  EXPECT_EQ(Announced(detached), 0);
  // Only the attached edge counts, so GeneratedGeometry holds 1 entry, not 2.
  EXPECT_EQ(ListSize("GeneratedGeometry"), 1);
}

TEST_F(DrwHLRFactoryTest, EdgeWithoutCurveHasAKindOnlyAndTheCurveTypeChangesNothing) {
  QELIDrawItem_var empty = factory->CreateDrawEdge(nullptr, 0, "h", view.View());
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->GetEdgeType(), 'h');
  {
    // While this object lives, it holds the error that GetGeom reports for an edge without a
    // curve.
    GenItemErrTrace quiet;  // an item without curve says so when asked
    EXPECT_EQ(empty->GetGeom(), nullptr);
  }
  QELPCurve* curve = Line();
  QELIDrawItem_var first = factory->CreateDrawEdge(curve, 0, "v", view.View());
  QELIDrawItem_var second = factory->CreateDrawEdge(curve, 77, "v", view.View());
  // The two edges differ only in curve type, 0 against 77; equal stored integers at positions 1 to
  // 12 show that the argument is not kept.
  for (int position = 1; position <= 12; ++position)
    EXPECT_EQ(StoredInteger(first, position), StoredInteger(second, position)) << position;
  EXPECT_EQ(first->GetCurveType(), second->GetCurveType());

  QELIDrawItem_var bare = factory->CreateEmptyDrawEdge(view.View());
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->GetEdgeType(), 'r');
  // Four edges are registered: the curveless one, first, second and bare.
  EXPECT_EQ(hlr->GetDrawItems().Size(), 4);
}

TEST_F(DrwHLRFactoryTest, ShapesAreListedAndAnnouncedButNotRegistered) {
  // One loop of 3 points: (0, 0), (4, 0) and (0, 2); points[2] is the x of the second point, 4.
  QELIDrawShape_var shape = factory->CreateDrawShape(
      1, new int[1]{3}, new double[6]{0., 0., 4., 0., 0., 2.}, 9, "x", view.View());
  ASSERT_TRUE(shape);
  int loops = 0;
  int* counts = nullptr;
  double* points = nullptr;
  ASSERT_EQ(shape->GetContours(loops, counts, points), S_OK);
  ASSERT_EQ(loops, 1);
  EXPECT_EQ(counts[0], 3);
  EXPECT_EQ(points[2], 4.);
  EXPECT_TRUE(Holds(hlr->GetDrawShapes(), shape));
  // The shape sits among the view's shapes, while the edge list stays empty.
  EXPECT_EQ(hlr->GetDrawItems().Size(), 0);
  EXPECT_EQ(Announced(shape), 1);

  QELIDrawShape_var empty = factory->CreateEmptyDrawShape(view.View());
  QELIDrawShape_var detached = factory->CreateDetachedDrawShape(
      1, new int[1]{2}, new double[4]{1., 1., 2., 2.}, 0, "", view.View());
  ASSERT_TRUE(empty && detached);
  EXPECT_TRUE(Holds(hlr->GetDrawShapes(), empty));
  EXPECT_FALSE(Holds(hlr->GetDrawShapes(), detached));
  EXPECT_EQ(Announced(detached), 0);
  ASSERT_EQ(detached->GetContours(loops, counts, points), S_OK);
  EXPECT_EQ(loops, 1);
  EXPECT_EQ(points[3], 2.);
  // Loops without arrays are refused by the shape, which stays empty.
  QELIDrawShape_var refused = factory->CreateDrawShape(2, nullptr, nullptr, 0, "", view.View());
  ASSERT_TRUE(refused);
  refused->GetContours(loops, counts, points);
  EXPECT_EQ(loops, 0);
  // The refused shape is still returned and is not counted as an edge.
  EXPECT_EQ(hlr->GetDrawItems().Size(), 0);
}

// The generative feature asks the factory for its entries and finds them again; the
// factory makes what it is asked, and the feature keeps answering the entry it had.
TEST_F(DrwHLRFactoryTest, RecordsLandInTheirListsAndAreFoundAgain) {
  // A translation by (10, 0, 5).
  QELMathTransformation moved(QELMathVector(10., 0., 5.));
  QELISpecObject_var transfo = hlr->FindOrCreateTransfo(&moved);
  ASSERT_TRUE(transfo);
  auto* record = dynamic_cast<QELEarlyTransfo*>(QELEarlySpecAttr::FromObject(transfo));
  ASSERT_TRUE(record && record->GetTransformation());
  EXPECT_TRUE(*record->GetTransformation() == moved);
  EXPECT_EQ(ListSize("TransfoList"), 1);
  // Asking again with the same transformation gives the same record, while the identity gives a
  // second one, so the list grows to 2.
  EXPECT_EQ(Impl(hlr->FindOrCreateTransfo(&moved)), Impl(transfo));
  QELMathTransformation other;
  EXPECT_NE(Impl(hlr->FindOrCreateTransfo(&other)), Impl(transfo));
  EXPECT_EQ(ListSize("TransfoList"), 2);
  // The factory call creates a record even though an equal one exists, bringing the count to 3.
  QELISpecObject_var direct = factory->CreateTransfoRecord(moved);
  ASSERT_TRUE(direct);
  EXPECT_NE(Impl(direct), Impl(transfo));
  EXPECT_EQ(ListSize("TransfoList"), 3);

  QELDocument* document = QELProductDocument::Create();
  QELIProduct_var product(QELProductDocument::AddProduct(document, "Wheel", {}));
  ASSERT_TRUE(product);  // (the document is released below, after the product)
  QELIDftGenProductList_var entries(view.GeneratedFeature());
  QELISpecObject_var entry = entries->FindOrCreateProductEntry(product);
  ASSERT_TRUE(entry);
  auto* link = dynamic_cast<QELDrwExternalLink*>(QELEarlySpecAttr::FromObject(entry));
  ASSERT_TRUE(link);
  EXPECT_TRUE(link->GetProduct()->IsEqual(product));
  EXPECT_EQ(ListSize("ProductList"), 1);
  // The second lookup finds the first entry and adds nothing.
  EXPECT_EQ(Impl(entries->FindOrCreateProductEntry(product)), Impl(entry));
  EXPECT_EQ(ListSize("ProductList"), 1);
  QELISpecObject_var latest = factory->CreateProductRecord(product);
  EXPECT_NE(Impl(latest), Impl(entry));
  EXPECT_EQ(ListSize("ProductList"), 2);
  // After a direct second record, the lookup still answers the first entry, and the count stays at
  // 2.
  EXPECT_EQ(Impl(entries->FindOrCreateProductEntry(product)), Impl(entry));
  EXPECT_EQ(ListSize("ProductList"), 2);
  EXPECT_EQ(ListSize("GeneratedGeometry"), 0);  // records are no generated geometry
  // The product reference is dropped before its document is released.
  product = QELIProduct_var();
  document->Release();
}
