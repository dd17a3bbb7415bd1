// The retrieval through generation requests: an Elder model placed two product levels
// down becomes one model instance at the composed position, with the leaf product as
// its product and one record per solid domain; a retriever that finds nothing answers
// no instances.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

#include "QELDftGenBodyEntry.h"
#include "QELDftGenContext.h"
#include "QELDftGenInstanceEntry.h"
#include "QELDocument.h"
#include "QELDocumentInstance.h"
#include "QELDrwFrRecord.h"
#include "QELDrwGenDataRetriever.h"
#include "QELEarlyGenItemTestSupport.h"
#include "QELElderModelDocument.h"
#include "QELGeoFactory.h"
#include "QELIDftGenRequest.h"
#include "QELIPrtPart.h"
#include "QELLightPtr.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"
#include "QELTie.h"
#include "TIE_QELIProduct.h"

// The platform's part documents have their part feature as first root; a part document
// whose first root is a product stands in here: while on, a part feature answers
// QELIProduct as its own root product.
static bool partIsRootProduct = false;
static bool PartIsRootProduct(const QELBaseUnknown*) { return partIsRootProduct; }

class DrwGenTestRootProduct : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELILinkableObject_var GetShapeRepresentation() { return QELILinkableObject_var(GetImpl()); }
  HRESULT SetShapeRepresentation(const QELILinkableObject_var&) { return E_NOTIMPL; }
  QELListValQELBaseUnknown_var* GetChildren(const char*) { return nullptr; }
};

QEL_IMPLEMENT_CLASS(DrwGenTestRootProduct, QELBaseUnknown, CodeExtension, "DraftingGenUITests",
                    "Part")
QEL_TIE_WHEN(QELIProduct, DrwGenTestRootProduct, 5, &PartIsRootProduct);

namespace {

template <class T>
struct Released {
  void operator()(T* object) const {
    if (object) object->Release();
  }
};
using Retriever = std::unique_ptr<QELDrwGenDataRetriever, Released<QELDrwGenDataRetriever>>;
using Context = std::unique_ptr<QELDftGenContext, Released<QELDftGenContext>>;

// A generation request of a part's side (the part itself, or one of its bodies) as the
// mechanical modeler would give it: linked to the part, answering the part's own
// interfaces when asked to, with its bodies and sub-requests as told. It names no
// product.
class DrwGenTestPartRequest : public QELBaseUnknown, public QELIDftGenRequest {
 public:
  DrwGenTestPartRequest(const QELISpecObject_var& part, bool answersPart)
      : _part(part), _answersPart(answersPart) {}
  void AddBody(QELBaseUnknown* body) { _bodies.push_back(body); }
  void AddSubRequest(DrwGenTestPartRequest* request) { _subRequests.push_back(request); }

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid == IID_QELIDftGenRequest) {
      *out = static_cast<QELIDftGenRequest*>(this);
      AddRef();
      return S_OK;
    }
    if (iid == IID_QELILinkableObject || (_answersPart && iid == IID_QELIPrtPart))
      return _part->QueryInterface(iid, out);
    return QELBaseUnknown::QueryInterface(iid, out);
  }
  ULONG AddRef() override { return QELBaseUnknown::AddRef(); }
  ULONG Release() override { return QELBaseUnknown::Release(); }
  HRESULT GetInstanceRequests(QELDftGenContext*, QELDftGenInstanceEntry*& entries,
                              int& count) override {
    count = static_cast<int>(_subRequests.size());
    entries = new QELDftGenInstanceEntry[_subRequests.size()];
    for (int i = 0; i < count; ++i) {
      _subRequests[i]->AddRef();
      entries[i].request = static_cast<QELIDftGenRequest*>(_subRequests[i]);
    }
    return S_OK;
  }
  HRESULT GetBodies(QELDftGenContext*, QELDftGenBodyEntry*& entries, int& count) override {
    count = static_cast<int>(_bodies.size());
    if (count == 0) return 1;
    entries = new QELDftGenBodyEntry[_bodies.size()];
    for (int i = 0; i < count; ++i) {
      _bodies[i]->AddRef();
      entries[i].SetBody(_bodies[i]);
    }
    return S_OK;
  }
  HRESULT ReservedOperation2(void*, void*, void*) override { return E_NOTIMPL; }
  HRESULT ReservedOperation3(void*, void*, void*, void*, void*) override { return E_NOTIMPL; }
  HRESULT ReservedOperation4() override { return E_NOTIMPL; }
  HRESULT GetSymbolicReps(QELDftGenContext*, QELIDftGenSRFactory*, const IID&,
                          QELIUnknownList*&) override {
    return E_NOTIMPL;
  }

 private:
  QELISpecObject_var _part;
  bool _answersPart;
  std::vector<QELBaseUnknown*> _bodies;              // held by the part's geometry
  std::vector<DrwGenTestPartRequest*> _subRequests;  // held by the test
};

class DrwGenDataRetrieverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assembly = QELProductDocument::Create();
    model = QELElderModelDocument::Create("/models/block.gim");
    QELGeoFactory* geometry = QELElderModelDocument::GetGeometryFactory(model);
    ASSERT_TRUE(geometry);
    QELElderModelDocument::AddSolid(model, geometry->CreateBox(QELMathPoint(), 10, 20, 30));
    root = QELProductDocument::AddProduct(assembly, "Root", QELILinkableObject_var());
    ASSERT_TRUE(root);
  }
  void TearDown() override {
    root = QELISpecObject_var();
    for (QELDocument* document : {assembly, model})
      if (document) document->Release();
  }
  QELILinkableObject_var ModelContainer() const {
    return QELILinkableObject_var(QELElderModelDocument::GetModelContainer(model));
  }
  // The retriever of the root product's request, computed in a context without planes.
  Retriever Compute() {
    QELLightPtr<QELIDftGenRequest> request(root, IID_QELIDftGenRequest);
    EXPECT_TRUE(request);
    Context context(new QELDftGenContext(nullptr));
    Retriever retriever(new QELDrwGenDataRetriever(request.Get(), context.get()));
    EXPECT_EQ(retriever->Compute(), S_OK);
    return retriever;
  }

  QELDocument* assembly = nullptr;
  QELDocument* model = nullptr;
  QELISpecObject_var root;
};

TEST_F(DrwGenDataRetrieverTest, NestedModelGetsTheComposedPositionAndItsLeafProduct) {
  // Rotations make the order of composition show.
  const QELMathTransformation outer = QELMathTransformation::Rotation(
      QELMathPoint(0, 0, 0), QELMathDirection(0, 0, 1), std::numbers::pi / 2);
  const QELMathTransformation inner =
      QELMathTransformation::Rotation(QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0),
                                      std::numbers::pi / 2) *
      QELMathTransformation(QELMathVector(100, 0, 0));
  QELISpecObject_var sub =
      QELProductDocument::AddChild(root, "Sub", QELILinkableObject_var(), outer);
  QELISpecObject_var leaf = QELProductDocument::AddChild(sub, "Leaf", ModelContainer(), inner);
  ASSERT_TRUE(sub && leaf);

  Retriever retriever = Compute();
  QELListPtrQELDocumentInstance* raw = nullptr;
  ASSERT_EQ(retriever->GetModelInstances(raw), S_OK);
  std::unique_ptr<QELListPtrQELDocumentInstance> models(raw);
  ASSERT_EQ(models->Size(), 1);
  std::unique_ptr<QELDocumentInstance> instance((*models)[1]);
  ASSERT_TRUE(instance->GetTransformation());
  EXPECT_TRUE((instance->GetTransformation()->Inverse() * outer * inner).IsIdentity(1e-9));
  // The leaf's product was set first; the sub-assembly's does not replace it.
  EXPECT_TRUE(instance->GetProduct()->IsEqual(leaf));
  ASSERT_EQ(instance->GetFrList().Size(), 1);
  const QELDrwFrRecord& record = *instance->GetFrList()[1];
  EXPECT_EQ(record.flag, 1);
  EXPECT_TRUE(record.object && record.object == record.secondObject &&
              record.object == record.sourceObject);
  EXPECT_TRUE(record.body);
  EXPECT_EQ(record.GetPosition(), nullptr);
  EXPECT_TRUE(record.journal);

  raw = nullptr;
  EXPECT_EQ(retriever->GetPartInstances(raw), S_OK);
  std::unique_ptr<QELListPtrQELDocumentInstance> parts(raw);
  EXPECT_EQ(parts->Size(), 0);
  // The box of the 10 x 20 x 30 block moved by inner, then by outer.
  QELMathBox* box = nullptr;
  ASSERT_EQ(retriever->GetBox(box), 0);
  std::unique_ptr<QELMathBox> owned(box);
  const QELMathPoint low = box->GetLow(), high = box->GetHigh();
  const double expectedLow[] = {0, 100, 0}, expectedHigh[] = {30, 110, 20};
  const double lows[] = {low.GetX(), low.GetY(), low.GetZ()};
  const double highs[] = {high.GetX(), high.GetY(), high.GetZ()};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lows[i], expectedLow[i], 1e-6) << i;
    EXPECT_NEAR(highs[i], expectedHigh[i], 1e-6) << i;
  }

  QELListPtrQELDocumentInstance empty;
  EXPECT_EQ(retriever->PrepareModelInstances(&empty), E_INVALIDARG);
  EXPECT_EQ(retriever->PrepareModelInstances(nullptr), E_INVALIDARG);
  EXPECT_EQ(retriever->PrepareModelInstances(models.get()), S_OK);
  EXPECT_TRUE(instance->GetBooleanContainer());
}

