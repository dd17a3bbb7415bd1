// Part documents with imported geometry and a material chain, and product documents
// showing a part, through saving and reading.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "QELCatalog.h"
#include "QELCell.h"
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELGeoFactory.h"
#include "QELMathBox.h"
#include "QELIContainerOfDocument.h"
#include "QELILinkableObject.h"
#include "QELIMaterialFeature.h"
#include "QELIMaterialSupport.h"
#include "QELIPositionedMaterial.h"
#include "QELIProduct.h"
#include "QELIProductInSession.h"
#include "QELIPrtContainer.h"
#include "QELIPrtPart.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"
#include "QELSpecObject.h"

namespace {

using Part = QELPartFeatureDocument;

const char* const SamplePart = QEL_TEST_DATA_DIR "/models/face_recognition_sample_part.stp";

// Closes and releases a document at the end of a scope.
struct Held {
  explicit Held(QELDocument* d) : document(d) {}
  // Close comes before Release, and a null document is skipped.
  ~Held() {
    if (!document) return;
    document->Close();
    document->Release();
  }
  // Copying is deleted, so a document is closed and released by one Held only.
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  QELDocument* operator->() const { return document; }
  operator QELDocument*() const { return document; }
  QELDocument* document;
};

class QELPartProduct : public ::testing::Test {
 protected:
  // Each test gets a per-process folder, removed with all its files when the fixture is destroyed.
  QELPartProduct() { std::filesystem::create_directories(folder); }
  ~QELPartProduct() override { std::filesystem::remove_all(folder); }
  std::string File(const char* name) const { return (folder / name).string(); }
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("qel_partproduct_" + std::to_string(getpid()));
};

QELGeoFactory* ResultFactory(QELDocument* document) {
  void* out = nullptr;
  if (FAILED(QELIContainerOfDocument_var(static_cast<QELBaseUnknown*>(document))
                 ->GetResultContainer(IID_QELGeoFactory, &out)))
    return nullptr;
  auto* factory = static_cast<QELGeoFactory*>(out);
  // The returned pointer carries no reference of its own; nullptr means the document gives no
  // geometry result container.
  factory->Release();  // the document keeps it
  return factory;
}

QELISpecObject_var PartThroughRoot(QELDocument* document) {
  QELBaseUnknown* root = document->GetRootContainer("QELIPrtContainer");
  // A document without a part root container gives an empty pointer; the root comes with a
  // reference, adopted below.
  if (!root) return {};
  QELIPrtContainer_var container(static_cast<QELIPrtContainer*>(root), QELAdopt);
  return container->GetPart();
}

std::vector<QELBody*> Bodies(const QELISpecObject_var& part) {
  QELListValQELBaseUnknown_var listed;
  EXPECT_EQ(QELIPrtPart_var(part)->GetBodies(listed), S_OK);
  std::vector<QELBody*> bodies;
  // The body list is indexed from 1; an entry whose implementation is not a body is stored as
  // nullptr.
  for (int i = 1; i <= listed.Size(); ++i) bodies.push_back(dynamic_cast<QELBody*>(listed[i]->GetImpl()));
  return bodies;
}

// Makes a named feature from the start-up of the given type in the part container, or returns an
// empty pointer when that type isn't found.
QELISpecObject_var NewFeature(QELDocument* document, const char* type, const char* name) {
  QELContainer* container = Part::GetPartContainer(document);
  void* found = nullptr;
  if (FAILED(QELFindStartUp("QELISpecObject", QELUnicodeString(type), QELUnicodeString(), container, &found)))
    return {};
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(name), container, 0), QELAdopt);
}

