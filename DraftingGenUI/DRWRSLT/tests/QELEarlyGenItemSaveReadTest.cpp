// Generated items of a saved drawing, read again: the curve, faces, body and product
// are found again from the stored positions, through the drawing's geometry factory,
// the part the view is linked to and the view's product entries.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "QELCell.h"
#include "QELDocument.h"
#include "QELEarlyGenItemTestSupport.h"
#include "QELIProduct.h"
#include "QELMathBox2D.h"
#include "QELPCurve.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"

namespace {

// A drawing view linked to a part read from STEP, the part saved so that the drawing's
// link finds it again, and an assembly whose product shows the part.
class GenItemSaveReadTest : public ::testing::Test {
 protected:
  // Each process gets its own folder under the temporary directory, so runs side by side do not
  // share files. The part and the assembly are both saved there before any test body runs.
  void SetUp() override {
    folder =
        std::filesystem::temp_directory_path() / ("genitem-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    part = QELGenDrwTestPart();
    ASSERT_TRUE(part);
    assembly = QELProductDocument::Create();
    // The product is given the part feature as its linkable object, which is what the last test
    // relies on to reach the part's faces from a product view.
    product = QELIProduct_var(QELProductDocument::AddProduct(assembly, "Bracket", PartFeature()));
    ASSERT_TRUE(product);
    part->Save(QELUnicodeString((folder + "/bracket.QELPart").c_str()));
    assembly->Save(QELUnicodeString((folder + "/assembly.QELProduct").c_str()));
  }
  void TearDown() override {
    // The product handle is dropped before either document is closed. A document is closed only
    // when it has a storage path, then released in every case; the assembly comes first.
    product = QELIProduct_var();
    for (QELDocument* document : {assembly, part}) {
      if (!document) continue;
      if (!document->GetStoragePath().ToUTF8().empty()) document->Close();
      document->Release();
    }
    std::filesystem::remove_all(folder);
  }
  QELILinkableObject_var PartFeature() const {
    return QELILinkableObject_var(QELPartFeatureDocument::GetPart(part));
  }
  // The first body of the part's geometry, in tag order.
  QELBody* PartBody() const {
    QELGeoFactory* factory = QELPartFeatureDocument::GetGeometryFactory(part);
    // Tags are tried from 1 upward and the first one naming a body wins; with no factory, or no
    // body below tag 100000, the answer is null.
    for (ULONG tag = 1; factory && tag < 100000; ++tag)
      if (auto* body = dynamic_cast<QELBody*>(factory->FindObjectFromTag(tag))) return body;
    return nullptr;
  }

  QELGenDrwTestView view;
  std::string folder;
  QELDocument* part = nullptr;
  QELDocument* assembly = nullptr;
  QELIProduct_var product;
};

// The read list counts from 1, so items[1] is the first item; an empty list gives an empty handle,
// which the callers' ASSERT_TRUE stops on.
QELIDrawEdge_var FirstReadItem(const QELGenDrwReadView& read) {
  QELListValQELBaseUnknown_var items = read.GeneratedGeometry();
  return items.Size() > 0 ? QELIDrawEdge_var(items[1]) : QELIDrawEdge_var();
}

}  // namespace

TEST_F(GenItemSaveReadTest, ReadItemFindsItsCurveThroughTheDrawingFactory) {
  QELGeoFactory* factory = DrawingGeoFactory(view);
  ASSERT_TRUE(factory);
  QELIDrawEdge_var item = NewGenItem(view);
  item->SetGeom(QELPCurve_var(
      factory->CreatePCircle(QELMathPoint2D(1., 1.), 2., 0., 2. * std::numbers::pi, nullptr)));
  item->SetEdgeType("h");
  // Only the test's own factory reference is given back here; the read item has to find its circle
  // again through the drawing's factory.
  factory->Release();

  QELGenDrwReadView read = view.SaveAndRead();
  QELIDrawEdge_var back = FirstReadItem(read);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetEdgeType(), 'h');
  QELPCurve* curve = back->GetGeom();
  ASSERT_TRUE(dynamic_cast<QELPCircle*>(curve));
  EXPECT_NEAR(static_cast<QELPCircle*>(curve)->GetRadius(), 2., 1e-12);
  // Asking twice answers the same pointer: the curve found once is the one kept.
  EXPECT_EQ(back->GetGeom(), curve);
  EXPECT_EQ(back->GetCurveType(), 3);
  // Centre x 1 minus radius 2 gives the low x of -1.
  EXPECT_NEAR(back->GetBox2D().GetLow().GetX(), -1., 1e-9);
}

