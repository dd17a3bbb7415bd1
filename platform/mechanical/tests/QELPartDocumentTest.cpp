/*
 * Tests the part document that owns a geometry factory. It covers building bodies and writing them
 * to STEP, reading STEP files back (including bad input and an assembly split into reference parts
 * and placed instances), and finding cells again by persistent tag. Later tests open a part
 * through the generic document layer, turn its bodies and faces into string addresses, and store
 * links to them in saved feature documents. They then check that addresses and links resolve to
 * the same tagged face after the file is opened again. Temporary files go in a per-process folder
 * under the system temp directory. Documents are reference counted, and each test releases what it
 * creates.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <algorithm>

#include "QELCatalog.h"
#include "QELCell.h"
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELMathBox.h"
#include "QELMathPlane.h"
#include "QELPartDocument.h"
#include "QELPartFeatureDocument.h"
#include "QELSpecObject.h"
#include "QELUnicodeString.h"

namespace {
// The folder name carries the process id, so separate test processes don't share files.
// create_directories is a no-op when the folder already exists, so every call returns a path in
// the same folder.
std::filesystem::path TempFile(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / ("qel_part_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir / name;
}
}  // namespace

TEST(QELPartDocument, PartBuiltInCodeRoundTripsThroughStep) {
  auto* part = new QELPartDocument("Block");
  QELGeoFactory* f = part->GetFactory();
  ASSERT_EQ(part->AddBody(f->CreateBox(QELMathPoint(0, 0, 0), 10, 20, 5)), S_OK);
  ASSERT_EQ(part->AddBody(f->CreateCylinderBody(
                QELMathPlane(QELMathPoint(50, 0, 0), QELMathDirection(1, 0, 0),
                             QELMathDirection(0, 1, 0)),
                3, 8)),
            S_OK);
  // A box has six faces and a cylinder three (its side and two caps), so the part holds 6 + 3 = 9
  // faces.
  EXPECT_EQ(part->GetNbFaces(), 6 + 3);
  std::string error;
  auto path = TempFile("block.stp");
  ASSERT_EQ(part->WriteSTEP(path.c_str(), error), S_OK) << error;
  QELPartDocument* read = QELPartDocument::ReadSTEP(path.c_str(), error);
  ASSERT_NE(read, nullptr) << error;
  EXPECT_EQ(read->GetBodies().size(), 2u);
  EXPECT_EQ(read->GetNbFaces(), part->GetNbFaces());
  // The read document takes its name from the file stem "block", not from the name "Block" the
  // part was written with.
  EXPECT_EQ(read->GetName(), "block");
  read->Release();
  part->Release();
}

TEST(QELPartDocument, BadFilesGiveAClearError) {
  std::string error;
  // Three failure paths each return nullptr: a missing path (whose message must mention "not
  // found"), a file with a STEP magic line but a broken header, and a null path.
  EXPECT_EQ(QELPartDocument::ReadSTEP("/nonexistent/x.stp", error), nullptr);
  EXPECT_NE(error.find("not found"), std::string::npos);
  auto path = TempFile("garbage.stp");
  // The first line looks like STEP, so the reader has to fail on the content after it rather than
  // on the magic line.
  std::ofstream(path) << "ISO-10303-21;\nHEADER;\nthis is not step\n";
  EXPECT_EQ(QELPartDocument::ReadSTEP(path.c_str(), error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(QELPartDocument::ReadSTEP(nullptr, error), nullptr);
  auto* other = VexoCreateRootContainer();
  auto* part = new QELPartDocument();
  // A body made by another container is refused with E_INVALIDARG; the part takes only bodies of
  // its own factory, which also leaves it empty for the write below.
  EXPECT_EQ(part->AddBody(other->CreateBox(QELMathPoint(0, 0, 0), 1, 1, 1)), E_INVALIDARG);
  EXPECT_EQ(part->WriteSTEP(path.c_str(), error), E_FAIL);  // no bodies
  part->Release();
  other->Release();
}

TEST(QELPartDocument, RealPartsReadAsParts) {
  // QEL_TEST_DATA_DIR is a build-time macro naming the shared data folder; without that folder the
  // test is skipped rather than failed.
  std::filesystem::path models = std::filesystem::path(QEL_TEST_DATA_DIR) / "models";
  if (!std::filesystem::is_directory(models))
    GTEST_SKIP() << "shared data folder missing: " << models;
  for (const char* name :
       {"face_recognition_sample_part.stp", "as1-oc-214.stp", "splinecage.stp"}) {
    std::string error;
    QELPartDocument* part = QELPartDocument::ReadSTEP((models / name).c_str(), error);
    ASSERT_NE(part, nullptr) << name << ": " << error;
    EXPECT_FALSE(part->GetBodies().empty()) << name;
    EXPECT_GT(part->GetNbFaces(), 0) << name;
    // Tags find the cells again.
    std::vector<QELCell*> faces;
    // Dimension 2 limits GetAllCells to faces of the first body.
    part->GetBodies()[0]->GetAllCells(faces, 2);
    for (QELCell* c : faces)
      EXPECT_EQ(part->GetFactory()->FindObjectFromTag(c->GetPersistentTag()), c);
    part->Release();
  }
}

namespace {
// Two boxes match when both their low corners and their high corners are strictly closer than the
// tolerance.
bool SameBox(const QELMathBox& a, const QELMathBox& b, double tolerance) {
  return a.GetLow().DistanceTo(b.GetLow()) < tolerance && a.GetHigh().DistanceTo(b.GetHigh()) < tolerance;
}
}  // namespace

// An assembly read from STEP keeps its flattened solids and gives its products: each
// placed solid is an instance of a reference part, the instances of one part share
// its bodies, and each part's bodies moved by an instance's position are one of the
// flattened solids.
TEST(QELPartDocument, StepAssemblyGivesPlacedInstancesOfSharedParts) {
  std::filesystem::path file =
      std::filesystem::path(QEL_TEST_DATA_DIR) / "models" / "as1-oc-214.stp";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "missing " << file;
  std::string error;
  QELPartDocument* part = QELPartDocument::ReadSTEP(file.c_str(), error);
  ASSERT_NE(part, nullptr) << error;
  const auto& instances = part->GetInstances();
  const auto& parts = part->GetReferenceParts();
  // The assembly flattens to 18 solids, and there is one instance for each placed solid.
  ASSERT_EQ(part->GetBodies().size(), 18u);
  ASSERT_EQ(instances.size(), 18u);
  // nut, rod, bolt, l-bracket and plate: 8 nuts, 6 bolts, 2 brackets.
  ASSERT_EQ(parts.size(), 5u);
  std::map<std::string, int> perPart;
  // Each instance indexes one of the five reference parts, and every part here has exactly one
  // body; the placement loop below relies on this by taking bodies[0].
  for (const QELStepInstance& instance : instances) {
    ASSERT_GE(instance.part, 0);
    ASSERT_LT(instance.part, 5);
    ASSERT_EQ(parts[instance.part].bodies.size(), 1u);
    // Counting instances by part name: 8 + 6 + 2 + 1 + 1 = 18, matching the instance count.
    ++perPart[parts[instance.part].name];
  }
  EXPECT_EQ(perPart, (std::map<std::string, int>{{"nut", 8}, {"bolt", 6}, {"l-bracket", 2},
                                                  {"rod", 1}, {"plate", 1}}));
  EXPECT_NE(std::find_if(instances.begin(), instances.end(),
                         [](const QELStepInstance& i) {
                           // An instance name is the slash-joined path of occurrences from the top
                           // assembly down to the leaf part.
                           return i.name == "l-bracket-assembly_2/nut-bolt-assembly_3/bolt_1";
                         }),
            instances.end());
  // The reference bodies are the part's, apart from the flattened ones.
  for (const QELStepPart& p : parts)
    for (QELBody* b : p.bodies) {
      // Reference bodies live in the part's factory, but GetBodies lists only the flattened
      // solids.
      EXPECT_EQ(b->GetContainer(), part->GetFactory());
      EXPECT_EQ(std::count(part->GetBodies().begin(), part->GetBodies().end(), b), 0);
    }
  // Positions applied give the flattened solids, each once.
  std::vector<QELMathBox> flattened(18);
  // The flattened solids' boxes are collected first, as the targets the moved reference bodies
  // must match.
  for (size_t i = 0; i < 18; ++i) ASSERT_EQ(part->GetBodies()[i]->GetBoundingBox(flattened[i]), S_OK);
  // met marks flattened solids already claimed, so two instances can't land on the same one; with
  // 18 on each side, a full run pairs them one to one.
  std::vector<bool> met(18, false);
  // Moved images are built in a separate root container, released after the loop.
  auto* scratch = VexoCreateRootContainer();
  for (const QELStepInstance& instance : instances) {
    // The manager moves what is added to it by the instance position; Run applies the move, and
    // ReadImage gives the moved result for an input body.
    QELTransfoManager move(scratch, instance.position);
    QELBody* body = parts[instance.part].bodies[0];
    move.Add(body);
    ASSERT_EQ(move.Run(), S_OK);
    QELMathBox box;
    ASSERT_EQ(static_cast<QELBody*>(move.ReadImage(body))->GetBoundingBox(box), S_OK);
    size_t k = 0;
    while (k < 18 && (met[k] || !SameBox(box, flattened[k], 1e-3))) ++k;
    ASSERT_LT(k, 18u) << instance.name << " placed nowhere";
    met[k] = true;
  }
  scratch->Release();
  part->Release();

  // One part: one instance at the identity sharing nothing with another part.
  part = QELPartDocument::ReadSTEP(
      (std::filesystem::path(QEL_TEST_DATA_DIR) / "models" / "face_recognition_sample_part.stp").c_str(),
      error);
  ASSERT_NE(part, nullptr) << error;
  ASSERT_EQ(part->GetInstances().size(), 1u);
  EXPECT_EQ(part->GetInstances()[0].part, 0);
  // A file with one part gives a single instance of part 0 at the identity position.
  EXPECT_TRUE(part->GetInstances()[0].position.IsIdentity());
  part->Release();
}

namespace {
// A part document's face as the document layer links to it: the part's address of it.
struct LinkedPart {
  QELPartDocument* part = nullptr;
  // Opens through the document layer by type and path and downcasts; part stays null when the open
  // fails or yields another type, and the destructor releases it only when set.
  explicit LinkedPart(const std::filesystem::path& path)
      : part(dynamic_cast<QELPartDocument*>(
            QELDocument::Open(QELPartDocument::DocumentType, QELUnicodeString(path.c_str())))) {}
  ~LinkedPart() {
    if (part) part->Release();
  }
};

// Writes the same box-and-cylinder part as the first test to linked.stp and releases it, so only
// the file remains; EXPECT_EQ is used because gtest's ASSERT macros need a function returning
// void.
std::filesystem::path WriteBlock() {
  auto* part = new QELPartDocument("Linked");
  QELGeoFactory* f = part->GetFactory();
  part->AddBody(f->CreateBox(QELMathPoint(0, 0, 0), 10, 20, 5));
  part->AddBody(f->CreateCylinderBody(
      QELMathPlane(QELMathPoint(50, 0, 0), QELMathDirection(1, 0, 0), QELMathDirection(0, 1, 0)), 3,
      8));
  std::string error;
  auto path = TempFile("linked.stp");
  EXPECT_EQ(part->WriteSTEP(path.c_str(), error), S_OK) << error;
  part->Release();
  return path;
}

// ASSERT failures here return only from this helper, not from the calling test; the 1e-9 tolerance
// asks for identical boxes.
void ExpectSameBox(QELCell* a, QELCell* b) {
  QELMathBox boxA, boxB;
  ASSERT_EQ(a->GetBoundingBox(boxA), S_OK);
  ASSERT_EQ(b->GetBoundingBox(boxB), S_OK);
  EXPECT_NEAR(boxA.GetLow().DistanceTo(boxB.GetLow()), 0, 1e-9);
  EXPECT_NEAR(boxA.GetHigh().DistanceTo(boxB.GetHigh()), 0, 1e-9);
}
}  // namespace

TEST(QELPartDocument, LinksToAStepPartFindThePartAndItsFaceAgain) {
  auto path = WriteBlock();
  std::string faceAddress, bodyAddress;
  ULONG faceTag = 0;
  QELCell* savedFace = nullptr;
  {
    LinkedPart linked(path);
    ASSERT_NE(linked.part, nullptr);
    QELPartDocument* part = linked.part;
    EXPECT_STREQ(part->GetType(), "QELPart");
    // The storage path is made absolute and lexically normalized, whatever form the path was
    // passed in.
    EXPECT_EQ(part->GetStoragePath(), std::filesystem::absolute(path).lexically_normal().string());
    // The opened document is registered in the open-documents table under its path.
    EXPECT_EQ(QELDocument::FindOpen(QELUnicodeString(path.c_str())), part);
    QELGeoFactory* factory = nullptr;
    // QueryInterface hands out the factory with an added reference, which is why it is released
    // right after the comparison.
    ASSERT_EQ(part->QueryInterface(IID_QELGeoFactory, reinterpret_cast<void**>(&factory)), S_OK);
    EXPECT_EQ(factory, part->GetFactory());
    factory->Release();
    std::vector<QELCell*> faces;
    part->GetBodies()[1]->GetAllCells(faces, 2);
    // The second face of the cylinder body; AddRef keeps it alive after LinkedPart releases the
    // document, so its box can still be compared at the end.
    savedFace = faces[1];
    savedFace->AddRef();
    faceTag = savedFace->GetPersistentTag();
    ASSERT_EQ(part->AddressOf(savedFace, faceAddress), S_OK);
    ASSERT_EQ(part->AddressOf(part->GetBodies()[0], bodyAddress), S_OK);
    QELGeoFactory* other = VexoCreateRootContainer();
    std::string none;
    // An object outside this part gives S_FALSE, a non-error result, and no address.
    EXPECT_EQ(part->AddressOf(other->CreateBox(QELMathPoint(0, 0, 0), 1, 1, 1), none), S_FALSE);
    other->Release();
    // Dropping the entry from the open table lets the LinkedPart below open the file anew instead
    // of finding this document.
    QELDocument::RemoveOpen(QELUnicodeString(path.c_str()));
  }
  // Opened again from the file, the part gives the face of the same tag and place.
  LinkedPart again(path);
  ASSERT_NE(again.part, nullptr);
  // The saved address is resolved in the newly read document; the returned object carries a
  // reference, released at the end.
  QELBaseUnknown* face = again.part->ObjectAt(faceAddress);
  ASSERT_NE(dynamic_cast<QELFace*>(face), nullptr);
  EXPECT_EQ(static_cast<QELFace*>(face)->GetPersistentTag(), faceTag);
  ExpectSameBox(static_cast<QELCell*>(face), savedFace);
  QELBaseUnknown* body = again.part->ObjectAt(bodyAddress);
  EXPECT_EQ(body, again.part->GetBodies()[0]);
  // An address naming no object gives nullptr.
  EXPECT_EQ(again.part->ObjectAt("0"), nullptr);
  body->Release();
  face->Release();
  savedFace->Release();
  // The second opening is also registered and is removed here; LinkedPart's destructor releases
  // its own reference afterwards.
  QELDocument::RemoveOpen(QELUnicodeString(path.c_str()));
}

TEST(QELPartDocument, AStepFileReadTwiceGivesTheSameTags) {
  std::filesystem::path models = std::filesystem::path(QEL_TEST_DATA_DIR) / "models";
  if (!std::filesystem::is_directory(models))
    GTEST_SKIP() << "shared data folder missing: " << models;
  for (const char* name : {"face_recognition_sample_part.stp", "splinecage.stp"}) {
    std::string error;
    QELPartDocument* first = QELPartDocument::ReadSTEP((models / name).c_str(), error);
    QELPartDocument* second = QELPartDocument::ReadSTEP((models / name).c_str(), error);
    ASSERT_TRUE(first && second) << name << ": " << error;
    ASSERT_EQ(first->GetBodies().size(), second->GetBodies().size()) << name;
    for (size_t b = 0; b < first->GetBodies().size(); ++b) {
      std::vector<QELCell*> a, c;
      // Without a dimension, GetAllCells lists cells of every dimension; both reads must give the
      // same tags in the same order, and faces must also have the same box.
      first->GetBodies()[b]->GetAllCells(a);
      second->GetBodies()[b]->GetAllCells(c);
      ASSERT_EQ(a.size(), c.size()) << name;
      for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->GetPersistentTag(), c[i]->GetPersistentTag()) << name;
        if (a[i]->GetDimension() == 2) ExpectSameBox(a[i], c[i]);
      }
    }
    first->Release();
    second->Release();
  }
}

// A feature document stores links to a STEP part and to one of its faces, is saved and closed, and
// is read back; reading the links must reopen the STEP part.
TEST(QELPartDocument, ADocumentLinkingToAStepPartReadsItsPartAndFaceBack) {
  auto step = WriteBlock();
  QELUnicodeString stepPath(step.c_str());
  ULONG faceTag = 0;
  auto saved = TempFile("linking.qel");
  {
    LinkedPart linked(step);
    ASSERT_NE(linked.part, nullptr);
    QELDocument* document = QELPartFeatureDocument::Create();
    QELContainer* features = QELPartFeatureDocument::GetPartContainer(document);
    void* found = nullptr;
    ASSERT_EQ(QELFindStartUp("QELISpecObject", QELUnicodeString("Sketch"), QELUnicodeString(),
                             features, &found),
              S_OK);
    // QELAdopt takes over the reference returned through found instead of adding another.
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    QELISpecObject_var user(startUp->Instanciate(QELUnicodeString("User"), features, 0), QELAdopt);
    QELISpecAttrAccess_var access(user);
    QELISpecAttrKey_var key(
        access->AddAttribute("Outside", QELAttrKind::List, QELAttrKind::External), QELAdopt);
    std::vector<QELCell*> faces;
    linked.part->GetBodies()[1]->GetAllCells(faces, 2);
    faceTag = faces[2]->GetPersistentTag();
    // Position 0 adds at the end, so the part becomes item 1 and the face item 2, as they are read
    // back below.
    ASSERT_EQ(access->SetExternalObject(key, linked.part, 0), S_OK);
    ASSERT_EQ(access->SetExternalObject(key, faces[2], 0), S_OK);
    document->Save(QELUnicodeString(saved.c_str()));
    // The feature pointer is dropped before Close, so no reference into the document is held when
    // it closes.
    user = QELISpecObject_var();
    document->Close();
    document->Release();
    // With the part gone from the open table, resolving the link later has to open the STEP file
    // again.
    QELDocument::RemoveOpen(stepPath);
  }
  QELDocument* read = QELDocument::Read(QELUnicodeString(saved.c_str()));
  QELSpecObject* user = nullptr;
  // The read document is searched for the feature named User among its part container's members.
  for (QELBaseUnknown* member : QELPartFeatureDocument::GetPartContainer(read)->Members())
    if (auto* feature = QELSpecObject::FromObject(member);
        feature && feature->GetName() == QELUnicodeString("User"))
      user = feature;
  ASSERT_NE(user, nullptr);
  QELISpecAttrKey_var key(user->GetAttrKey("Outside"), QELAdopt);
  QELBaseUnknown_var part(user->GetExternalObject(key, 1), QELAdopt);
  QELBaseUnknown_var face(user->GetExternalObject(key, 2), QELAdopt);
  auto* reopened = dynamic_cast<QELPartDocument*>(static_cast<QELBaseUnknown*>(part));
  ASSERT_NE(reopened, nullptr);
  // Resolving the link opened the STEP part and registered it under its path.
  EXPECT_EQ(QELDocument::FindOpen(stepPath), reopened);
  auto* readFace = dynamic_cast<QELFace*>(static_cast<QELBaseUnknown*>(face));
  ASSERT_NE(readFace, nullptr);
  EXPECT_EQ(readFace->GetPersistentTag(), faceTag);
  // The read face belongs to the reopened part's factory, not to some copy.
  EXPECT_EQ(readFace->GetContainer(), reopened->GetFactory());
  // Both link results are cleared before the read document is closed.
  part = QELBaseUnknown_var();
  face = QELBaseUnknown_var();
  read->Close();
  read->Release();
  QELDocument::RemoveOpen(stepPath);
  QELDocument::RemoveOpen(QELUnicodeString(saved.c_str()));
}

namespace {

// A feature "name" of the sketch start-up in the part document's feature container,
// with an outside-link list "Outside".
QELSpecObject* MakeUser(QELDocument* document, const char* name) {
  // Gives nullptr when the Sketch start-up can't be found in the document's feature container.
  QELContainer* features = QELPartFeatureDocument::GetPartContainer(document);
  void* found = nullptr;
  if (FAILED(QELFindStartUp("QELISpecObject", QELUnicodeString("Sketch"), QELUnicodeString(), features, &found)))
    return nullptr;
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  QELISpecObject_var made(startUp->Instanciate(QELUnicodeString(name), features, 0), QELAdopt);
  QELSpecObject* feature = QELSpecObject::FromObject(made);
  // The key returned by AddAttribute is adopted into a temporary and released at once; only the
  // attribute itself stays on the feature.
  if (feature) QELISpecAttrKey_var(feature->AddAttribute("Outside", QELAttrKind::List, QELAttrKind::External), QELAdopt);
  return feature;
}

// Returns the first member feature with that name, or nullptr; members that aren't features are
// skipped.
QELSpecObject* FeatureNamed(QELDocument* document, const char* name) {
  for (QELBaseUnknown* member : QELPartFeatureDocument::GetPartContainer(document)->Members())
    if (auto* feature = QELSpecObject::FromObject(member); feature && feature->GetName() == QELUnicodeString(name))
      return feature;
  return nullptr;
}

}  // namespace

// A saved part document is of the same type as a part read from STEP: a link into it
// is addressed by the document itself, and read back to the same feature.
TEST(QELPartDocument, ALinkIntoASavedPartDocumentReadsItsFeatureBack) {
  auto targetPath = TempFile("target.qel"), linkingPath = TempFile("linking-part.qel");
  {
    QELDocument* target = QELPartFeatureDocument::Create();
    QELSpecObject* aimed = MakeUser(target, "Aimed");
    ASSERT_NE(aimed, nullptr);
    // The target is saved before the link is set, so the link names an object of a saved document.
    target->Save(QELUnicodeString(targetPath.c_str()));
    QELDocument* linking = QELPartFeatureDocument::Create();
    QELSpecObject* user = MakeUser(linking, "User");
    ASSERT_NE(user, nullptr);
    QELISpecAttrKey_var key(user->GetAttrKey("Outside"), QELAdopt);
    ASSERT_TRUE(key);
    ASSERT_EQ(user->SetExternalObject(key, aimed, 0), S_OK);
    key = QELISpecAttrKey_var();  // keys go with their document's catalogs
    linking->Save(QELUnicodeString(linkingPath.c_str()));
    // The linking document is closed first, then the target it links to.
    for (QELDocument* document : {linking, target}) {
      document->Close();
      document->Release();
    }
  }
  // Getting the external object below opens the target document, which FindOpen then finds by its
  // path.
  QELDocument* read = QELDocument::Read(QELUnicodeString(linkingPath.c_str()));
  QELSpecObject* user = FeatureNamed(read, "User");
  ASSERT_NE(user, nullptr);
  QELISpecAttrKey_var key(user->GetAttrKey("Outside"), QELAdopt);
  QELBaseUnknown_var aimed(user->GetExternalObject(key, 1), QELAdopt);
  key = QELISpecAttrKey_var();
  auto* opened = dynamic_cast<QELDocument*>(QELDocument::FindOpen(QELUnicodeString(targetPath.c_str())));
  ASSERT_NE(opened, nullptr);
  // The link resolves to the feature named Aimed in the target document opened by resolving that
  // link.
  EXPECT_EQ(QELSpecObject::FromObject(aimed), FeatureNamed(opened, "Aimed"));
  aimed = QELBaseUnknown_var();
  read->Close();
  read->Release();
  opened->Close();  // the open documents' table held the one reference on it
}
