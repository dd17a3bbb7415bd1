/*
 * Collects the document instances that a drafting generation request stands for, with records of
 * what to draw and a bounding box of their bodies. Retrieve first takes the request's own bodies,
 * then recurses into each sub-request with a copied context moved by that sub-request's
 * transformation. On the way back it stamps the instances found below with a product. Bodies of a
 * part document become part instances with one record each; bodies of a model document become
 * model instances with one record per domain. The getters hand out new lists filtered by document
 * type.
 */
#include "QELDrwGenDataRetriever.h"

#include <memory>

#include "QELCell.h"
#include "QELDftGenBodyEntry.h"
#include "QELDftGenContext.h"
#include "QELDftGenInstanceEntry.h"
#include "QELDocument.h"
#include "QELDrwBodyServices.h"
#include "QELDrwFrRecord.h"
#include "QELElderModelDocument.h"
#include "QELIBasicTool.h"
#include "QELIContainer.h"
#include "QELIDftGenRequest.h"
#include "QELIDocRoots.h"
#include "QELIProduct.h"
#include "QELIPrtPart.h"
#include "QELListPtrQELDrwFrRecord.h"
#include "QELModelInstance.h"
#include "QELPartInstance.h"

QEL_IMPLEMENT_CLASS(QELDrwGenDataRetriever, QELBaseUnknown, Implementation, "DraftingGenUI")

namespace {

// Arrays a request hands out, freed with the array delete that releases their objects.
template <class Entry>
struct Entries {
  ~Entries() { delete[] array; }
  Entry* array = nullptr;
  int count = 0;
};

// The object's linkable interface, as a handle holding the reference the query gave.
QELILinkableObject_var LinkableOf(QELIDftGenRequest* request) {
  void* out = nullptr;
  if (!request || FAILED(request->QueryInterface(IID_QELILinkableObject, &out)) || !out)
    return QELILinkableObject_var();
  return QELILinkableObject_var(static_cast<QELILinkableObject*>(out), QELAdopt);
}

// Works like LinkableOf for the product interface: an empty handle when the request is null, the
// query fails or the query gives nothing.
QELIProduct_var ProductOf(QELIDftGenRequest* request) {
  void* out = nullptr;
  if (!request || FAILED(request->QueryInterface(IID_QELIProduct, &out)) || !out)
    return QELIProduct_var();
  return QELIProduct_var(static_cast<QELIProduct*>(out), QELAdopt);
}

// Only tells whether the request supports iid; the reference the query added is released at once.
bool Answers(QELIDftGenRequest* request, const IID& iid) {
  void* out = nullptr;
  if (!request || FAILED(request->QueryInterface(iid, &out)) || !out) return false;
  static_cast<QELBaseUnknown*>(out)->Release();
  return true;
}

// A part or a body of one: its sub-requests stand for pieces of the part itself.
bool IsPartOrTool(QELIDftGenRequest* request) {
  return Answers(request, IID_QELIPrtPart) || Answers(request, IID_QELIBasicTool);
}

// A record that draws object as it stands: the instance gives the position.
QELDrwFrRecord* NewRecord(const QELBaseUnknown_var& object) {
  // Object, second object and source object all point at the same thing, and each record gets an
  // empty journal of its own.
  auto* record = new QELDrwFrRecord();
  record->flag = 1;
  record->object = record->secondObject = record->sourceObject = object;
  record->journal = std::make_unique<QELVexoJournalList>();
  return record;
}

bool IsDrawablePartBody(const QELBaseUnknown_var& object) {
  auto* body = object ? dynamic_cast<QELBody*>(object->GetImpl()) : nullptr;
  // Only bodies of dimension 2 or more that are not infinite count, so bodies of dimension 0 or 1
  // give no part instance.
  return body && body->GetDimension() > 1 && !IsInfiniteBody(object);
}

// The transformation that, applied after outer, places in the outer space what inner
// places in its parent: outer · inner · outer⁻¹ (the context applies a transformation
// after those it holds, whereas a sub-request's position acts before its parent's).
QELMathTransformation NestedMove(QELDftGenContext* context, const QELMathTransformation& inner) {
  QELMathTransformation* outer = nullptr;
  // Without a context transformation, the sub-request's own transformation is used unchanged.
  if (FAILED(context->GetTransformation(&outer)) || !outer) return inner;
  std::unique_ptr<QELMathTransformation> owned(outer);
  return *outer * inner * outer->Inverse();
}

}  // namespace

QELDrwGenDataRetriever::QELDrwGenDataRetriever(QELIDftGenRequest* request,
                                               QELDftGenContext* context)
    : _request(request), _context(context) {
  if (_request) _request->AddRef();
  if (_context) _context->AddRef();
}

QELDrwGenDataRetriever::~QELDrwGenDataRetriever() {
  if (_request) _request->Release();
  if (_context) _context->Release();
}

