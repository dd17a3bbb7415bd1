// The search of a generative view's items by the 3D cells they were made from: the
// table is built once per generation (again only when forced), a face gives its items
// of every product or of one, a B-Rep element gives each item once, an item gives the
// items of its faces, and callers holding only the feature get them as a platform list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LifeCycleObject.h"
#include "QELCell.h"
#include "QELDocument.h"
#include "QELEarlyGenItemTestSupport.h"
#include "QELIDftGenGeomAccess.h"
#include "QELIDrawItem.h"
#include "QELIDrwHLREltFactory.h"
#include "QELIHlrView.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIUnknownList.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"
#include "QELTopologyHandles.h"

namespace {

using Items = std::vector<QELIDrawItem_var>;

// The test view, two products of one part read from STEP, and the part's cells.
class HlrViewSearch : public ::testing::Test {
 protected:
  // Both products share one part shape, which gives the product filters two owners for the same
  // faces.
  void SetUp() override {
    hlr = QELIHlrView_var(view.GeneratedFeature());
    ASSERT_TRUE(hlr);
    part = QELGenDrwTestPart();
    ASSERT_TRUE(part);
    assembly = QELProductDocument::Create();
    QELILinkableObject_var shape(QELPartFeatureDocument::GetPart(part));
    first = QELIProduct_var(QELProductDocument::AddProduct(assembly, "Left", shape));
    second = QELIProduct_var(QELProductDocument::AddProduct(assembly, "Right", shape));
    ASSERT_TRUE(first && second);
    QELGeoFactory* geometry = QELPartFeatureDocument::GetGeometryFactory(part);
    // Tags from 1 to 99999 are scanned for the first body; the loop ends on a find, a null factory
    // or the tag limit.
    for (ULONG tag = 1; geometry && tag < 100000 && !body; ++tag)
      body = QELBody_var(dynamic_cast<QELBody*>(geometry->FindObjectFromTag(tag)));
    ASSERT_TRUE(body);
    std::vector<QELCell*> cells;
    // Dimension 2 yields faces, 1 yields edges and 0 yields vertices, which is what the static
    // casts rely on.
    body->GetAllCells(cells, 2);
    for (QELCell* cell : cells) faces.push_back(static_cast<QELFace*>(cell));
    ASSERT_GE(faces.size(), 3u);
    cells.clear();
    body->GetAllCells(cells, 1);
    for (QELCell* cell : cells) {
      std::vector<QELFace*> sides;
      static_cast<QELEdge*>(cell)->GetFaces(sides);
      // Only the first edge whose two side faces differ is kept, so edgeFaces always holds two
      // distinct faces.
      if (!edge && sides.size() == 2 && sides[0] != sides[1]) {
        edge = static_cast<QELEdge*>(cell);
        sides.swap(edgeFaces);
      }
    }
    ASSERT_TRUE(edge);
    cells.clear();
    body->GetAllCells(cells, 0);
    ASSERT_FALSE(cells.empty());
    vertex = cells[0];
  }
  void TearDown() override {
    first = second = QELIProduct_var();
    body = QELBody_var();
    // Documents are released after the product and body handles are cleared.
    for (QELDocument* document : {assembly, part})
      if (document) document->Release();
  }