TEST_F(QELPartProduct, APartHasOnePartFeatureAndAGeometryContainer) {
  Held part(Part::Create());
  QELISpecObject_var feature = Part::GetPart(part);
  ASSERT_TRUE(feature);
  EXPECT_EQ(feature->GetType(), QELUnicodeString("Part"));
  // The part feature reached through the root container is the same as the one GetPart gives.
  EXPECT_TRUE(PartThroughRoot(part)->IsEqual(feature));
  QELDocument* document = QELILinkableObject_var(feature)->GetDocument();
  ASSERT_EQ(document, part.document);
  EXPECT_TRUE(document->IsAKindOf("QELPart"));
  EXPECT_NE(Part::GetGeometryFactory(part), nullptr);
  // The result container reached through the document interface is the geometry factory
  // GetGeometryFactory gives.
  EXPECT_EQ(ResultFactory(part), Part::GetGeometryFactory(part));
  void* out = nullptr;
  ASSERT_EQ(QELIContainerOfDocument_var(static_cast<QELBaseUnknown*>(part.document))
                ->GetSpecContainer(IID_QELIPrtContainer, &out),
            S_OK);
  QELIPrtContainer_var spec(static_cast<QELIPrtContainer*>(out), QELAdopt);
  EXPECT_TRUE(spec->GetPart()->IsEqual(feature));
  // Other documents have none of it.
  Held other(QELDocument::Create("MechanicalOtherDocument"));
  EXPECT_EQ(Part::GetGeometryFactory(other), nullptr);
  EXPECT_FALSE(Part::GetPart(other));
  EXPECT_EQ(other->GetRootContainer("QELIPrtContainer"), nullptr);
  // A non-part document can't create a material and gives an empty pointer.
  EXPECT_FALSE(Part::CreateMaterial(other, "Steel"));
  EXPECT_EQ(Part::GetGeometryFactory(nullptr), nullptr);
}

TEST_F(QELPartProduct, ImportedFacesAreFoundByTagBeforeAndAfterSaving) {
  Held part(Part::Create());
  std::string error;
  ASSERT_EQ(Part::ImportSTEP(part, SamplePart, error), S_OK) << error;
  std::vector<QELBody*> bodies = Bodies(Part::GetPart(part));
  ASSERT_FALSE(bodies.empty());
  ASSERT_NE(bodies[0], nullptr);
  std::vector<QELCell*> faces;
  bodies[0]->GetAllCells(faces, 2);
  ASSERT_GT(faces.size(), 3u);
  // Both tags are taken before saving, so they can be looked up in the read document.
  ULONG faceTag = faces[3]->GetPersistentTag(), bodyTag = bodies[0]->GetPersistentTag();
  QELGeoFactory* factory = ResultFactory(part);
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(factory->FindObjectFromTag(faceTag), faces[3]);
  EXPECT_TRUE(factory->FindObjectFromTag(faceTag)->IsAKindOf("QELCXFace"));

  std::string path = File("part.qelpart");
  part->Save(QELUnicodeString(path));
  Held read(QELDocument::Read(QELUnicodeString(path)));
  QELGeoFactory* readFactory = ResultFactory(read);
  ASSERT_NE(readFactory, nullptr);
  // The read document has its own factory, so the lookup below goes through saved data and not
  // through live objects.
  ASSERT_NE(readFactory, factory);
  QELGeometry* face = readFactory->FindObjectFromTag(faceTag);
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->IsAKindOf("QELCXFace"));
  QELMathBox before, after;
  ASSERT_EQ(faces[3]->GetBoundingBox(before), S_OK);
  ASSERT_EQ(static_cast<QELFace*>(face)->GetBoundingBox(after), S_OK);
  // The summed distance of the low and high corners must stay below 1e-6.
  EXPECT_LT(before.GetLow().DistanceTo(after.GetLow()) + before.GetHigh().DistanceTo(after.GetHigh()), 1e-6)
      << "the same face";
  // The read part feature lists the read bodies.
  std::vector<QELBody*> readBodies = Bodies(PartThroughRoot(read));
  ASSERT_EQ(readBodies.size(), bodies.size());
  EXPECT_EQ(readBodies[0]->GetPersistentTag(), bodyTag);
  EXPECT_EQ(readBodies[0]->GetContainer(), readFactory);
  EXPECT_EQ(readBodies[0]->GetNbCells(2), bodies[0]->GetNbCells(2));
}

TEST_F(QELPartProduct, AFileThatCannotBeReadImportsNothing) {
  Held part(Part::Create());
  std::string error;
  // A failed import reports an error and adds nothing: no bodies on the part and no objects in its
  // factory.
  EXPECT_EQ(Part::ImportSTEP(part, File("missing.stp").c_str(), error), E_FAIL);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(Bodies(Part::GetPart(part)).empty());
  EXPECT_EQ(Part::GetGeometryFactory(part)->GetNbObjects(), 0);
  Held other(QELDocument::Create("MechanicalOtherDocument"));
  error.clear();
  // A document that isn't a part can't import, and the error is filled in.
  EXPECT_EQ(Part::ImportSTEP(other, SamplePart, error), E_FAIL);
  EXPECT_FALSE(error.empty());
}

