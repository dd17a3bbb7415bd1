/*
 * Tests the model instance, which turns the shown domains of a model container into records for
 * the drafting generation. The fixture's model holds two boxes whose second domain is hidden, so
 * each scan gives one record. Without PrepareForBoolean the record points at the model's own
 * domain. After it, the scan copies the domains into a copy container, lists the copies as created
 * objects, and removes both the copies and the container when the instance goes. Other tests cover
 * the box under a position, replacing the record list and thread representations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "QELCell.h"
#include "QELDocument.h"
#include "QELDrwFrRecord.h"
#include "QELElderModelDocument.h"
#include "QELGenDrwTestModel.h"
#include "QELGeoFactory.h"
#include "QELGeometry.h"
#include "QELIAModel.h"
#include "QELIGraphicProperties.h"
#include "QELMathPlane.h"
#include "QELModelInstance.h"

namespace {

// Tests compare geometry implementations rather than handles; an empty handle or a non-geometry
// object gives null.
QELGeometry* GeometryOf(const QELBaseUnknown_var& object) {
  return object ? dynamic_cast<QELGeometry*>(object->GetImpl()) : nullptr;
}

// A model of two solids; the second domain (the second solid's) is hidden.
class ModelInstanceTest : public ::testing::Test {
 protected:
  ModelInstanceTest() {
    solids.push_back(model.AddBox(0, 1, &bodies[0]));
    solids.push_back(model.AddBox(3, 1, &bodies[1]));
    for (const QELBaseUnknown_var& solid : solids)
      QELElderModelDocument::GetFrDomains(solid, domains);
    QELIGraphicProperties_var(domains[1])->SetShow(0);
  }
  // The copy container is found by its name in the document; null means none exists yet or it has
  // been removed.
  QELContainer* BooleanContainerOfDocument() const {
    return model.Document()->FindMemberContainer("QELSOLCR");
  }

  QELGenDrwTestModel model;
  QELBody* bodies[2] = {};
  std::vector<QELBaseUnknown_var> solids;
  std::vector<QELBaseUnknown_var> domains;
};

TEST_F(ModelInstanceTest, ScanKeepsTheShownDomainsOfTheModel) {
  // A null position gives an identity transformation.
  QELModelInstance instance(model.Container(), QELIProduct_var(), nullptr);
  EXPECT_TRUE(instance.IsOfType("model"));
  ASSERT_NE(instance.GetTransformation(), nullptr);
  EXPECT_TRUE(instance.GetTransformation()->IsIdentity());
  instance.Scan();
  ASSERT_EQ(domains.size(), 2u);
  // Lists are 1-based; only the shown domain gives a record.
  ASSERT_EQ(instance.GetFrList().Size(), 1);
  QELDrwFrRecord* record = instance.GetFrList()[1];
  EXPECT_EQ(record->flag, 1);
  EXPECT_EQ(GeometryOf(record->object), GeometryOf(domains[0]));
  EXPECT_EQ(GeometryOf(record->sourceObject), GeometryOf(domains[0]));
  EXPECT_EQ(static_cast<QELBody*>(record->body), bodies[0]);
  EXPECT_NE(record->journal, nullptr);
  // Without a copy container the record points at the domain itself, so nothing is created.
  EXPECT_EQ(instance.GetCreatedObjects().Size(), 0);  // nothing copied, nothing to remove
}

TEST_F(ModelInstanceTest, PrepareForBooleanMakesTheCopyContainerOnceAndFindsItAgain) {
  ASSERT_EQ(BooleanContainerOfDocument(), nullptr);
  QELModelInstance first(model.Container(), QELIProduct_var(), nullptr);
  ASSERT_TRUE(first.PrepareForBoolean());
  ASSERT_TRUE(first.GetBooleanContainer());
  EXPECT_TRUE(first.GetBooleanContainer()->GetImpl()->IsAKindOf("QELSOLCR"));
  QELModelInstance second(model.Container(), QELIProduct_var(), nullptr);
  ASSERT_TRUE(second.PrepareForBoolean());
  // The second instance reuses the container made by the first rather than making another.
  EXPECT_TRUE(second.GetBooleanContainer()->IsEqual(first.GetBooleanContainer()));
}

TEST_F(ModelInstanceTest, CopiesAreProjectedAndEveryCopyGoesWithTheInstance) {
  std::vector<QELBaseUnknown_var> copies;
  QELIAModel* elder = QELElderModelDocument::GetModel(model.Container());
  ASSERT_NE(elder, nullptr);
  {
    // The instance lives only in this block, so the checks after it see what its destruction
    // removed.
    QELModelInstance instance(model.Container(), QELIProduct_var(), nullptr);
    ASSERT_TRUE(instance.PrepareForBoolean());
    instance.Scan();
    // The hidden domain gives no record, but its copy is listed for removal.
    ASSERT_EQ(instance.GetFrList().Size(), 1);
    // Both domains are copied, the hidden one too, though only the shown one gives a record.
    ASSERT_EQ(instance.GetCreatedObjects().Size(), 2);
    for (const QELBaseUnknown_var& copy : instance.GetCreatedObjects()) copies.push_back(copy);
    QELDrwFrRecord* record = instance.GetFrList()[1];
    QELGeometry* projected = GeometryOf(record->object);
    ASSERT_NE(projected, nullptr);
    EXPECT_NE(projected, GeometryOf(domains[0]));
    EXPECT_EQ(GeometryOf(record->sourceObject), GeometryOf(domains[0]));
    // The copy lives in the copy container, not in the model's geometry factory.
    EXPECT_NE(projected->GetContainer(), model.Factory());
    // The record keeps the journal of the scan's copies, its own first.
    ASSERT_EQ(record->journal->GetEntries().size(), 2u);
    EXPECT_EQ(record->journal->GetEntries()[0].origin, GeometryOf(domains[0]));
    EXPECT_EQ(record->journal->GetEntries()[0].result, projected);
    // The scan leaves no journal open once it returns.
    EXPECT_EQ(QELVexoJournalList::GetCurrentJournal(), nullptr);
  }
  // Once the instance is gone every copy is out of its container and the copy container is
  // removed; the elder model has seen one collector, run in mode 1.
  for (const QELBaseUnknown_var& copy : copies)
    EXPECT_EQ(GeometryOf(copy)->GetContainer(), nullptr);
  EXPECT_EQ(BooleanContainerOfDocument(), nullptr);
  EXPECT_EQ(elder->GetCollectorCount(), 1);
  EXPECT_EQ(elder->GetLastCollectorMode(), 1);
  // The model's own domains are untouched.
  EXPECT_EQ(GeometryOf(domains[0])->GetContainer(), model.Factory());
}

TEST_F(ModelInstanceTest, ReComputeScanProjectsFreshCopiesOfTheShownRecords) {
  QELModelInstance instance(model.Container(), QELIProduct_var(), nullptr);
  instance.Scan();
  // No copy container has been prepared yet, so the record still points at the original domain.
  instance.ReComputeScan();  // no copy container: nothing changes
  EXPECT_EQ(GeometryOf(instance.GetFrList()[1]->object), GeometryOf(domains[0]));
  ASSERT_TRUE(instance.PrepareForBoolean());
  // Now the shown record gets one fresh copy, set both as its object and its second object, with a
  // one-entry journal; the hidden domain has no record, so it gets no copy.
  instance.ReComputeScan();
  QELDrwFrRecord* record = instance.GetFrList()[1];
  QELGeometry* projected = GeometryOf(record->object);
  EXPECT_NE(projected, GeometryOf(domains[0]));
  EXPECT_EQ(GeometryOf(record->secondObject), projected);
  EXPECT_EQ(GeometryOf(record->sourceObject), GeometryOf(domains[0]));
  ASSERT_EQ(instance.GetCreatedObjects().Size(), 1);
  EXPECT_EQ(GeometryOf(instance.GetCreatedObjects()[1]), projected);
  ASSERT_EQ(record->journal->GetEntries().size(), 1u);
  EXPECT_EQ(record->journal->GetEntries()[0].result, projected);
}

TEST_F(ModelInstanceTest, BoxIsTheShownDomainsMovedByThePosition) {
  QELMathTransformation position(QELMathVector(10, 0, 0));
  // Shifted by 10 along x, so a low x of 10 means the shown domains start at x = 0.
  QELModelInstance instance(model.Container(), QELIProduct_var(), &position);
  QELMathBox box = instance.GetBox();
  ASSERT_FALSE(box.IsEmpty());
  EXPECT_NEAR(box.GetLow().GetX(), 10, 1e-6);
  EXPECT_NEAR(box.GetHigh().GetX(), 14, 1e-6);
  EXPECT_NEAR(box.GetHigh().GetZ(), 3, 1e-6);
}

TEST_F(ModelInstanceTest, SetFrListDeletesOnlyTheRecordsItDoesNotKeep) {
  // A record holds a reference on its representation: the count tells whether it lives.
  auto references = [](QELBaseUnknown* object) {
    // AddRef then Release gives back the count as it stood before the call.
    object->AddRef();
    return object->Release();
  };
  QELBaseUnknown_var keptProbe(new QELBaseUnknown(), QELAdopt);
  QELBaseUnknown_var droppedProbe(new QELBaseUnknown(), QELAdopt);
  auto* kept = new QELDrwFrRecord();
  auto* dropped = new QELDrwFrRecord();
  // Each probe is held once by its var and once by its record, a count of 2 while the record
  // lives.
  kept->symbolicRep = keptProbe;
  dropped->symbolicRep = droppedProbe;
  {
    QELModelInstance instance(model.Container(), QELIProduct_var(), nullptr);
    QELListPtrQELDrwFrRecord first;
    first.Append(kept);
    first.Append(dropped);
    instance.SetFrList(first);
    QELListPtrQELDrwFrRecord second;
    second.Append(kept);
    // Replacing the list deletes the records missing from the new one: the dropped probe falls to
    // 1 while the kept one stays at 2.
    instance.SetFrList(second);
    ASSERT_EQ(instance.GetFrList().Size(), 1);
    EXPECT_EQ(instance.GetFrList()[1], kept);
    EXPECT_EQ(references(droppedProbe), 1u);
    EXPECT_EQ(references(keptProbe), 2u);
  }
  // The instance deletes the records it still holds when it is destroyed, so the kept probe falls
  // back to 1.
  EXPECT_EQ(references(keptProbe), 1u);  // the instance deletes its records
}

TEST_F(ModelInstanceTest, ThreadsAddNothingWhereNoRequestGivesThem) {
  QELModelInstance instance(model.Container(), QELIProduct_var(), nullptr);
  // Linked to the model container, whose request gives no representations; linked to
  // nothing at all.
  auto* toModel = new QELDrwFrRecord();
  toModel->linkable = QELILinkableObject_var(model.Container());
  ASSERT_TRUE(toModel->linkable);
  QELListPtrQELDrwFrRecord records;
  records.Append(toModel);
  records.Append(new QELDrwFrRecord());
  instance.SetFrList(records);
  // Neither record gets representations, so the list keeps its two records.
  instance.AddThreadRepresentations(nullptr, QELMathPlane());
  EXPECT_EQ(instance.GetFrList().Size(), 2);
}

}  // namespace