  // A generated edge made by the element factory from those faces, of that product.
  QELIDrawItem_var Item(const std::vector<QELFace*>& from, const QELIProduct_var& product = {}) {
    // The tests rely on the edge made by the factory already being among the feature's items:
    // InitSearch finds it without AddDrawItem.
    QELIDrawItem_var item =
        QELIDrwHLREltFactory_var(view.GeneratedFeature())->CreateEmptyDrawEdge(view.View());
    QELListPtr<QELFace> provenance;
    for (QELFace* face : from) provenance.Append(face);
    item->SetProvFaces(provenance);
    // Without a product, the item matches only searches that do not filter by product.
    if (product) item->SetProduct(product);
    return item;
  }
  static Items Of(const QELListValQELIDrawItem_var& list) {
    Items items;
    for (int i = 1; i <= list.Size(); ++i) items.push_back(list[i]);
    return items;
  }
  // The comparison is order-sensitive, so the tests also pin the order in which items are
  // returned.
  static bool Same(const Items& found, const Items& expected) {
    if (found.size() != expected.size()) return false;
    for (size_t i = 0; i < found.size(); ++i)
      if (!found[i]->IsEqual(expected[i])) return false;
    return true;
  }
  Items FromFace(QELFace* face, const QELIProduct_var& product = {}) {
    return Of(hlr->SearchListDrawItemFromFace(QELFace_var(face), product));
  }

  QELGenDrwTestView view;
  QELIHlrView_var hlr;
  QELDocument* part = nullptr;
  QELDocument* assembly = nullptr;
  QELIProduct_var first, second;
  QELBody_var body;
  std::vector<QELFace*> faces;
  QELEdge* edge = nullptr;
  std::vector<QELFace*> edgeFaces;  // the two faces of edge
  QELCell* vertex = nullptr;
};

}  // namespace

// When InitSearch runs with no items, no table is built, and each search returns empty and logs
// its message, captured by GenItemErrTrace for the test's scope.
TEST_F(HlrViewSearch, WithoutItemsThereIsNoTableAndEverySearchSaysSo) {
  GenItemErrTrace errors;
  hlr->InitSearch(0);
  EXPECT_TRUE(FromFace(faces[0]).empty());
  EXPECT_EQ(hlr->SearchListDrawItemFromFace(QELEdge_var(edge), QELIProduct_var()).Size(), 0);
  EXPECT_EQ(hlr->SearchListDrawItemFromFBRep(QELBaseUnknown_var(edge), {}, {}).Size(), 0);
  const std::string text = errors.Text();
  EXPECT_NE(text.find("QELHlrView::SearchListDrawItemFromFace -----> HashTable non initialisee, on "
                      "ne fait rien"),
            std::string::npos);
  EXPECT_NE(text.find("QELHlrView::SearchListDrawItemFromFBRep -----> HashTable non initialisee, "
                      "on ne fait rien"),
            std::string::npos);
}

// Items come back in creation order; b is found on faces[0] even though that face is second in its
// provenance.
TEST_F(HlrViewSearch, AFaceGivesItsItemsOfEveryProductOrOfOneInOrder) {
  QELIDrawItem_var a = Item({faces[0]}, first), b = Item({faces[1], faces[0]}, second),
                   c = Item({faces[0]}, first);
  hlr->InitSearch(0);
  EXPECT_TRUE(Same(FromFace(faces[0]), {a, b, c}));
  EXPECT_TRUE(Same(FromFace(faces[0], first), {a, c}));
  EXPECT_TRUE(Same(FromFace(faces[0], second), {b}));
  EXPECT_TRUE(Same(FromFace(faces[1]), {b}));
  EXPECT_TRUE(FromFace(faces[2]).empty());
  {
    GenItemErrTrace errors;
    // A null face returns empty and logs its own message.
    EXPECT_TRUE(FromFace(nullptr).empty());
    EXPECT_NE(errors.Text().find("SearchListDrawItemFromFace -----> face NULL, on ne fait rien"),
              std::string::npos);
  }
  // An item made after the table joins it; a removed one leaves it.
  QELIDrawItem_var d = Item({faces[2]});
  // AddDrawItem puts d into the existing table without a new InitSearch, and Remove through the
  // feature takes b out of it.
  hlr->AddDrawItem(d);
  EXPECT_TRUE(Same(FromFace(faces[2]), {d}));
  ASSERT_EQ(QELISpecObject_var(view.GeneratedFeature())->Remove(QELISpecObject_var(b)), S_OK);
  EXPECT_TRUE(Same(FromFace(faces[0]), {a, c}));
  EXPECT_TRUE(FromFace(faces[1]).empty());
}

