// The mapping table of a generative view: what the user did to generated edges (a
// property set, an edge deleted) comes back on the edges a rebuild makes from the same
// faces of the part; the table listens to the current edges only while connected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "QELCallbackManager.h"
#include "QELCatalog.h"
#include "QELCell.h"
#include "QELDeleteUser.h"
#include "QELDocument.h"
#include "QELDrwInstanciate.h"
#include "QELEarlyGenItemTestSupport.h"
#include "QELGenDrwTestView.h"
#include "QELGenItemMappingElt.h"
#include "QELGenItemMappingTable.h"
#include "QELIDrwSubscriber.h"
#include "QELIHlrView.h"
#include "QELIModelEvents.h"
#include "QELIProduct.h"
#include "QELIProperty.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELNotification.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"

namespace {

using Faces = std::vector<QELFace*>;

// The test view, its generative feature holding a mapping table, the
// view showing a product of a part read from STEP.
class GenItemMappingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("DRW4_OVER");
    hlr = view.GeneratedFeature();
    ASSERT_TRUE(hlr);
    tableFeature = QELDrwInstanciate::Instanciate(QELUnicodeString("GenItemMappingTable"), nullptr,
                                                  QELUnicodeString(), view.Container());
    ASSERT_EQ(Set(hlr, "GMETable", tableFeature), S_OK);
    table = QELGenItemMappingTable::Of(tableFeature);
    ASSERT_NE(table, nullptr);
    subscriber = QELIDrwSubscriber_var(tableFeature);
    ASSERT_TRUE(subscriber);
    LoadPart();
  }
  void TearDown() override {
    ::unsetenv("DRW4_OVER");
    subscriber = QELIDrwSubscriber_var();
    product = QELIProduct_var();
    body = QELBody_var();
    for (QELDocument* document : {assembly, part})
      if (document) document->Release();
  }

  void LoadPart() {
    part = QELGenDrwTestPart();
    ASSERT_TRUE(part);
    assembly = QELProductDocument::Create();
    product = QELIProduct_var(QELProductDocument::AddProduct(
        assembly, "Bracket", QELILinkableObject_var(QELPartFeatureDocument::GetPart(part))));
    ASSERT_TRUE(product);
    QELGeoFactory* factory = QELPartFeatureDocument::GetGeometryFactory(part);
    for (ULONG tag = 1; factory && tag < 100000 && !body; ++tag)
      body = QELBody_var(dynamic_cast<QELBody*>(factory->FindObjectFromTag(tag)));
    ASSERT_TRUE(body);
    std::vector<QELCell*> edges;
    body->GetAllCells(edges, 1);
    for (QELCell* cell : edges) {
      Faces sides;
      static_cast<QELEdge*>(cell)->GetFaces(sides);
      if (sides.size() == 2 && sides[0] != sides[1]) pairs.push_back(sides);
    }
    ASSERT_GE(pairs.size(), 3u);
    for (size_t i = 1; i < pairs.size() && other.empty(); ++i)
      if (Disjoint(pairs[0], pairs[i])) other = pairs[i];
    ASSERT_FALSE(other.empty());
  }
  static bool Disjoint(const Faces& a, const Faces& b) {
    for (QELFace* face : a)
      if (face == b[0] || face == b[1]) return false;
    return true;
  }

  static HRESULT Set(const QELISpecObject_var& feature, const char* name,
                     const QELISpecObject_var& value) {
    QELISpecAttrAccess_var access(feature);
    QELISpecAttrKey_var key(access ? access->GetAttrKey(name) : nullptr, QELAdopt);
    return key ? access->SetSpecObject(key, value, 0) : E_FAIL;
  }
  static int ListSize(const QELISpecObject_var& feature, const char* name) {
    QELISpecAttrAccess_var access(feature);
    QELISpecAttrKey_var key(access->GetAttrKey(name), QELAdopt);
    return key ? access->GetListSize(key) : -1;
  }
  int Elements() const { return ListSize(tableFeature, "ListOfGME"); }
  QELListValQELIDrawItem_var Items() const { return QELIHlrView_var(hlr)->GetDrawItems(); }

  // A generated edge of the view made from the faces, as the hidden-line removal
  // makes them; of the part's product unless told otherwise.
  QELIDrawEdge_var Item(const Faces& faces, bool ofProduct = true) {
    QELIDrawEdge_var item = NewGenItem(view, false);
    QELListPtr<QELFace> provenance;
    for (QELFace* face : faces) provenance.Append(face);
    item->SetProvFaces(provenance);
    if (ofProduct) {
      item->SetBody(body);
      item->SetProduct(product);
    }
    EXPECT_EQ(Set(hlr, "GeneratedGeometry", QELISpecObject_var(item)), S_OK);
    return item;
  }
  // The user gives the edge a colour: the property is set and the change announced.
  static void Colour(const QELIDrawEdge_var& item, const char* colour) {
    QELIProperty_var properties(item);
    properties->define_property(QELUnicodeString("Color"), QELUnicodeString(colour));
    QELModifyAttribut change(item, properties, IID_QELIProperty, 1, nullptr);
    QELIModelEvents_var(item)->Dispatch(&change);
  }
  static std::string ColourOf(const QELIDrawItem_var& item) {
    QELUnicodeString value;
    if (FAILED(QELIProperty_var(item)->get_property_value(QELUnicodeString("Color"), value)))
      return "";
    return value.ConvertToChar();
  }
  // The user deletes the edge through the generative view.
  void Delete(const QELIDrawEdge_var& item) {
    EXPECT_EQ(hlr->Remove(QELISpecObject_var(item)), S_OK);
  }
  // A rebuild as the generative view makes it: disconnected, then emptied.
  void Empty() {
    subscriber->RemoveConnection();
    QELIHlrView_var(hlr)->ClearGeneratedGeometry();
  }
  // The rest of the rebuild: the view builds its search table of the new edges, which
  // the table finds them by, and remaps.
  int Remap() {
    QELIHlrView_var(hlr)->InitSearch(1);
    return table->UpdateMapping();
  }
  static int CallbacksOn(const QELIDrawEdge_var& item) {
    QELModifyShowAttribut probe(item);
    return QELCallbackManager::DispatchCallbacks(QELIModelEvents_var(item)->GetDispatcher(),
                                                 &probe);
  }

  QELGenDrwTestView view;
  QELISpecObject_var hlr, tableFeature;
  QELGenItemMappingTable* table = nullptr;
  QELIDrwSubscriber_var subscriber;
  QELDocument* part = nullptr;
  QELDocument* assembly = nullptr;
  QELIProduct_var product;
  QELBody_var body;
  std::vector<Faces> pairs;  // the two faces of each edge of the part
  Faces other;               // an edge sharing no face with pairs[0]
};

