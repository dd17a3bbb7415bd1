// Generated shapes: their contours and box, and the pattern they take from the material
// of the part they were cut from through the pattern mapping tables of the drawing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwTestMaterialPart.h"
#include "QELEarlyGenShape.h"
#include "QELEventSubscriber.h"
#include "QELGenDrwTestView.h"
#include "QELICatalogManager.h"
#include "QELICreateInstance.h"
#include "QELIDrawShape.h"
#include "QELIDrawing.h"
#include "QELIDrwEltInView.h"
#include "QELIDrwHatchingPattern.h"
#include "QELIDrwMaterial.h"
#include "QELIDrwTechnoSpec.h"
#include "QELIMaterialFeature.h"
#include "QELIMaterialSupport.h"
#include "QELIPatternMappingTable.h"
#include "QELNotification.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"
#include "QELSpecObject.h"

namespace {

// Hears the modifications of generated shapes announced as such.
class ShapeListener : public QELEventSubscriber {
 public:
  // Counts a notification only when it is a QELModify whose interface id is IID_QELIDrawShape;
  // every other notification heard leaves the count unchanged.
  void Heard(QELBaseUnknown*, QELNotification* notification, void*, QELCallback) {
    auto* modify = dynamic_cast<QELModify*>(notification);
    if (modify && modify->GetInterfaceId() == IID_QELIDrawShape) heard++;
  }
  // Read by the material test after the hatching changes; it starts at zero and rises once per
  // shape modification heard.
  int heard = 0;
};

// The six values of a hatching pattern, gathered so one comparison checks a whole hatching.
struct Hatch {
  double offset, angle, pitch;
  int texture, thickness, color;
};

// A pattern that does not answer QELIDrwHatchingPattern, null included, gives all six values as
// -1, so a missing hatching fails the comparisons instead of being dereferenced.
Hatch HatchOf(const QELBaseUnknown_var& pattern) {
  QELIDrwHatchingPattern_var h(pattern);
  if (!h) return {-1, -1, -1, -1, -1, -1};
  return {h->GetOffset(),  h->GetAngle(),     h->GetPitch(),
          h->GetTexture(), h->GetThickness(), h->GetColor()};
}

// A view of the drawing whose generative feature holds the shapes, and two parts: one
// without material, one whose material proposes a hatching. Each part is also shown
// by a product of an assembly.
class EarlyGenShapeTest : public ::testing::Test {
 protected:
  // The material given to _steel proposes a hatching; its angle is set to 30 so that a copy of it
  // can be told apart from the default hatching of 45.
  void SetUp() override {
    _bare = QELPartFeatureDocument::Create();
    _steel = QELPartFeatureDocument::Create();
    _assembly = QELProductDocument::Create();
    _materialHatching = QELDrwTestGiveMaterial(_steel, "Steel").hatching;
    ASSERT_TRUE(_materialHatching);
    QELIDrwHatchingPattern_var(_materialHatching)->SetAngle(30.);
  }
  void TearDown() override {
    // The hold on the material's hatching is dropped first, so no reference into _steel is left
    // when the documents are released below.
    _materialHatching = QELISpecObject_var();
    // Only a document that has a storage path, which here means one the test saved, gets its file
    // removed and is closed; every document is released.
    for (QELDocument* document : {_assembly, _steel, _bare}) {
      if (!document->GetStoragePath().ToUTF8().empty()) {
        std::filesystem::remove(document->GetStoragePath().ToUTF8());
        document->Close();
      }
      document->Release();
    }
    // The folder exists only if Scratch was called.
    if (!_folder.empty()) std::filesystem::remove_all(_folder);
  }
  // A folder of this test's own, removed with the fixture.
  std::string Scratch() {
    // The process id in the name keeps runs in separate processes from sharing one folder.
    _folder = std::filesystem::temp_directory_path() / ("shape-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_folder);
    return _folder;
  }
  // The part of a part feature document, as the linkable object taken by SetSupport and SetDoc and
  // used in IsEqual checks.
  static QELILinkableObject_var Part(QELDocument* document) {
    return QELILinkableObject_var(QELPartFeatureDocument::GetPart(document));
  }
  // Each call adds one more product named "Instance" to the assembly, showing the part; repeated
  // calls give several instances of one part.
  QELIProduct_var ProductOf(QELDocument* part) {
    return QELIProduct_var(QELProductDocument::AddProduct(_assembly, "Instance", Part(part)));
  }
  // A new shape of the view's generated geometry.
  QELIDrawShape_var NewShape() {
    // The shape is built in the view's container and adopted, then added to the generated
    // geometry, which must answer S_OK before the shape is handed back as a QELIDrawShape.
    QELEarlyFeatContainer container(_view.Container());
    QELBaseUnknown_var shape(static_cast<QELBaseUnknown*>(new QELEarlyGenShape(&container)),
                             QELAdopt);
    EXPECT_EQ(_view.AddToGeneratedGeometry(shape), S_OK);
    return QELIDrawShape_var(shape);
  }
  // The pattern mapping tables are listed as techno features of the drawing; the list is 1-based,
  // null entries are skipped, and each entry gets one Release once it is wrapped in the returned
  // vector.
  std::vector<QELIPatternMappingTable_var> DrawingTables() {
    std::vector<QELIPatternMappingTable_var> tables;
    QELListPtrQELBaseUnknown listed;
    QELIDrwTechnoSpec_var(_view.Sample().Drawing())
        ->GetTechnoFeatures("QELIPatternMappingTable", 0, listed);
    for (int i = 1; i <= listed.Size(); i++) {
      if (!listed[i]) continue;
      tables.emplace_back(static_cast<QELIPatternMappingTable*>(listed[i]));
      listed[i]->Release();
    }
    return tables;
  }
  // Counts the QELIDrwPattern members of the view's container, to see whether asking a shape for
  // its pattern created one.
  int ContainerPatterns() {
    QELListValQELBaseUnknown_var patterns;
    _view.Container()->ListMembersHere("QELIDrwPattern", patterns);
    return patterns.Size();
  }

  QELGenDrwTestView _view;
  QELDocument* _bare = nullptr;
  QELDocument* _steel = nullptr;
  QELDocument* _assembly = nullptr;
  QELISpecObject_var _materialHatching;
  std::string _folder;
};

// A shape on _bare with no product gets one table for that part with material stamp 1 and the
// default hatching: offset 0, angle 45, pitch 2, texture 1, thickness 1, color 0; the shape's
// pattern is the table's own object.
TEST_F(EarlyGenShapeTest, PartWithoutMaterialGetsADefaultHatchingSharedByItsShapes) {
  _view.View()->SetDoc(Part(_bare));
  QELIDrawShape_var first = NewShape();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->SetSupport(Part(_bare), QELIProduct_var()), S_OK);
  std::vector<QELIPatternMappingTable_var> tables = DrawingTables();
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_TRUE(tables[0]->GetPart()->IsEqual(Part(_bare)));
  EXPECT_EQ(tables[0]->GetMaterStamp(), 1);
  Hatch h = HatchOf(first->GetPattern());
  EXPECT_EQ(std::vector<double>({h.offset, h.angle, h.pitch}), std::vector<double>({0., 45., 2.}));
  EXPECT_EQ(std::vector<int>({h.texture, h.thickness, h.color}), std::vector<int>({1, 1, 0}));
  EXPECT_TRUE(first->GetPattern()->IsEqual(tables[0]->GetPattern()));