// Trace level 4 on "GEN_DRW_RSLT" logs the table size each time the table is built, so counting
// that line counts the builds.
TEST_F(HlrViewSearch, TheTableIsBuiltOnceUnlessForced) {
  QELIDrawItem_var item = Item({faces[0]});
  GenDrwTraceCapture built("GEN_DRW_RSLT", 4);
  const char filled[] = "QELHlrView::InitSearch -----> Nbre elements de la table : 1";
  hlr->InitSearch(0);
  // The forced rebuild no longer finds faces[0], so the reset followed by SetProvFaces replaces
  // the provenance rather than adding to it.
  item->ResetProvenance();
  QELListPtr<QELFace> moved;
  moved.Append(faces[1]);
  item->SetProvFaces(moved);
  // A second unforced InitSearch keeps the old table, so the moved provenance is not seen until
  // InitSearch(1).
  hlr->InitSearch(0);
  EXPECT_EQ(built.Count(filled), 1);
  EXPECT_TRUE(Same(FromFace(faces[0]), {item}));  // the table of the first call
  hlr->InitSearch(1);
  EXPECT_EQ(built.Count(filled), 2);
  EXPECT_TRUE(FromFace(faces[0]).empty());
  EXPECT_TRUE(Same(FromFace(faces[1]), {item}));
}

// The element's faces are those on both sides of an edge; an item between them once.
TEST_F(HlrViewSearch, ABRepElementGivesEachItemOnce) {
  // With at least three faces there is always a face off the edge; its item must not appear in the
  // edge's results.
  QELFace* elsewhere = nullptr;
  for (QELFace* face : faces)
    if (face != edgeFaces[0] && face != edgeFaces[1]) elsewhere = face;
  QELIDrawItem_var between = Item({edgeFaces[0], edgeFaces[1]}), onFirst = Item({edgeFaces[0]}),
                   onSecond = Item({edgeFaces[1]}), twice = Item({edgeFaces[0], edgeFaces[0]});
  Item({elsewhere});
  hlr->InitSearch(0);
  // The items of edgeFaces[0] come first, in creation order, then those of edgeFaces[1]; between
  // is not repeated, and twice appears once despite its repeated face.
  EXPECT_TRUE(Same(Of(hlr->SearchListDrawItemFromFBRep(QELBaseUnknown_var(edge), {}, {})),
                   {between, onFirst, twice, onSecond}));
  EXPECT_TRUE(Same(Of(hlr->SearchListDrawItemFromFBRep(QELBaseUnknown_var(edgeFaces[1]), {}, {})),
                   {between, onSecond}));
  // A vertex gives no items.
  EXPECT_EQ(hlr->SearchListDrawItemFromFBRep(QELBaseUnknown_var(vertex), {}, {}).Size(), 0);
}

TEST_F(HlrViewSearch, AnItemGivesTheItemsOfItsFacesOfItsProduct) {
  QELIDrawItem_var item = Item({faces[0], faces[1]}, first), same = Item({faces[1]}, first);
  Item({faces[0]}, second);
  QELIDrawItem_var bare = Item({}, first);
  hlr->InitSearch(0);
  // Setting the out pointer to 1 beforehand shows that failures overwrite it with nullptr.
  QELListValQELIDrawItem_var* lists = reinterpret_cast<QELListValQELIDrawItem_var*>(1);
  EXPECT_EQ(hlr->SearchListDrawItemFromDrawItem(&lists, 0, QELIDrawItem_var(), nullptr),
            E_INVALIDARG);
  EXPECT_EQ(lists, nullptr);
  lists = reinterpret_cast<QELListValQELIDrawItem_var*>(1);
  // An item with no provenance faces gives E_FAIL, unlike a null item or a null out pointer, which
  // give E_INVALIDARG.
  EXPECT_EQ(hlr->SearchListDrawItemFromDrawItem(&lists, 0, bare, nullptr), E_FAIL);
  EXPECT_EQ(lists, nullptr);
  EXPECT_EQ(hlr->SearchListDrawItemFromDrawItem(nullptr, 0, item, nullptr), E_INVALIDARG);

  // Without a face, one list is allocated per provenance face of the item, in order. lists[0]
  // excludes the faces[0] item of the second product because only the item's product is searched.
  // The array is freed with delete[].
  ASSERT_EQ(hlr->SearchListDrawItemFromDrawItem(&lists, 0, item, nullptr), S_OK);
  EXPECT_TRUE(Same(Of(lists[0]), {item}));
  EXPECT_TRUE(Same(Of(lists[1]), {item, same}));
  delete[] lists;
  // With a face given, a single list is allocated, so it is freed with a plain delete.
  ASSERT_EQ(hlr->SearchListDrawItemFromDrawItem(&lists, 0, item, faces[1]), S_OK);
  EXPECT_TRUE(Same(Of(*lists), {item, same}));
  delete lists;
}