TEST_F(GenItemMappingTest, WithoutTheSwitchNothingIsRecordedNorConnected) {
  QELIDrawEdge_var item = Item(pairs[0]);
  QELIProperty_var(item)->define_property(QELUnicodeString("Color"), QELUnicodeString("red"));
  EXPECT_EQ(subscriber->DoConnection(), 0);
  EXPECT_EQ(subscriber->IsConnected(), 0);
  EXPECT_EQ(CallbacksOn(item), 0);
  EXPECT_EQ(table->RecordItem(QELIDrawItem_var(item), 0), 0);
  QELModifyAttribut change(item, nullptr, IID_QELIProperty, 1, nullptr);
  subscriber->OnEventCalled("QELNotification", nullptr, &change, nullptr, 0);
  EXPECT_EQ(Elements(), 0);
  Delete(item);  // no deletion by the user is told without the switch
  EXPECT_EQ(Elements(), 0);
  EXPECT_EQ(Items().Size(), 0);
  EXPECT_EQ(Remap(), 0);
  EXPECT_EQ(subscriber->RemoveConnection(), 0);
  EXPECT_EQ(subscriber->IsConnected(), 0);
}

TEST_F(GenItemMappingTest, ColourComesBackOnTheEdgeRemadeFromTheSameFaces) {
  GenItemEnvSwitch over("DRW4_OVER");
  QELIDrawEdge_var coloured = Item(pairs[0]);
  Item(other);
  ASSERT_EQ(subscriber->DoConnection(), 0);
  Colour(coloured, "red");
  ASSERT_EQ(Elements(), 1);
  Colour(coloured, "blue");  // the same element takes the new value
  ASSERT_EQ(Elements(), 1);

  Empty();
  QELIDrawEdge_var remade = Item({pairs[0][1], pairs[0][0]});
  QELIDrawEdge_var untouched = Item(other);
  EXPECT_EQ(Remap(), 1);
  EXPECT_EQ(ColourOf(remade), "blue");
  EXPECT_EQ(ColourOf(untouched), "");
  EXPECT_EQ(subscriber->IsConnected(), 1);
  // Connected to the new edges: a change of the remade one updates its element.
  Colour(remade, "green");
  EXPECT_EQ(Elements(), 1);
  Empty();
  QELIDrawEdge_var again = Item(pairs[0]);
  Remap();
  EXPECT_EQ(ColourOf(again), "green");
}

