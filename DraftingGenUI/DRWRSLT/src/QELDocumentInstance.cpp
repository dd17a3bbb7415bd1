/*
 * Keeps the drafting result of one document instance: a list of records it owns, the functional
 * faces drawn from them, section and detail tools, and the instance's position and box. Records
 * come in through SetFrList or CopyFrom. AddThreadRepresentations then asks each record's linked
 * object for thread representations in a "Thread" context built from the view plane and appends a
 * record per thread body. GetFunctionnalFaces takes the faces each tool gives, follows them
 * through each record's journal onto that record's cut body, and keeps the copies. Tools and
 * records must therefore be in place before faces are asked for.
 */
#include "QELDocumentInstance.h"

#include <algorithm>
#include <vector>

#include "QELDetailPartTools.h"
#include "QELDftGenContext.h"
#include "QELDrwBelongsTo.h"
#include "QELDrwFrRecord.h"
#include "QELDrwFunctionalFace.h"
#include "QELGenDrwTraces.h"
#include "QELIDftGenRequest.h"
#include "QELIDftGenSRFactory.h"
#include "QELIDftGenSRThread.h"
#include "QELIStringList.h"
#include "QELIStringListImpl.h"
#include "QELIUnknownList.h"
#include "QELLightPtr.h"
#include "QELMathPlane.h"
#include "QELSectionPartTools.h"

QELDocumentInstance::QELDocumentInstance(const char* type) : _type(type) {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDocumentInstance::QELDocumentInstance");
}

// Records and functional faces are owned by the instance, so both lists are deleted here.
QELDocumentInstance::~QELDocumentInstance() {
  ReleaseTools();
  ClearFrList();
  ClearFunctionalFaces();
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDocumentInstance::~QELDocumentInstance");
}

void QELDocumentInstance::ClearFrList() {
  // The list is emptied after deleting so that no deleted pointer stays in it.
  for (QELDrwFrRecord* record : _frList) delete record;
  _frList.RemoveAll();
}

void QELDocumentInstance::SetFrList(const QELListPtrQELDrwFrRecord& records) {
  // Only old records missing from the new list are deleted; shared ones survive. Old {A, B} and
  // new {B, C} delete A and leave {B, C}, which the instance then owns.
  for (QELDrwFrRecord* record : _frList)
    if (std::find(records.begin(), records.end(), record) == records.end()) delete record;
  _frList = records;
}

void QELDocumentInstance::ClearFunctionalFaces() {
  for (QELDrwFunctionalFace* record : _functionalFaces) delete record;
  _functionalFaces.RemoveAll();
}

void QELDocumentInstance::AddCreatedObject(const QELBaseUnknown_var& object) {
  // A null object is never appended.
  if (object) _createdObjects.Append(object);
}

// A null name never matches.
bool QELDocumentInstance::IsOfType(const char* type) const { return type && _type == type; }

QELMathBox QELDocumentInstance::MovedBox(const QELMathBox& box) const {
  // An empty box, or an instance with no transformation, comes back unchanged.
  if (box.IsEmpty() || !_transformation) return box;
  QELMathPoint corners[8];
  box.GetCorners(corners);
  QELMathBox moved;
  // The box is rebuilt around all eight moved corners, so a rotated box grows: a unit square
  // turned by 45 degrees gets a box about 1.414 wide.
  for (const QELMathPoint& corner : corners) moved.AddInside(*_transformation * corner);
  return moved;
}