HRESULT QELDrwGenDataRetriever::Compute() {
  if (!_request || !_context) return E_INVALIDARG;
  // The list object is freed here; the instance pointers it held have been appended to _instances
  // first.
  std::unique_ptr<QELListPtrQELDocumentInstance> found(Retrieve(_request, _context));
  if (found)
    for (QELDocumentInstance* instance : *found) _instances.Append(instance);
  return S_OK;
}

QELListPtrQELDocumentInstance* QELDrwGenDataRetriever::Retrieve(QELIDftGenRequest* request,
                                                                QELDftGenContext* context) {
  // The two steps create found lazily, so it stays null when neither gets that far; callers treat
  // null as nothing found.
  QELListPtrQELDocumentInstance* found = nullptr;
  RetrieveBodies(request, context, found);
  RetrieveSubRequests(request, context, found);
  return found;
}

void QELDrwGenDataRetriever::RetrieveBodies(QELIDftGenRequest* request, QELDftGenContext* context,
                                            QELListPtrQELDocumentInstance*& found) {
  Entries<QELDftGenBodyEntry> bodies;
  // A failed call, no entries or a null array end this step with found untouched.
  if (FAILED(request->GetBodies(context, bodies.array, bodies.count)) || bodies.count < 1 ||
      !bodies.array)
    return;
  QELILinkableObject_var linkable = LinkableOf(request);
  QELDocument* document = linkable ? linkable->GetDocument() : nullptr;
  if (!document) return;
  const bool isPart = document->IsAKindOf("QELPart");
  // Only part documents and model documents are handled; any other document adds nothing.
  if (!isPart && !document->IsAKindOf(QELElderModelDocument::DocumentType)) return;
  // The list is created before the loop, so found can come back as an empty list when no body
  // becomes an instance.
  if (!found) found = new QELListPtrQELDocumentInstance();
  QELMathTransformation* raw = nullptr;
  // A failed call leaves raw null; the instances are then made without a position, and the box
  // grows by the untransformed body box.
  context->GetTransformation(&raw);
  std::unique_ptr<QELMathTransformation> position(raw);
  for (int i = 0; i < bodies.count; ++i) {
    const QELDftGenBodyEntry& entry = bodies.array[i];
    QELDocumentInstance* instance = isPart ? PartInstance(entry, linkable, position.get())
                                           : ModelInstance(entry, linkable, position.get());
    if (instance) found->Append(instance);
  }
}

QELDocumentInstance* QELDrwGenDataRetriever::PartInstance(const QELDftGenBodyEntry& entry,
                                                          const QELILinkableObject_var& linkable,
                                                          const QELMathTransformation* position) {
  QELBaseUnknown_var body(entry.body);
  if (!IsDrawablePartBody(body)) return nullptr;
  // The part instance gets no product here; RetrieveSubRequests sets one on the way up when a
  // parent request has one.
  auto* instance = new QELPartInstance(linkable, QELIProduct_var(), position);
  QELDrwFrRecord* record = NewRecord(body);
  record->linkable = linkable;
  QELListPtrQELDrwFrRecord records;
  records.Append(record);
  instance->SetFrList(records);
  AddBodyBox(body, position);
  return instance;
}

QELDocumentInstance* QELDrwGenDataRetriever::ModelInstance(const QELDftGenBodyEntry& entry,
                                                           const QELILinkableObject_var& linkable,
                                                           const QELMathTransformation* position) {
  QELBaseUnknown_var body(entry.body);
  // One record per domain that GetFrFromSolid gives for the body, each keeping the body as its
  // linkable object and body; an empty result gives an instance with no records.
  auto* instance = new QELModelInstance(QELIContainer_var(linkable), QELIProduct_var(), position);
  QELListPtrQELDrwFrRecord records;
  for (const QELBaseUnknown_var& domain : GetFrFromSolid(body)) {
    QELDrwFrRecord* record = NewRecord(domain);
    record->linkable = QELILinkableObject_var(body);
    record->body = QELBody_var(body);
    records.Append(record);
  }
  instance->SetFrList(records);
  AddBodyBox(body, position);
  return instance;
}