TEST_F(GenItemMappingTest, TwoEdgesFromTheSameFacesBothTakeTheColour) {
  GenItemEnvSwitch over("DRW4_OVER");
  QELIDrawEdge_var coloured = Item(pairs[0]);
  subscriber->DoConnection();
  Colour(coloured, "red");
  Empty();
  QELIDrawEdge_var first = Item(pairs[0]), second = Item(pairs[0]);
  EXPECT_EQ(Remap(), 1);
  EXPECT_EQ(ColourOf(first), "red");
  EXPECT_EQ(ColourOf(second), "red");
}

TEST_F(GenItemMappingTest, DeletedEdgeIsDeletedAgainAfterTheRebuild) {
  GenItemEnvSwitch over("DRW4_OVER");
  QELIDrawEdge_var deleted = Item(pairs[0]);
  Item(other);
  subscriber->DoConnection();
  Delete(deleted);
  ASSERT_EQ(Elements(), 1);
  ASSERT_EQ(Items().Size(), 1);

  Empty();
  Item(pairs[0]);
  QELIDrawEdge_var kept = Item(other);
  EXPECT_EQ(Remap(), 1);
  QELListValQELIDrawItem_var items = Items();
  ASSERT_EQ(items.Size(), 1);
  EXPECT_TRUE(items[1]->IsEqual(kept));
  EXPECT_EQ(Elements(), 1);  // kept for the next rebuild
}

