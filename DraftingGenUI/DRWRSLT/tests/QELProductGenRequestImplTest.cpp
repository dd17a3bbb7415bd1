// The generation request of a product: the requests of its children with their
// positions, a hidden product that gives nothing, and the leaf products that show an
// Elder model (its container's request) or a part (which has no request).
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "QELContainer.h"
#include "QELDftGenBodyEntry.h"
#include "QELDftGenInstanceEntry.h"
#include "QELDocument.h"
#include "QELElderModelDocument.h"
#include "QELGeoFactory.h"
#include "QELIAsmGraphicProperties.h"
#include "QELIDftGenRequest.h"
#include "QELILinkableObject.h"
#include "QELLightPtr.h"
#include "QELMathTransformation.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"

namespace {

// Entries as a request hands them out, freed with the array delete as its callers do.
struct Entries {
  ~Entries() { delete[] array; }
  QELDftGenInstanceEntry* array = nullptr;
  int count = 0;
};

HRESULT AskInstances(QELBaseUnknown* object, Entries& entries) {
  QELLightPtr<QELIDftGenRequest> request(object, IID_QELIDftGenRequest);
  if (!request) return E_NOINTERFACE;
  return request->GetInstanceRequests(nullptr, entries.array, entries.count);
}

// The same object answers the same request: compare what each gives as its object.
bool SameRequest(QELIDftGenRequest* request, QELBaseUnknown* owner) {
  QELLightPtr<QELIDftGenRequest> expected(owner, IID_QELIDftGenRequest);
  return request && expected && request == expected.Get();
}

// An assembly, an Elder model with one solid, and a new part document.
class ProductGenRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assembly = QELProductDocument::Create();
    model = QELElderModelDocument::Create("/models/bracket.gim");
    part = QELPartFeatureDocument::Create();
    QELGeoFactory* geometry = QELElderModelDocument::GetGeometryFactory(model);
    ASSERT_TRUE(geometry);
    solid = QELElderModelDocument::AddSolid(model, geometry->CreateBox(QELMathPoint(), 10, 20, 30));
    ASSERT_TRUE(solid);
    root = QELProductDocument::AddProduct(assembly, "Root", QELILinkableObject_var());
    ASSERT_TRUE(root);
  }
  void TearDown() override {
    root = QELISpecObject_var();
    solid = QELBaseUnknown_var();
    for (QELDocument* document : {assembly, model, part})
      if (document) document->Release();
  }
  QELILinkableObject_var ModelContainer() const {
    return QELILinkableObject_var(QELElderModelDocument::GetModelContainer(model));
  }
  QELILinkableObject_var PartFeature() const {
    return QELILinkableObject_var(QELPartFeatureDocument::GetPart(part));
  }

  QELDocument* assembly = nullptr;
  QELDocument* model = nullptr;
  QELDocument* part = nullptr;
  QELBaseUnknown_var solid;
  QELISpecObject_var root;
};

TEST_F(ProductGenRequestTest, ChildrenGiveTheirRequestsWithTheirPositions) {
  const QELMathTransformation positions[] = {
      QELMathTransformation(QELMathVector(100, 0, 0)),
      QELMathTransformation::Rotation(QELMathPoint(1, 2, 3), QELMathDirection(0, 0, 1),
                                      std::numbers::pi / 2),
      QELMathTransformation(QELMathVector(0, -40, 5))};
  const QELILinkableObject_var shown[] = {ModelContainer(), QELILinkableObject_var(),
                                          PartFeature()};
  QELISpecObject_var children[3];
  for (int i = 0; i < 3; ++i) {
    children[i] = QELProductDocument::AddChild(root, "Child", shown[i], positions[i]);
    ASSERT_TRUE(children[i]);
  }

  Entries entries;
  ASSERT_EQ(AskInstances(root, entries), S_OK);
  ASSERT_EQ(entries.count, 3);
  for (int i = 0; i < 3; ++i) {
    // Every product answers a request of its own, whatever it shows.
    EXPECT_TRUE(SameRequest(entries.array[i].request, children[i])) << i;
    EXPECT_TRUE(entries.array[i].transformation == positions[i]) << i;
  }
  // The request of the first child is a leaf's: the model container's request.
  Entries leaf;
  EXPECT_EQ(entries.array[0].request->GetInstanceRequests(nullptr, leaf.array, leaf.count), S_OK);
  ASSERT_EQ(leaf.count, 1);
  EXPECT_TRUE(SameRequest(leaf.array[0].request, QELElderModelDocument::GetModelContainer(model)));
  EXPECT_TRUE(leaf.array[0].transformation.IsIdentity());
}