namespace {

// The "Thread" context of the view plane, moved by the instance's position; one
// reference for the caller.
QELDftGenContext* ThreadContext(const QELMathPlane& plane, const QELMathTransformation* position) {
  auto* strings = new QELIStringListImpl();
  QELIStringList* description = nullptr;
  // Once the query has its own reference, the implementation's first reference is given up. If the
  // query fails, description stays null and the context gets no description.
  strings->QueryInterface(IID_QELIStringList, reinterpret_cast<void**>(&description));
  strings->Release();
  if (description) description->Add(0, L"Thread");
  auto* planes = new QELListPtrQELMathPlane();
  // The context's plane list holds its own copy of the plane.
  planes->Append(new QELMathPlane(plane));
  auto* context = new QELDftGenContext(planes, description);
  if (description) description->Release();
  QELMathTransformation identity;
  // Identity stands in when there is no position, so the context is transformed in every case.
  context->Transform(position ? position : &identity);
  return context;
}

// The thread representations that the linked object's request gives; none when the
// object has no request or the request gives no list.
std::vector<QELIDftGenSRThread_var> ThreadsOf(const QELILinkableObject_var& linkable,
                                              QELDftGenContext* context,
                                              QELIDftGenSRFactory* factory) {
  std::vector<QELIDftGenSRThread_var> threads;
  if (!linkable) return threads;
  QELLightPtr<QELIDftGenRequest> request(linkable->GetImpl(), IID_QELIDftGenRequest);
  if (!request) return threads;
  QELIUnknownList* list = nullptr;
  HRESULT rc = request->GetSymbolicReps(context, factory, IID_QELIDftGenSRThread, list);
  // A list can come back even when the call fails. Count then stays 0, no threads are taken, and
  // the list is still released below.
  if (!list) return threads;
  unsigned int count = 0;
  if (SUCCEEDED(rc)) list->Count(&count);
  for (unsigned int i = 0; i < count; ++i) {
    QELBaseUnknown* item = nullptr;
    // Items that cannot be read are skipped rather than ending the loop.
    if (FAILED(list->Item(i, &item)) || !item) continue;
    QELIDftGenSRThread_var thread(item);
    // The reference Item handed out is given back once the wrapper is built; items without the
    // thread interface leave a null wrapper and are dropped.
    item->Release();
    if (thread) threads.push_back(thread);
  }
  list->Release();
  return threads;
}

QELDrwFrRecord* ThreadRecord(const QELIDftGenSRThread_var& thread,
                             const QELILinkableObject_var& linkable) {
  QELBaseUnknown* geometry = nullptr;
  // Only a thread whose geometry is a body gives a record; any other case gives null and the
  // caller appends nothing.
  if (FAILED(thread->GetGeometry(&geometry)) || !geometry) return nullptr;
  QELBody_var body(geometry);
  geometry->Release();
  if (!body) return nullptr;
  auto* record = new QELDrwFrRecord();
  record->flag = 1;
  // The body fills all three object slots of the record.
  record->object = record->secondObject = record->sourceObject = QELBaseUnknown_var(body);
  record->linkable = linkable;
  record->threadFlag = 1;
  QELBaseUnknown* object = nullptr;
  if (SUCCEEDED(thread->GetObject(&object)) && object)
    record->symbolicRep = QELBaseUnknown_var(object, QELAdopt);
  // Each thread record gets its own empty journal, so MapToolFace looks at it rather than skipping
  // it.
  record->journal = std::make_unique<QELVexoJournalList>();
  return record;
}

}  // namespace

void QELDocumentInstance::AddThreadRepresentations(QELIDftGenSRFactory* factory,
                                                   const QELMathPlane& plane) {
  QELDftGenContext* context = ThreadContext(plane, _transformation.get());
  // The count is taken first, so the loop visits only records that were there before; records
  // appended inside it are not asked for threads. Indexing of _frList runs from 1.
  const int existing = _frList.Size();
  for (int i = 1; i <= existing; ++i) {
    QELILinkableObject_var linkable = _frList[i]->linkable;
    for (const QELIDftGenSRThread_var& thread : ThreadsOf(linkable, context, factory))
      if (QELDrwFrRecord* record = ThreadRecord(thread, linkable)) _frList.Append(record);
  }
  context->Release();
}

// On success the caller receives one more reference and must release it; with no linked object,
// linkable is null and the result is E_FAIL.
HRESULT QELDocumentInstance::GetLinkableObject(QELILinkableObject*& linkable) {
  linkable = _linkable;
  if (!linkable) return E_FAIL;
  linkable->AddRef();
  return S_OK;
}

namespace {

// A copy of the record for another instance: its own position and journal, no source
// object, and one more reference on the excluded domain.
QELDrwFrRecord* CopyOf(const QELDrwFrRecord& record) {
  auto* copy = new QELDrwFrRecord();
  copy->flag = record.flag;
  copy->object = record.object;
  copy->secondObject = record.secondObject;
  copy->sourceObject = record.sourceObject;
  copy->linkable = record.linkable;
  copy->body = record.body;
  copy->SetPosition(record.GetPosition());
  // The journal is duplicated, so each copy has its own; symbolicRep and the other objects are
  // shared. Fields not set here, such as threadFlag, keep the values a new record starts with.
  if (record.journal) copy->journal.reset(record.journal->Duplicate());
  copy->symbolicRep = record.symbolicRep;
  return copy;
}

}  // namespace

