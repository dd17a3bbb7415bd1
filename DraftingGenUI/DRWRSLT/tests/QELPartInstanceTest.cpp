/*
 * Tests the part instance, built on a part imported from a STEP file. Its scan makes one record
 * per body of the part, each linked to the part. Its box is the part's 3D encumbrance moved by the
 * position. Its tools-and-bodies walk links a body to a part listed before it, links a body with
 * no part ahead to nothing, and makes no record for the part itself. Thread representations add
 * nothing, and objects handed to it as created are removed when it is destroyed. The fixture owns
 * the document and closes it before releasing it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "QELCell.h"
#include "QELDocument.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwFrRecord.h"
#include "QELGeoFactory.h"
#include "QELIPrtPart.h"
#include "QELMath3x3Matrix.h"
#include "QELMathPlane.h"
#include "QELPartFeatureDocument.h"
#include "QELPartInstance.h"

namespace {

QELBody* BodyOf(const QELBaseUnknown_var& object) {
  return object ? dynamic_cast<QELBody*>(object->GetImpl()) : nullptr;
}

// A part document with the solids of a STEP part.
class PartInstanceTest : public ::testing::Test {
 protected:
  PartInstanceTest() : document(QELPartFeatureDocument::Create()) {
    std::string error;
    // The import result is kept rather than checked here; tests that need the imported part assert
    // S_OK first.
    imported = QELPartFeatureDocument::ImportSTEP(
        document, QEL_TEST_DATA_DIR "/models/face_recognition_sample_part.stp", error);
    part = QELPartFeatureDocument::GetPart(document);
    QELIPrtPart_var(part)->GetBodies(bodies);
  }
  ~PartInstanceTest() override {
    document->Close();
    document->Release();
  }

  QELDocument* document;
  HRESULT imported = E_FAIL;
  QELISpecObject_var part;
  QELListValQELBaseUnknown_var bodies;
};

// Gives the tests the walk of a tools-and-bodies list that Scan makes.
class ListedPartInstance : public QELPartInstance {
 public:
  using QELPartInstance::FillFromToolsAndBodies;
  using QELPartInstance::QELPartInstance;
};

TEST_F(PartInstanceTest, ScanMakesOneRecordPerBodyLinkedToThePart) {
  ASSERT_EQ(imported, S_OK);
  ASSERT_GT(bodies.Size(), 0);
  QELPartInstance instance{QELILinkableObject_var(part), QELIProduct_var(), nullptr};
  EXPECT_TRUE(instance.IsOfType("QELPart"));
  ASSERT_NE(instance.GetTransformation(), nullptr);
  EXPECT_TRUE(instance.GetTransformation()->IsIdentity());
  instance.Scan();
  ASSERT_EQ(instance.GetFrList().Size(), bodies.Size());
  // Record i matches body i; both lists are 1-based.
  for (int i = 1; i <= bodies.Size(); ++i) {
    QELDrwFrRecord* record = instance.GetFrList()[i];
    EXPECT_EQ(record->flag, 1);
    EXPECT_EQ(BodyOf(record->object), BodyOf(bodies[i]));
    EXPECT_EQ(BodyOf(record->sourceObject), BodyOf(bodies[i]));
    // Part records carry no body, unlike model records, and no thread flag.
    EXPECT_FALSE(record->body);
    EXPECT_TRUE(record->linkable && record->linkable->IsEqual(part));
    EXPECT_EQ(record->threadFlag, 0);
  }
  QELDrw3DLinkAnalizer analyser{QELILinkableObject_var(part)};
  // The analyser's encumbrance of the same part is the box the instance must reproduce.
  QELMathBox expected = analyser.Get3DEncumbrancy(1);
  QELMathBox box = instance.GetBox();
  ASSERT_FALSE(box.IsEmpty());
  EXPECT_NEAR(box.GetLow().DistanceTo(expected.GetLow()), 0, 1e-9);
  EXPECT_NEAR(box.GetHigh().DistanceTo(expected.GetHigh()), 0, 1e-9);
}

TEST_F(PartInstanceTest, BodiesAheadOfEveryToolAreLinkedToNothing) {
  ASSERT_GE(bodies.Size(), 1);
  ListedPartInstance instance{QELILinkableObject_var(part), QELIProduct_var(), nullptr};
  QELListValQELBaseUnknown_var list;
  list.Append(bodies[1]);
  list.Append(part);
  list.Append(bodies[1]);
  instance.FillFromToolsAndBodies(list);
  // Three entries give two records: the part itself gives none.
  ASSERT_EQ(instance.GetFrList().Size(), 2);
  EXPECT_FALSE(instance.GetFrList()[1]->linkable);
  EXPECT_TRUE(instance.GetFrList()[2]->linkable &&
              instance.GetFrList()[2]->linkable->IsEqual(part));
}

TEST_F(PartInstanceTest, BoxIsTheEightCornersMovedByThePosition) {
  ASSERT_EQ(imported, S_OK);
  // A quarter turn about z, then a shift along x.
  QELMath3x3Matrix quarter(QELMathVector(0, 1, 0), QELMathVector(-1, 0, 0), QELMathVector(0, 0, 1));
  // The rotation maps (x, y) to (-y, x), then adds 100 to x: a corner at (2, 5, z) ends at (95, 2,
  // z).
  QELMathTransformation position(quarter, QELMathVector(100, 0, 0));
  QELPartInstance instance{QELILinkableObject_var(part), QELIProduct_var(), &position};
  QELDrw3DLinkAnalizer analyser{QELILinkableObject_var(part)};
  QELMathBox model = analyser.Get3DEncumbrancy(1);
  QELMathBox box = instance.GetBox();
  const QELMathPoint& low = model.GetLow();
  const QELMathPoint& high = model.GetHigh();
  // Negating y swaps the ends, so the lowest x comes from the highest y: 100 - high y.
  EXPECT_NEAR(box.GetLow().GetX(), 100 - high.GetY(), 1e-6);
  EXPECT_NEAR(box.GetHigh().GetX(), 100 - low.GetY(), 1e-6);
  EXPECT_NEAR(box.GetLow().GetY(), low.GetX(), 1e-6);
  EXPECT_NEAR(box.GetHigh().GetY(), high.GetX(), 1e-6);
  EXPECT_NEAR(box.GetLow().GetZ(), low.GetZ(), 1e-6);
}

TEST_F(PartInstanceTest, ThreadsOfAPartAddNothingAndFailNothing) {
  ASSERT_EQ(imported, S_OK);
  ListedPartInstance instance{QELILinkableObject_var(part), QELIProduct_var(), nullptr};
  QELListValQELBaseUnknown_var list;
  list.Append(bodies[1]);  // a record linked to nothing
  list.Append(part);       // a part answers no request
  list.Append(bodies[1]);
  instance.FillFromToolsAndBodies(list);
  // A null target and a default plane are passed; the record count must stay at the two records
  // made above.
  instance.AddThreadRepresentations(nullptr, QELMathPlane());
  EXPECT_EQ(instance.GetFrList().Size(), 2);
}

TEST_F(PartInstanceTest, ABodyMadeForTheGenerationIsRemovedWithTheInstance) {
  QELGeoFactory* factory = QELPartFeatureDocument::GetGeometryFactory(document);
  QELBaseUnknown_var made(factory->CreateBox(QELMathPoint(0, 0, 0), 1, 1, 1));
  {
    QELPartInstance instance{QELILinkableObject_var(part), QELIProduct_var(), nullptr};
    // The box is made in the part's geometry factory and handed over; leaving the block destroys
    // the instance, which takes the box out of its container.
    instance.AddCreatedObject(made);
  }
  EXPECT_EQ(BodyOf(made)->GetContainer(), nullptr);
}

}  // namespace