// An element is dropped when its faces give no edge any more, and when it has no
// connector to find its faces again (an edge without product or body links its faces
// as Elder faces, which are not refreshed).
TEST_F(GenItemMappingTest, ElementThatFindsNoEdgeIsRemoved) {
  GenItemEnvSwitch over("DRW4_OVER");
  struct Case {
    const char* name;
    bool ofProduct;
    bool remadeFromSameFaces;
  } cases[] = {{"faces gone from the view", true, false}, {"links not refreshed", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Empty();
    QELIDrawEdge_var coloured = Item(pairs[0], c.ofProduct);
    subscriber->DoConnection();
    Colour(coloured, "red");
    ASSERT_EQ(Elements(), 1);
    Empty();
    QELIDrawEdge_var remade = Item(c.remadeFromSameFaces ? pairs[0] : other, c.ofProduct);
    EXPECT_EQ(Remap(), 0);
    EXPECT_EQ(Elements(), 0);
    EXPECT_EQ(ColourOf(remade), "");
  }
}

TEST_F(GenItemMappingTest, ConnectedOnlyBetweenConnectionAndRemoval) {
  GenItemEnvSwitch over("DRW4_OVER");
  QELIDrawEdge_var item = Item(pairs[0]);
  EXPECT_EQ(subscriber->IsConnected(), 0);
  subscriber->DoConnection();
  EXPECT_EQ(subscriber->IsConnected(), 1);
  EXPECT_EQ(CallbacksOn(item), 1);
  subscriber->DoConnection();  // connecting again replaces the callbacks
  EXPECT_EQ(CallbacksOn(item), 1);
  subscriber->RemoveConnection();
  EXPECT_EQ(subscriber->IsConnected(), 0);
  EXPECT_EQ(CallbacksOn(item), 0);
}

TEST_F(GenItemMappingTest, RemovalAfterAUserDeletionRemovesEveryCallback) {
  GenItemEnvSwitch over("DRW4_OVER");
  QELIDrawEdge_var first = Item(pairs[0]), second = Item(pairs[1]), third = Item(pairs[2]);
  subscriber->DoConnection();
  Delete(first);  // the view now has two edges where the table subscribed to three
  EXPECT_EQ(subscriber->RemoveConnection(), 0);
  EXPECT_EQ(CallbacksOn(second), 0);
  EXPECT_EQ(CallbacksOn(third), 0);
  int before = Elements();
  Colour(third, "red");
  EXPECT_EQ(Elements(), before);
}

TEST_F(GenItemMappingTest, RemovalAfterTheEdgesWereEmptiedRemovesEveryCallback) {
  GenItemEnvSwitch over("DRW4_OVER");
  QELIDrawEdge_var first = Item(pairs[0]), second = Item(pairs[1]);
  subscriber->DoConnection();
  QELIHlrView_var(hlr)->ClearGeneratedGeometry();
  QELIDrawEdge_var fresh = Item(pairs[0]);
  EXPECT_EQ(subscriber->RemoveConnection(), 0);
  EXPECT_EQ(subscriber->IsConnected(), 0);
  for (const QELIDrawEdge_var& item : {first, second, fresh}) EXPECT_EQ(CallbacksOn(item), 0);
  Colour(fresh, "red");
  EXPECT_EQ(Elements(), 0);
}

TEST_F(GenItemMappingTest, DeletionByTheUserIsADeletionForDeletionListeners) {
  QELDeleteUser deletion(nullptr);
  EXPECT_NE(dynamic_cast<QELDelete*>(static_cast<QELNotification*>(&deletion)), nullptr);
  EXPECT_TRUE(deletion.IsAKindOf("QELDelete"));
}

// Saving and reading: what the user gave a generated edge is kept in the drawing, with
// the faces it came from; the elements of a drawing written before the graphic
// properties were saved still read, without them.
class GenItemMappingSaveReadTest : public GenItemMappingTest {
 protected:
  // The part and the assembly are saved first, so that the drawing's links to their
  // faces and product find them again.
  void SaveModels() {
    folder =
        std::filesystem::temp_directory_path() / ("genitem-mapping-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    part->Save(QELUnicodeString((folder / "bracket.QELPart").c_str()));
    assembly->Save(QELUnicodeString((folder / "assembly.QELProduct").c_str()));
  }
  void TearDown() override {
    for (QELDocument* document : {assembly, part})
      if (document && !document->GetStoragePath().ToUTF8().empty()) document->Close();
    GenItemMappingTest::TearDown();
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
  // The elements of the table of the read drawing's generative feature, in order.
  static std::vector<QELISpecObject_var> ReadElements(const QELISpecObject_var& generated) {
    std::vector<QELISpecObject_var> elements;
    QELISpecAttrAccess_var access(generated);
    QELISpecAttrKey_var tableKey(access ? access->GetAttrKey("GMETable") : nullptr, QELAdopt);
    if (!tableKey || !access->HasValue(tableKey, 0)) return elements;
    QELISpecObject_var table(access->GetSpecObject(tableKey, 0), QELAdopt);
    QELISpecAttrAccess_var tableAccess(table);
    QELISpecAttrKey_var key(tableAccess->GetAttrKey("ListOfGME"), QELAdopt);
    for (int i = 1; i <= tableAccess->GetListSize(key); ++i)
      elements.emplace_back(tableAccess->GetSpecObject(key, i), QELAdopt);
    return elements;
  }
  static std::string ValueOf(const QELISpecObject_var& element, const char* name) {
    QELUnicodeString value;
    if (FAILED(QELIProperty_var(element)->get_property_value(QELUnicodeString(name), value)))
      return "";
    return value.ConvertToChar();
  }

  std::filesystem::path folder;
};

TEST_F(GenItemMappingSaveReadTest, ColourOfAGeneratedEdgeSurvivesSaveAndRead) {
  GenItemEnvSwitch over("DRW4_OVER");
  QELIDrawEdge_var coloured = Item(pairs[0]);
  ASSERT_EQ(subscriber->DoConnection(), 0);
  Colour(coloured, "red");
  QELIProperty_var(coloured)->define_property(QELUnicodeString("Show"), QELUnicodeString("0"));
  Colour(coloured, "blue");  // a second change replaces the first value
  ASSERT_EQ(Elements(), 1);
  SaveModels();

  QELGenDrwReadView read = view.SaveAndRead();
  ASSERT_TRUE(read.GeneratedFeature());
  const std::vector<QELISpecObject_var> elements = ReadElements(read.GeneratedFeature());
  ASSERT_EQ(elements.size(), 1u);
  QELListValQELUnicodeString names;
  ASSERT_EQ(QELIProperty_var(elements[0])->get_all_properties(names), S_OK);
  ASSERT_EQ(names.Size(), 2);
  EXPECT_EQ(std::string(names[1].ConvertToChar()), "Color");
  EXPECT_EQ(ValueOf(elements[0], "Color"), "blue");
  EXPECT_EQ(ValueOf(elements[0], "Show"), "0");
  QELGenItemMappingElt* element = QELGenItemMappingElt::Of(elements[0]);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->GetRecordVersion(), 2);
  EXPECT_EQ(element->IsDeletedByUser(), E_FAIL);
  // Its faces are found again through the saved links: a rebuild can apply it.
  EXPECT_EQ(element->GetFaces().Size(), 2);
}

// Written by the previous version: one element whose edge the user coloured (the colour
// was not saved then) and one whose edge the user deleted.
TEST_F(GenItemMappingSaveReadTest, DrawingOfThePreviousVersionReadsWithoutProperties) {
  const std::string path =
      QEL_SOURCE_DIR "/DraftingGenUI/DRWRSLT/tests/data/GenItemMappingV1.QELDrawing";
  QELDocument* document = QELDocument::Read(QELUnicodeString(path.c_str()));
  ASSERT_TRUE(document);
  {
    QELGenDrwReadView read(document, "");
    ASSERT_TRUE(read.GeneratedFeature());
    const std::vector<QELISpecObject_var> elements = ReadElements(read.GeneratedFeature());
    ASSERT_EQ(elements.size(), 2u);
    const HRESULT deleted[] = {E_FAIL, S_OK};
    for (int i = 0; i < 2; ++i) {
      QELGenItemMappingElt* element = QELGenItemMappingElt::Of(elements[i]);
      ASSERT_NE(element, nullptr) << i;
      EXPECT_EQ(element->GetRecordVersion(), 1) << i;
      EXPECT_EQ(element->IsDeletedByUser(), deleted[i]) << i;
      QELListValQELUnicodeString names;
      EXPECT_EQ(QELIProperty_var(elements[i])->get_all_properties(names), S_OK);
      EXPECT_EQ(names.Size(), 0) << i;
      EXPECT_EQ(ValueOf(elements[i], "Color"), "") << i;
    }
    // Given a colour now, an element of the previous version takes the new layout.
    EXPECT_EQ(QELIProperty_var(elements[0])
                  ->define_property(QELUnicodeString("Color"), QELUnicodeString("red")),
              S_OK);
    EXPECT_EQ(QELGenItemMappingElt::Of(elements[0])->GetRecordVersion(), 2);
    EXPECT_EQ(ValueOf(elements[0], "Color"), "red");
  }
}

}  // namespace
