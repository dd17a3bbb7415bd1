// What every generation instance offers view generation: the faces that the detail
// tools made on its cut bodies, copies of another instance's records, and the product
// and linked object it stands for. Shown on part instances of the part read from STEP.
#include <gtest/gtest.h>

#include <memory>

#include "QELCell.h"
#include "QELDetailPartTools.h"
#include "QELDocument.h"
#include "QELDrwBelongsTo.h"
#include "QELDrwFrRecord.h"
#include "QELDrwFunctionalFace.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELGenDrwTestView.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELIGenerSpec.h"
#include "QELISketch.h"
#include "QELMathTransformation.h"
#include "QELPartFeatureDocument.h"
#include "QELPartInstance.h"
#include "QELProductDocument.h"
#include "QELVexoJournalList.h"

namespace {

// A part instance of the part read from STEP, scanned, and a detail view of the sample
// drawing whose profile, a circle about the part's centre, cuts it.
class DocumentInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    part = QELGenDrwTestPart();
    ASSERT_TRUE(part);
    factory = QELPartFeatureDocument::GetGeometryFactory(part);
    void* out = nullptr;
    ASSERT_EQ(part->GetResultContainer(IID_QELIContainer, &out), S_OK);
    container = QELIContainer_var(static_cast<QELIContainer*>(out), QELAdopt);
    instance = std::make_unique<QELPartInstance>(
        QELILinkableObject_var(QELPartFeatureDocument::GetPart(part)), QELIProduct_var(), nullptr);
    instance->Scan();
    ASSERT_GT(instance->GetFrList().Size(), 0);
    box = instance->GetBox();
    ASSERT_FALSE(box.IsEmpty());
  }
  void TearDown() override {
    instance.reset();
    container = QELIContainer_var();
    if (part) part->Release();
  }

  // Detail tools whose circle, about the part's centre, reaches into the part.
  std::unique_ptr<QELDetailPartTools> DetailTools() {
    const QELMathPoint& low = box.GetLow();
    const QELMathPoint& high = box.GetHigh();
    const double o[3] = {(low.GetX() + high.GetX()) / 2, (low.GetY() + high.GetY()) / 2,
                         (low.GetZ() + high.GetZ()) / 2},
                 u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
    QELISketch_var sketch(QELDrwInstanciate::Instanciate(QELUnicodeString("Sketch"), nullptr,
                                                         QELUnicodeString(), drawing.Container()));
    EXPECT_EQ(sketch->SetAbsolutAxis(o, u, v), S_OK);
    QELISpecObject_var circle;
    EXPECT_EQ(sketch->CreateCircle(0, 0, (high.GetX() - low.GetX()) / 4, circle), S_OK);
    QELIView_var view = drawing.AddView(1, 100., 100.);
    QELIGenerSpec_var spec(view);
    EXPECT_EQ(spec->AddDetail(sketch, drawing.AddView(1, 250., 100.), 0), S_OK);
    auto tools = std::make_unique<QELDetailPartTools>(
        view, QELIDetail_var(spec->GetDetailOperator()), container, nullptr);
    tools->SetBox(box);
    EXPECT_EQ(tools->Build(), S_OK);
    return tools;
  }
  // Cuts the record's body by the tool, as the part preprocessor does: the cut body is
  // projected and the record's journal tells what the cut made of what.
  void Cut(QELDrwFrRecord& record, const QELBody_var& tool) {
    QELBody* body = dynamic_cast<QELBody*>(record.object->GetImpl());
    ASSERT_TRUE(body);
    QELDynCreateBoolean common(factory, QELBoolIntersection, body, tool, record.journal.get());
    ASSERT_EQ(common.Run(), S_OK);
    ASSERT_TRUE(common.GetResult());
    record.object = QELBaseUnknown_var(common.GetResult());
  }

  QELDrwSampleDrawing drawing;
  QELDocument* part = nullptr;
  QELGeoFactory* factory = nullptr;
  QELIContainer_var container;
  std::unique_ptr<QELPartInstance> instance;
  QELMathBox box;
};

TEST_F(DocumentInstanceTest, WithoutToolsThereAreNoFunctionalFaces) {
  EXPECT_EQ(instance->GetFunctionnalFaces().Size(), 0);
  EXPECT_EQ(instance->ListFunctionnalFaces().Size(), 0);
}