// From the part feature to the material's named domain, as the drafting library climbs it.
QELISpecObject_var DomainOf(const QELISpecObject_var& partFeature, const char* name) {
  QELBaseUnknown_var positioned, material;
  // Each link of the chain (support, positioned material, material, domain) can fail, and any
  // failure gives an empty pointer.
  if (FAILED(QELIMaterialSupport_var(partFeature)->GetAppliedMaterial(positioned))) return {};
  if (FAILED(QELIPositionedMaterial_var(positioned)->GetMaterial(material))) return {};
  return QELIMaterialFeature_var(material)->GetDomain(QELUnicodeString(name));
}

TEST_F(QELPartProduct, TheMaterialChainLeadsToANamedDomainAlsoAfterSaving) {
  Held part(Part::Create());
  QELISpecObject_var feature = Part::GetPart(part);
  QELIMaterialSupport_var support(feature);
  ASSERT_TRUE(support);
  QELBaseUnknown_var positioned;
  EXPECT_EQ(support->GetAppliedMaterial(positioned), E_FAIL) << "no material yet";

  QELISpecObject_var steel = Part::CreateMaterial(part, "Steel");
  QELISpecObject_var domain = NewFeature(part, "Body", "DraftingData");
  ASSERT_TRUE(steel && domain);
  // ApplyMaterial accepts only material features, so a plain feature or an empty pointer gives
  // E_INVALIDARG.
  EXPECT_EQ(support->ApplyMaterial(domain), E_INVALIDARG) << "not a material";
  EXPECT_EQ(support->ApplyMaterial(QELISpecObject_var()), E_INVALIDARG);
  ASSERT_EQ(support->ApplyMaterial(steel), S_OK);
  QELIMaterialFeature_var material(steel);
  int stamp = steel->GetStamp();
  ASSERT_EQ(material->SetDomain(QELUnicodeString("Drafting"), domain), S_OK);
  // Setting a domain increases the material's stamp.
  EXPECT_GT(steel->GetStamp(), stamp) << "a new domain is a change of the material";
  // An empty domain name is rejected, and a name never set gives no domain.
  EXPECT_EQ(material->SetDomain(QELUnicodeString(""), domain), E_INVALIDARG);
  EXPECT_FALSE(material->GetDomain(QELUnicodeString("Other")));
  EXPECT_TRUE(DomainOf(feature, "Drafting")->IsEqual(domain));

  // A second material replaces the first one's positioned material.
  QELISpecObject_var iron = Part::CreateMaterial(part, "Iron");
  // Iron's positioned material replaces steel's, so the Drafting domain, set only on steel, is no
  // longer reached.
  ASSERT_EQ(support->ApplyMaterial(iron), S_OK);
  EXPECT_FALSE(DomainOf(feature, "Drafting"));
  // Applying steel again replaces iron's positioned material; the count below shows that only one
  // stays in the container.
  ASSERT_EQ(support->ApplyMaterial(steel), S_OK);
  int positionedCount = 0;
  for (QELBaseUnknown* member : Part::GetPartContainer(part)->Members())
    if (QELSpecObject* f = QELSpecObject::FromObject(member); f && f->Type() == "PositionedMaterial")
      ++positionedCount;
  EXPECT_EQ(positionedCount, 1) << "a replaced positioned material goes";

  std::string path = File("material.qelpart");
  // The stamp just before saving, compared below with the read material's stamp.
  int savedStamp = steel->GetStamp();
  part->Save(QELUnicodeString(path));
  Held read(QELDocument::Read(QELUnicodeString(path)));
  QELISpecObject_var readDomain = DomainOf(PartThroughRoot(read), "Drafting");
  ASSERT_TRUE(readDomain);
  EXPECT_EQ(readDomain->GetName(), QELUnicodeString("DraftingData"));
  // The domain read back belongs to the read document, not to the closed original.
  EXPECT_EQ(QELILinkableObject_var(readDomain)->GetDocument(), read.document);
  QELBaseUnknown_var readPositioned, readMaterial;
  QELIMaterialSupport_var(PartThroughRoot(read))->GetAppliedMaterial(readPositioned);
  QELIPositionedMaterial_var(readPositioned)->GetMaterial(readMaterial);
  EXPECT_EQ(QELISpecObject_var(readMaterial)->GetStamp(), savedStamp) << "a read feature keeps its stamp";
}