TEST_F(DrwGenDataRetrieverTest, NothingFoundGivesNoInstances) {
  // A product that shows nothing has an empty request entry.
  QELProductDocument::AddChild(root, "Empty", QELILinkableObject_var(), QELMathTransformation());
  Retriever retriever = Compute();
  QELListPtrQELDocumentInstance* instances = nullptr;
  EXPECT_EQ(retriever->GetAllInstances(instances), E_FAIL);
  EXPECT_EQ(retriever->GetPartInstances(instances), E_FAIL);
  EXPECT_EQ(retriever->GetModelInstances(instances), E_FAIL);
  EXPECT_EQ(instances, nullptr);
  QELMathBox* box = nullptr;
  EXPECT_EQ(retriever->GetBox(box), 1);
  std::unique_ptr<QELMathBox> owned(box);
  EXPECT_TRUE(box && box->IsEmpty());
}

TEST_F(DrwGenDataRetrieverTest, MissingRequestOrContextIsRefused) {
  QELLightPtr<QELIDftGenRequest> request(root, IID_QELIDftGenRequest);
  Context context(new QELDftGenContext(nullptr));
  Retriever withoutRequest(new QELDrwGenDataRetriever(nullptr, context.get()));
  Retriever withoutContext(new QELDrwGenDataRetriever(request.Get(), nullptr));
  EXPECT_EQ(withoutRequest->Compute(), E_INVALIDARG);
  EXPECT_EQ(withoutContext->Compute(), E_INVALIDARG);
}

// The bodies of a part name no product: under a request that is the part (or a body of
// it), the part instances they give stand for the first root of the part's document.
// Under any other request they are left without product.
TEST(DrwGenDataRetrieverPart, PiecesOfAPartStandForTheFirstRootOfItsDocument) {
  QELDocument* part = QELGenDrwTestPart();
  ASSERT_TRUE(part);
  QELISpecObject_var feature = QELPartFeatureDocument::GetPart(part);
  QELListValQELBaseUnknown_var bodies;
  ASSERT_EQ(QELIPrtPart_var(feature)->GetBodies(bodies), S_OK);
  ASSERT_GE(bodies.Size(), 1);
  partIsRootProduct = true;
  for (const bool answersPart : {true, false}) {
    DrwGenTestPartRequest top(feature, answersPart), body(feature, false);
    body.AddBody(bodies[1]);
    top.AddSubRequest(&body);
    Context context(new QELDftGenContext(nullptr));
    Retriever retriever(new QELDrwGenDataRetriever(&top, context.get()));
    ASSERT_EQ(retriever->Compute(), S_OK);
    QELListPtrQELDocumentInstance* raw = nullptr;
    ASSERT_EQ(retriever->GetPartInstances(raw), S_OK);
    std::unique_ptr<QELListPtrQELDocumentInstance> instances(raw);
    ASSERT_EQ(instances->Size(), 1);
    std::unique_ptr<QELDocumentInstance> instance((*instances)[1]);
    if (answersPart) {
      ASSERT_TRUE(instance->GetProduct());
      EXPECT_TRUE(instance->GetProduct()->IsEqual(feature));
    } else {
      EXPECT_FALSE(instance->GetProduct()) << "not the pieces of a part";
    }
  }
  partIsRootProduct = false;
  feature = QELISpecObject_var();
  part->Release();
}

}  // namespace