TEST_F(ProductGenRequestTest, HiddenProductGivesNothing) {
  QELProductDocument::AddChild(root, "Child", ModelContainer(), QELMathTransformation());
  QELIAsmGraphicProperties_var graphics(root);
  ASSERT_TRUE(graphics);
  ASSERT_EQ(graphics->SetShowMode(0), S_OK);
  Entries entries;
  EXPECT_EQ(AskInstances(root, entries), E_FAIL);
  EXPECT_EQ(entries.array, nullptr);
  EXPECT_EQ(entries.count, 0);
}

// A leaf showing an Elder model hands the model container's request, whose bodies are
// the model's solids.
TEST_F(ProductGenRequestTest, LeafShowingAModelGivesItsContainerRequest) {
  QELISpecObject_var leaf = QELProductDocument::AddProduct(assembly, "Model", ModelContainer());
  Entries entries;
  ASSERT_EQ(AskInstances(leaf, entries), S_OK);
  ASSERT_EQ(entries.count, 1);
  QELIDftGenRequest* request = entries.array[0].request;
  EXPECT_TRUE(SameRequest(request, QELElderModelDocument::GetModelContainer(model)));
  EXPECT_TRUE(entries.array[0].transformation.IsIdentity());
  QELDftGenBodyEntry* bodies = nullptr;
  int count = 0;
  ASSERT_EQ(request->GetBodies(nullptr, bodies, count), S_OK);
  std::unique_ptr<QELDftGenBodyEntry[]> owned(bodies);
  EXPECT_EQ(count, 1);
}

// A part answers no request, nor does a product that shows nothing: one empty entry.
TEST_F(ProductGenRequestTest, LeafWithoutRequestGivesOneEmptyEntry) {
  const QELILinkableObject_var shown[] = {PartFeature(), QELILinkableObject_var()};
  for (const QELILinkableObject_var& representation : shown) {
    QELISpecObject_var leaf = QELProductDocument::AddProduct(assembly, "Leaf", representation);
    Entries entries;
    EXPECT_EQ(AskInstances(leaf, entries), E_FAIL);
    ASSERT_EQ(entries.count, 1);
    EXPECT_EQ(entries.array[0].request, nullptr);
    EXPECT_TRUE(entries.array[0].transformation.IsIdentity());
  }
}

TEST_F(ProductGenRequestTest, OnlyInstanceRequestsAreAnswered) {
  QELLightPtr<QELIDftGenRequest> request(root, IID_QELIDftGenRequest);
  ASSERT_TRUE(request);
  QELDftGenBodyEntry* bodies = nullptr;
  int count = 0;
  QELIUnknownList* representations = nullptr;
  EXPECT_EQ(request->GetBodies(nullptr, bodies, count), E_NOTIMPL);
  EXPECT_EQ(request->ReservedOperation2(nullptr, nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(request->ReservedOperation3(nullptr, nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(request->ReservedOperation4(), E_NOTIMPL);
  EXPECT_EQ(request->GetSymbolicReps(nullptr, nullptr, IID_QELIDftGenRequest, representations),
            E_NOTIMPL);
  EXPECT_EQ(bodies, nullptr);
  EXPECT_EQ(representations, nullptr);
}

}  // namespace