TEST_F(HlrViewSearch, TheFeatureAloneGivesTheItemsOfACellAsAPlatformList) {
  QELIDftGenGeomAccess_var access(view.GeneratedFeature());
  ASSERT_TRUE(access);
  auto* untouched = reinterpret_cast<QELIUnknownList*>(1);
  QELIUnknownList* list = untouched;
  // Vertices and null cells are rejected; a face with no items returns 1 and leaves the out list
  // untouched.
  EXPECT_EQ(access->GetGeneratedItems(IID_QELIDrawItem, vertex, nullptr, &list), E_INVALIDARG);
  EXPECT_EQ(access->GetGeneratedItems(IID_QELIDrawItem, nullptr, nullptr, &list), E_INVALIDARG);
  EXPECT_EQ(access->GetGeneratedItems(IID_QELIDrawItem, faces[0], nullptr, &list), 1);
  EXPECT_EQ(list, untouched);

  QELIDrawItem_var a = Item({faces[0]}, first), b = Item({faces[0]}, second);
  // The search table is built by the call itself.
  EXPECT_EQ(access->GetGeneratedItems(IID_QELIDrawItem, edge, nullptr, &list), 1);
  EXPECT_EQ(list, untouched);
  // Filtering by the second product leaves only b. The list is zero-based, and the caller releases
  // both the held item and the list.
  ASSERT_EQ(access->GetGeneratedItems(IID_QELIDrawItem, faces[0], second, &list), S_OK);
  unsigned int count = 0;
  list->Count(&count);
  ASSERT_EQ(count, 1u);
  QELBaseUnknown* held = nullptr;
  ASSERT_EQ(list->Item(0, &held), S_OK);
  EXPECT_TRUE(b->IsEqual(held));
  held->Release();
  list->Release();
  // Without a product, both products' items on faces[0] are returned.
  ASSERT_EQ(access->GetGeneratedItems(IID_QELIDrawItem, faces[0], nullptr, &list), S_OK);
  list->Count(&count);
  EXPECT_EQ(count, 2u);
  list->Release();
}

// The feature's removal forgets its table and caches before the feature goes.
TEST_F(HlrViewSearch, RemovingTheFeatureLetsGoOfItsTable) {
  Item({faces[0]}, first);
  hlr->InitSearch(0);
  ASSERT_EQ(FromFace(faces[0]).size(), 1u);
  // After remove, the feature has no father and the view's "HlrViewattr" no longer holds a value.
  LifeCycleObject_var(view.GeneratedFeature())->remove(0);
  QELISpecObject_var father(view.GeneratedFeature()->GetFather(), QELAdopt);
  EXPECT_FALSE(father);
  QELISpecAttrAccess_var access(view.View());
  QELISpecAttrKey_var key(access->GetAttrKey("HlrViewattr"), QELAdopt);
  EXPECT_FALSE(access->HasValue(key, 0));
}