TEST_F(QELPartProduct, AProductShowsAPartFeatureAcrossSavedDocuments) {
  std::string partPath = File("wheel.qelpart"), productPath = File("car.qelproduct");
  {
    Held part(Part::Create());
    std::string error;
    ASSERT_EQ(Part::ImportSTEP(part, SamplePart, error), S_OK) << error;
    part->Save(QELUnicodeString(partPath));  // a link names a saved document's object
    QELISpecObject_var partFeature = Part::GetPart(part);
    Held assembly(QELProductDocument::Create());
    EXPECT_TRUE(assembly->IsAKindOf("QELProduct"));
    QELISpecObject_var product =
        QELProductDocument::AddProduct(assembly, "Wheel", QELILinkableObject_var(partFeature));
    ASSERT_TRUE(product);
    EXPECT_EQ(product->GetName(), QELUnicodeString("Wheel"));
    EXPECT_TRUE(QELILinkableObject_var(product)->GetDocument()->IsAKindOf("QELProduct"));
    QELIProduct_var asProduct(product);
    QELILinkableObject_var shown;
    ASSERT_EQ(QELIProductInSession_var(product)->GetShowRepresentation(shown), S_OK);
    EXPECT_TRUE(shown->IsEqual(partFeature));
    EXPECT_TRUE(asProduct->GetShapeRepresentation()->IsEqual(partFeature));
    EXPECT_TRUE(shown->GetDocument()->IsAKindOf("QELPart"));
    // A product without a representation shows none.
    QELISpecObject_var empty = QELProductDocument::AddProduct(assembly, "Spare", QELILinkableObject_var());
    ASSERT_TRUE(empty);
    // A product without a representation makes GetShowRepresentation fail and leaves shown empty.
    EXPECT_EQ(QELIProductInSession_var(empty)->GetShowRepresentation(shown), E_FAIL);
    EXPECT_FALSE(shown);
    // AddProduct on a part document gives an empty pointer.
    EXPECT_FALSE(QELProductDocument::AddProduct(part, "NotHere", QELILinkableObject_var(partFeature)));
    assembly->Save(QELUnicodeString(productPath));
  }
  // Both closed: reading the assembly finds the part again through its link.
  Held assembly(QELDocument::Read(QELUnicodeString(productPath)));
  QELContainer* products = QELProductDocument::GetProductContainer(assembly);
  ASSERT_NE(products, nullptr);
  QELISpecObject_var wheel;
  for (QELBaseUnknown* member : products->Members())
    if (QELSpecObject* f = QELSpecObject::FromObject(member); f && f->GetName().ToUTF8() == "Wheel")
      wheel = QELISpecObject_var(member);
  ASSERT_TRUE(wheel);
  QELILinkableObject_var representation = QELIProduct_var(wheel)->GetShapeRepresentation();
  ASSERT_TRUE(representation);
  QELDocument* partDocument = representation->GetDocument();
  ASSERT_NE(partDocument, nullptr);
  EXPECT_TRUE(partDocument->IsAKindOf("QELPart"));
  EXPECT_EQ(QELISpecObject_var(representation)->GetType(), QELUnicodeString("Part"));
  // The part's bodies are listed, so the linked part document was read with its geometry.
  EXPECT_FALSE(Bodies(QELISpecObject_var(representation)).empty()) << "the part's geometry came along";
  // Cleared, it shows nothing.
  ASSERT_EQ(QELIProduct_var(wheel)->SetShapeRepresentation(QELILinkableObject_var()), S_OK);
  // After the representation is cleared, none is given back.
  EXPECT_FALSE(QELIProduct_var(wheel)->GetShapeRepresentation());
  // Held closes only the assembly; the part document opened by resolving the link is closed here.
  partDocument->Close();
}

}  // namespace