// The faces the detail cut made on the projected body come back as faces of the
// record: its part, its body and its provenance body, the detail's kind and operator.
TEST_F(DocumentInstanceTest, DetailFacesAreMappedOntoTheFirstCutBodyThatOwnsThem) {
  std::unique_ptr<QELDetailPartTools> tools = DetailTools();
  ASSERT_TRUE(tools->GetToolBody());
  QELDrwFrRecord& first = *instance->GetFrList()[1];
  Cut(first, tools->GetToolBody());
  // A second record of the same cut body: a face goes to one record only.
  auto* twin = new QELDrwFrRecord();
  twin->object = first.object;
  twin->journal.reset(first.journal->Duplicate());
  QELListPtrQELDrwFrRecord records = instance->GetFrList();
  records.Append(twin);
  instance->SetFrList(records);
  instance->AddDetailTools(tools.release());

  const QELBody_var cut(static_cast<QELBaseUnknown*>(first.object));
  const QELListPtrQELDrwFunctionalFace faces = instance->GetFunctionnalFaces();
  ASSERT_GT(faces.Size(), 0);
  for (const QELDrwFunctionalFace* face : faces) {
    EXPECT_EQ(BelongsTo(cut, face->face), 1);
    EXPECT_EQ(face->flag, 2);
    EXPECT_TRUE(face->sketchLine);
    EXPECT_TRUE(face->linkable == first.linkable);
    EXPECT_TRUE(face->object == first.secondObject);
  }
  // Computing again starts afresh.
  EXPECT_EQ(instance->GetFunctionnalFaces().Size(), faces.Size());
  EXPECT_EQ(instance->ListFunctionnalFaces().Size(), faces.Size());
}

// The copy's records are its own: its own position and journal, no source object of a
// cut; the excluded domain is shared.
TEST_F(DocumentInstanceTest, CopyFromTakesOwnCopiesOfRecordsAndTheContainer) {
  QELDrwFrRecord& original = *instance->GetFrList()[1];
  const QELMathTransformation shift(QELMathVector(5, 0, 0));
  original.SetPosition(&shift);
  original.symbolicRep = QELBaseUnknown_var(original.object);
  original.toolFace = QELBaseUnknown_var(original.object);
  instance->SetContainer(container);
  QELListPtrQELDrwFrRecord records = instance->GetFrList();
  records.Append(new QELDrwFrRecord());  // one without position nor journal
  instance->SetFrList(records);

  QELPartInstance copy{QELILinkableObject_var(), QELIProduct_var(), nullptr};
  EXPECT_EQ(copy.CopyFrom(*instance), 0);
  ASSERT_EQ(copy.GetFrList().Size(), instance->GetFrList().Size());
  const QELDrwFrRecord& record = *copy.GetFrList()[1];
  EXPECT_NE(&record, &original);
  EXPECT_TRUE(record.object == original.object);
  EXPECT_TRUE(record.secondObject == original.secondObject);
  EXPECT_TRUE(record.linkable == original.linkable);
  ASSERT_TRUE(record.GetPosition());
  EXPECT_NE(record.GetPosition(), original.GetPosition());
  EXPECT_TRUE(*record.GetPosition() == shift);
  ASSERT_TRUE(record.journal);
  EXPECT_NE(record.journal.get(), original.journal.get());
  EXPECT_FALSE(record.toolFace);
  EXPECT_TRUE(record.symbolicRep == original.symbolicRep);
  const QELDrwFrRecord& bare = *copy.GetFrList()[copy.GetFrList().Size()];
  EXPECT_FALSE(bare.GetPosition());
  EXPECT_FALSE(bare.journal);
  EXPECT_TRUE(copy.GetBooleanContainer() == container);
  // The other occurrence's box lies at its own position: the copy, linked to nothing
  // here, has none of its own.
  ASSERT_FALSE(instance->GetBox().IsEmpty());
  EXPECT_TRUE(copy.GetBox().IsEmpty());
}

TEST_F(DocumentInstanceTest, ProductIsSetOnceAndLinkedObjectIsHandedOut) {
  QELDocument* assembly = QELProductDocument::Create();
  const QELIProduct_var first(
      QELProductDocument::AddProduct(assembly, "First", QELILinkableObject_var()));
  const QELIProduct_var second(
      QELProductDocument::AddProduct(assembly, "Second", QELILinkableObject_var()));
  ASSERT_TRUE(first && second);
  instance->SetProduct(first);
  instance->SetProduct(second);
  EXPECT_TRUE(instance->GetProduct() == first);

  QELILinkableObject* linkable = nullptr;
  ASSERT_EQ(instance->GetLinkableObject(linkable), S_OK);
  EXPECT_TRUE(QELILinkableObject_var(linkable, QELAdopt) == instance->GetLinkable());
  QELPartInstance unlinked{QELILinkableObject_var(), QELIProduct_var(), nullptr};
  EXPECT_EQ(unlinked.GetLinkableObject(linkable), E_FAIL);
  assembly->Release();
}

}  // namespace