void QELDocumentInstance::ReleaseTools() {
  _sectionTools.clear();
  _detailTools.clear();
}

int QELDocumentInstance::CopyFrom(QELDocumentInstance& other) {
  QELListPtrQELDrwFrRecord copies;
  for (const QELDrwFrRecord* record : other.GetFrList())
    if (record) copies.Append(CopyOf(*record));
  // All copies are new, so SetFrList deletes every record this instance held before.
  SetFrList(copies);
  SetContainer(other.GetBooleanContainer());
  // The other occurrence's box lies at its own position: this one is found again from
  // this instance's position when asked.
  _box.reset();
  // Always returns 0.
  return 0;
}

QELListPtrQELDrwFunctionalFace QELDocumentInstance::GetFunctionnalFaces() {
  const char* const prefix = "GEN_DRW_RSLT : QELDocumentInstance::GetFunctionnalFaces -----> ";
  GenDrwRsltTrace().TraPrint("%sDebut", prefix);
  // The face list is rebuilt from scratch on each call, section tools first, then detail tools.
  // The returned list shares the instance's face pointers, which the next call or the destructor
  // deletes.
  ClearFunctionalFaces();
  GenDrwRsltTrace().TraPrint("%sNbr de SectionPartTools traites : %d", prefix,
                             static_cast<int>(_sectionTools.size()));
  for (const auto& tools : _sectionTools) MapToolFaces(tools->GetFunctionnalFaces());
  GenDrwRsltTrace().TraPrint("%sNbr de SectionPartTools traites : %d", prefix,
                             static_cast<int>(_detailTools.size()));
  for (const auto& tools : _detailTools) MapToolFaces(tools->GetFunctionnalFaces());
  GenDrwRsltTrace().TraPrint("%sNbr de Faces Fonctionnelles retournees : %d", prefix,
                             _functionalFaces.Size());
  GenDrwRsltTrace().TraPrint("%sFin", prefix);
  return _functionalFaces;
}

// Takes ownership of the tool's list and every face in it: each face is mapped, then deleted, and
// so is the list. A null list is ignored.
void QELDocumentInstance::MapToolFaces(QELListPtrQELDrwFunctionalFace* toolFaces) {
  if (!toolFaces) return;
  for (QELDrwFunctionalFace* record : *toolFaces) {
    MapToolFace(record);
    delete record;
  }
  delete toolFaces;
}

// A tool face goes to the first record whose cut body owns one of its descendants:
// a cut face belongs to one body only.
void QELDocumentInstance::MapToolFace(const QELDrwFunctionalFace* toolFace) {
  if (!toolFace || !toolFace->face) return;
  for (const QELDrwFrRecord* record : _frList) {
    if (!record || !record->journal) continue;
    std::vector<QELGeometry*> descendants;
    // Descendants are the faces the journal gives as last results of the tool face.
    record->journal->FindLasts(toolFace->face, descendants, 0);
    const QELBody_var projected(static_cast<QELBaseUnknown*>(record->object));
    int mapped = 0;
    for (QELGeometry* face : descendants) {
      if (!BelongsTo(projected, face)) continue;
      auto* copy = new QELDrwFunctionalFace(*toolFace);
      copy->face = face;
      copy->linkable = record->linkable;
      copy->body = record->body;
      copy->object = record->secondObject;
      _functionalFaces.Append(copy);
      ++mapped;
    }
    // Stops at the first record that gave any face. For example, three descendants with two in the
    // body give two copies, and later records are not examined. A tool face with no descendant in
    // any record gives nothing.
    if (mapped > 0) return;
  }
}

// Returns the faces of the last GetFunctionnalFaces call without rebuilding them.
QELListPtrQELDrwFunctionalFace QELDocumentInstance::ListFunctionnalFaces() const {
  return _functionalFaces;
}

void QELDocumentInstance::AddDetailTools(QELDetailPartTools* tools) {
  // A null tool is ignored.
  if (tools) _detailTools.emplace_back(tools);
}

void QELDocumentInstance::AddSectionTools(QELSectionPartTools* tools) {
  if (tools) _sectionTools.emplace_back(tools);
}

void QELDocumentInstance::SetContainer(const QELIContainer_var& container) {
  _booleanContainer = container;
}

void QELDocumentInstance::SetProduct(const QELIProduct_var& product) {
  // Only the first non-null product is kept; once it is set, later calls change nothing.
  if (!_product) _product = product;
}