void QELDrwGenDataRetriever::RetrieveSubRequests(QELIDftGenRequest* request,
                                                 QELDftGenContext* context,
                                                 QELListPtrQELDocumentInstance*& found) {
  Entries<QELDftGenInstanceEntry> subRequests;
  if (FAILED(request->GetInstanceRequests(context, subRequests.array, subRequests.count)) ||
      !subRequests.array)
    return;
  for (int i = 0; i < subRequests.count; ++i) {
    QELIDftGenRequest* subRequest = subRequests.array[i].request;
    if (!subRequest) continue;
    // Each sub-request walks with its own copy of the context, so its move reaches neither its
    // siblings nor the parent.
    auto* subContext = new QELDftGenContext(*context);
    // Example: a parent translating by (10,0,0) and a child translating by (0,5,0) give a
    // conjugate that is still (0,5,0), because translations commute; the sub-context then
    // translates by (10,5,0).
    const QELMathTransformation move = NestedMove(context, subRequests.array[i].transformation);
    subContext->Transform(&move);
    std::unique_ptr<QELListPtrQELDocumentInstance> subFound(Retrieve(subRequest, subContext));
    // The copy was created here with one reference, and the recursion is done with it, so it is
    // released at once.
    subContext->Release();
    if (!subFound) continue;
    // The product of the sub-request is the one its instances stand for, unless a
    // request further down already gave them theirs. The pieces of a part name none:
    // they stand for the part's document, seen through its first root.
    QELIProduct_var product = ProductOf(subRequest);
    // Only the parent request is tested: a sub-request of a part or a tool that names no product
    // takes the part document's first root.
    if (!product && IsPartOrTool(request)) product = PartDocumentProduct();
    if (!found) found = new QELListPtrQELDocumentInstance();
    for (QELDocumentInstance* instance : *subFound) {
      if (product) instance->SetProduct(product);
      found->Append(instance);
    }
  }
}

QELIProduct_var QELDrwGenDataRetriever::PartDocumentProduct() const {
  QELILinkableObject_var linkable = LinkableOf(_request);
  QELDocument* document = linkable ? linkable->GetDocument() : nullptr;
  if (!document || !document->IsAKindOf("QELPart")) return {};
  QELIDocRoots_var roots(static_cast<QELBaseUnknown*>(document));
  QELListValQELBaseUnknown_var found;
  if (!roots || FAILED(roots->GiveDocRoots(found)) || found.Size() < 1) return {};
  // The root list is indexed from 1, so this is the first root; an empty list already returned
  // above.
  return QELIProduct_var(found[1]);
}

void QELDrwGenDataRetriever::AddBodyBox(const QELBaseUnknown_var& body,
                                        const QELMathTransformation* position) {
  std::unique_ptr<QELMathBox> box = GetBoundingBox(body);
  if (!box) return;
  if (!position) {
    _box.AddInside(*box);
    return;
  }
  const QELMathPoint& low = box->GetLow();
  const QELMathPoint& high = box->GetHigh();
  // The box is axis-aligned, so all 8 corners are transformed and added. Bit 1 of corner picks the
  // x bound, bit 2 the y bound and bit 4 the z bound; for example, corner 5 (binary 101) gives
  // (high x, low y, high z).
  for (int corner = 0; corner < 8; ++corner)
    _box.AddInside(*position * QELMathPoint(corner & 1 ? high.GetX() : low.GetX(),
                                            corner & 2 ? high.GetY() : low.GetY(),
                                            corner & 4 ? high.GetZ() : low.GetZ()));
}

HRESULT QELDrwGenDataRetriever::InstancesOfType(const char* type,
                                                QELListPtrQELDocumentInstance*& instances) const {
  // instances is reset first, so a caller sees null on failure; on success the caller gets a new
  // list, which is empty when no instance matches.
  instances = nullptr;
  if (_instances.Size() == 0) return E_FAIL;
  instances = new QELListPtrQELDocumentInstance();
  for (QELDocumentInstance* instance : _instances)
    if (!type || instance->IsOfType(type)) instances->Append(instance);
  return S_OK;
}

HRESULT QELDrwGenDataRetriever::GetAllInstances(QELListPtrQELDocumentInstance*& instances) const {
  return InstancesOfType(nullptr, instances);
}

HRESULT QELDrwGenDataRetriever::GetModelInstances(QELListPtrQELDocumentInstance*& instances) const {
  return InstancesOfType(QELElderModelDocument::DocumentType, instances);
}

HRESULT QELDrwGenDataRetriever::GetPartInstances(QELListPtrQELDocumentInstance*& instances) const {
  return InstancesOfType("QELPart", instances);
}

HRESULT QELDrwGenDataRetriever::PrepareModelInstances(
    const QELListPtrQELDocumentInstance* instances) const {
  if (!instances || instances->Size() == 0) return E_INVALIDARG;
  for (QELDocumentInstance* instance : *instances) {
    if (!instance->IsOfType(QELElderModelDocument::DocumentType)) continue;
    // The type check above is what makes this downcast hold, since ModelInstance creates model
    // documents' instances as QELModelInstance.
    auto* model = static_cast<QELModelInstance*>(instance);
    model->PrepareForBoolean();
    model->ReComputeScan();
  }
  return S_OK;
}

HRESULT QELDrwGenDataRetriever::GetBox(QELMathBox*& box) const {
  box = new QELMathBox(_box);
  // Always hands out a copy, which the caller owns; the answer is 1 instead of 0 when the box is
  // empty.
  return _box.IsEmpty() ? 1 : 0;
}