  // A second shape on the same part reuses that table: the count stays at 1 and the pattern is the
  // same object.
  QELIDrawShape_var second = NewShape();
  second->SetSupport(Part(_bare), QELIProduct_var());
  EXPECT_EQ(DrawingTables().size(), 1u);
  EXPECT_TRUE(second->GetPattern()->IsEqual(first->GetPattern()));

  // A different part needs a table of its own, so there are two tables and the patterns differ.
  QELIDrawShape_var other = NewShape();
  other->SetSupport(Part(_steel), QELIProduct_var());  // the view shows another part
  EXPECT_EQ(DrawingTables().size(), 2u);
  EXPECT_FALSE(other->GetPattern()->IsEqual(first->GetPattern()));
}

TEST_F(EarlyGenShapeTest, ChangedMaterialPatternRenewsTheTableAndTellsEveryShape) {
  QELILinkableObject_var part = Part(_steel);
  QELIProduct_var product = ProductOf(_steel);
  _view.View()->SetDoc(QELILinkableObject_var(product));
  QELIDrawShape_var first = NewShape(), second = NewShape();
  first->SetSupport(part, product);
  std::vector<QELIPatternMappingTable_var> tables = DrawingTables();
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(HatchOf(first->GetPattern()).angle, 30.);  // a copy of the material's hatching
  EXPECT_FALSE(first->GetPattern()->IsEqual(_materialHatching));
  // The table keeps the stamp that the material's hatching had when it was copied.
  EXPECT_EQ(tables[0]->GetMaterStamp(), _materialHatching->GetStamp());
  EXPECT_TRUE(tables[0]->GetProduct()->IsEqual(product));
  second->SetSupport(part, product);
  EXPECT_EQ(DrawingTables().size(), 1u);

  // The holder adopts the listener and keeps it alive; the raw pointer is used to read its count.
  // Only the first two shapes are subscribed, so the third shape does not add to the count.
  QELBaseUnknown_var holder(new ShapeListener, QELAdopt);
  auto* listener = static_cast<ShapeListener*>(static_cast<QELBaseUnknown*>(holder));
  for (const QELIDrawShape_var& shape : {first, second})
    listener->AddCallback(shape, "QELModify",
                          static_cast<QELCallbackMethod>(&ShapeListener::Heard));
  // Changing the material's hatching angle and then supporting a third shape is expected to remove
  // the old table and make a new one with angle 60. Each of the two subscribed shapes is told
  // once, which makes 2.
  QELIDrwHatchingPattern_var(_materialHatching)->SetAngle(60.);
  QELIDrawShape_var third = NewShape();
  third->SetSupport(part, product);
  // tables[0] is the old table and tables[1] the current one; the old table is still held here
  // after its removal, so IsRemoved can be asked of it.
  tables.push_back(DrawingTables().at(0));
  EXPECT_EQ(DrawingTables().size(), 1u);
  EXPECT_TRUE(QELSpecObject::FromObject(tables[0])->IsRemoved());
  EXPECT_FALSE(tables[1]->IsEqual(tables[0]));
  EXPECT_EQ(HatchOf(third->GetPattern()).angle, 60.);
  EXPECT_EQ(tables[1]->CheckMaterialPattern(), 1);
  EXPECT_EQ(listener->heard, 2);
  // A shape still tied to the removed table looks again and finds the new one.
  EXPECT_EQ(HatchOf(first->GetPattern()).angle, 60.);
}

TEST_F(EarlyGenShapeTest, PartsOfAProductTakeTheNextHatchingAngle) {
  QELIProduct_var product = ProductOf(_bare);
  _view.View()->SetDoc(QELILinkableObject_var(product));
  QELIDrawShape_var first = NewShape();
  first->SetSupport(Part(_bare), product);
  EXPECT_EQ(HatchOf(first->GetPattern()).angle, 45.);  // no hatching of positive angle yet
  // Hatchings of angle 55 and 0 are made in the drawing's factory. With 45 and 55 present among
  // the positive angles, the next instance is expected to get 65.
  for (double angle : {55., 0.}) {
    void* made = nullptr;
    _view.Sample().Factory()->CreateHatchingPattern(IID_QELIDrwHatchingPattern, &made);
    // Adopting the reference given by CreateHatchingPattern releases it at the end of each pass.
    QELIDrwHatchingPattern_var hatching(static_cast<QELIDrwHatchingPattern*>(made), QELAdopt);
    hatching->SetAngle(angle);
  }
  QELIDrawShape_var next = NewShape();
  next->SetSupport(Part(_bare), ProductOf(_bare));  // another instance of the part
  EXPECT_EQ(HatchOf(next->GetPattern()).angle, 65.);
}

// A shape with no support has no table. GetPattern answers null but leaves one default pattern in
// the container, and a second call adds no other; SetPattern with null then answers S_OK.
TEST_F(EarlyGenShapeTest, ShapeWithoutTableLeavesADefaultHatchingAndAnswersNone) {
  ASSERT_EQ(ContainerPatterns(), 0);
  QELIDrawShape_var shape = NewShape();
  EXPECT_FALSE(shape->GetPattern());
  EXPECT_EQ(ContainerPatterns(), 1);
  EXPECT_FALSE(shape->GetPattern());
  EXPECT_EQ(ContainerPatterns(), 1);                         // one is enough
  EXPECT_EQ(shape->SetPattern(QELIDrwPattern_var()), S_OK);  // no table: nothing to do
}

TEST_F(EarlyGenShapeTest, ContoursAreStoredAndReadBackAfterSaveAndRead) {
  QELIDrawShape_var shape = NewShape();
  EXPECT_TRUE(shape->GetBox2D().IsEmpty());
  // Two contours of 3 and 4 points make 7 points of x and y, which is 14 doubles.
  double coordinates[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  ASSERT_EQ(shape->SetContours(2, new int[2]{3, 4},
                               new double[14]{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
            0);

  // The shape stores the contour count and the sizes as integers 1 to 3, giving {2, 3, 4}, and the
  // 14 coordinates as doubles 1 to 14, in the order given.
  QELEarlySpecAttr* light = QELEarlySpecAttr::FromObject(shape);
  std::vector<int> integers(3);
  std::vector<double> doubles(14);
  for (int i = 0; i < 3; i++) light->GetInteger(integers[i], i + 1);
  for (int i = 0; i < 14; i++) light->GetDouble(doubles[i], i + 1);
  EXPECT_EQ(integers, std::vector<int>({2, 3, 4}));
  EXPECT_EQ(doubles, std::vector<double>(coordinates, coordinates + 14));
  // These are filled by GetContours on the shape read back.
  int count = 0;
  int* sizes = nullptr;
  double* points = nullptr;
  // The x values are the odd numbers 1 to 13 and the y values the even numbers 2 to 14, so the box
  // runs from (1, 2) to (13, 14).
  QELMathBox2D box = shape->GetBox2D();
  EXPECT_EQ(std::vector<double>({box.GetLow().GetX(), box.GetLow().GetY(), box.GetHigh().GetX(),
                                 box.GetHigh().GetY()}),
            std::vector<double>({1., 2., 13., 14.}));

  // The shape is given a part and a product, and both documents are saved before the drawing is
  // saved and read; the read shape's part and product links are then checked against them.
  QELIProduct_var product = ProductOf(_bare);
  _view.View()->SetDoc(QELILinkableObject_var(product));
  shape->SetSupport(Part(_bare), product);
  std::string folder = Scratch();
  ASSERT_NO_THROW(_bare->Save(QELUnicodeString((folder + "/bare.QELPart").c_str())));
  ASSERT_NO_THROW(_assembly->Save(QELUnicodeString((folder + "/assembly.QELProduct").c_str())));

  QELGenDrwReadView read = _view.SaveAndRead();
  // The read shape is found by its type name.
  QELIDrawShape_var back(QELBaseUnknown_var(read.FindLight("QELEarlyGenShape")));
  ASSERT_TRUE(back);
  back->GetContours(count, sizes, points);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(std::vector<int>(sizes, sizes + 2), std::vector<int>({3, 4}));
  EXPECT_EQ(std::vector<double>(points, points + 14),
            std::vector<double>(coordinates, coordinates + 14));
  EXPECT_TRUE(back->GetPart() && back->GetPart()->IsEqual(Part(_bare)));
  EXPECT_TRUE(back->GetProduct() && back->GetProduct()->IsEqual(product));
  EXPECT_TRUE(back->GetPattern());
}

// Refused contours answer -1 and leave the box empty: a negative count, a negative contour size,
// or null sizes with a count of 2.
TEST_F(EarlyGenShapeTest, BadContoursAreRefusedAndShapesAreMadeByTypeInTheirView) {
  QELIDrawShape_var shape = NewShape();
  EXPECT_EQ(shape->SetContours(-1, nullptr, nullptr), -1);
  EXPECT_EQ(shape->SetContours(1, new int[1]{-2}, new double[2]{0, 0}), -1);
  EXPECT_EQ(shape->SetContours(2, nullptr, new double[2]), -1);
  EXPECT_TRUE(shape->GetBox2D().IsEmpty());
  // A shape made in the view's container names the fixture's view as its parent.
  QELIView_var view = QELIDrwEltInView_var(shape)->GetParentView();
  EXPECT_TRUE(view && view->IsEqual(_view.View()));

  QELBaseUnknown* made = nullptr;
  ASSERT_EQ(QELCreateInstanceOfType("QELEarlyGenShape", &made), S_OK);
  // A shape made only by type name is adopted here; it has no parent view and an empty box.
  QELIDrawShape_var loose(QELBaseUnknown_var(made, QELAdopt));
  ASSERT_TRUE(loose);
  EXPECT_FALSE(QELIDrwEltInView_var(loose)->GetParentView());
  EXPECT_TRUE(loose->GetBox2D().IsEmpty());
}

}  // namespace