TEST_F(GenItemSaveReadTest, ReadItemFindsFacesAndBodyInTheLinkedPart) {
  // Linking the view to the part is what lets the read item find its stored faces and body in that
  // part.
  ASSERT_EQ(view.View()->SetDoc(PartFeature()), S_OK);
  QELBody* body = PartBody();
  ASSERT_TRUE(body);
  std::vector<QELCell*> faces;
  body->GetAllCells(faces, 2);
  ASSERT_GE(faces.size(), 3u);
  QELIDrawEdge_var item = NewGenItem(view);
  QELListPtr<QELFace> given;
  for (int i = 0; i < 3; ++i) given.Append(static_cast<QELFace*>(faces[i]));
  item->SetProvFaces(given);
  item->SetBody(QELBody_var(body));

  QELGenDrwReadView read = view.SaveAndRead();
  QELIDrawEdge_var back = FirstReadItem(read);
  ASSERT_TRUE(back);
  QELListPtr<QELFace> found = back->GetProvFaces();
  ASSERT_EQ(found.Size(), 3);
  // Both lists count from 1; each read face must be the very object given, in the same order.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(found[i], given[i]) << i;
  EXPECT_EQ(static_cast<QELBody*>(back->GetBody()), body);
}

TEST_F(GenItemSaveReadTest, ReadItemFindsItsProductThroughTheViewEntry) {
  // With this switch set, the product is kept as an entry feature at position 3 rather than as an
  // external link at position 1.
  GenItemEnvSwitch over("DRW4_OVER");
  QELIDrawEdge_var item = NewGenItem(view);
  item->SetProduct(product);
  ASSERT_TRUE(StoredFeature(item, 3));

  QELGenDrwReadView read = view.SaveAndRead();
  QELIDrawEdge_var back = FirstReadItem(read);
  ASSERT_TRUE(back);
  // After reading, position 1 still holds nothing, so the product answered must come from the
  // view's entry.
  EXPECT_FALSE(StoredExternal(back, 1));
  QELIProduct_var answered = back->GetProduct();
  ASSERT_TRUE(answered);
  EXPECT_TRUE(answered->IsEqual(product));
}

TEST_F(GenItemSaveReadTest, ReadItemOfAProductViewFindsFacesInTheShownPart) {
  // Here the view shows the product, not the part; faces and body must still be found in the part
  // the product shows.
  ASSERT_EQ(view.View()->SetDoc(QELILinkableObject_var(product)), S_OK);
  QELBody* body = PartBody();
  std::vector<QELCell*> faces;
  body->GetAllCells(faces, 2);
  QELIDrawEdge_var item = NewGenItem(view);
  QELListPtr<QELFace> given;
  given.Append(static_cast<QELFace*>(faces[0]));
  item->SetProvFaces(given);
  item->SetBody(QELBody_var(body));
  item->SetProduct(product);

  QELGenDrwReadView read = view.SaveAndRead();
  QELIDrawEdge_var back = FirstReadItem(read);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->GetProduct()->IsEqual(product));
  QELListPtr<QELFace> found = back->GetProvFaces();
  ASSERT_EQ(found.Size(), 1);
  EXPECT_EQ(found[1], given[1]);
  EXPECT_EQ(static_cast<QELBody*>(back->GetBody()), body);
}
