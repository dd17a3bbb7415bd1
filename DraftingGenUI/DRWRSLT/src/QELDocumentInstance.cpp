#include "QELDocumentInstance.h"

#include <algorithm>
#include <vector>

#include "QELDftGenContext.h"
#include "QELDrwFrRecord.h"
#include "QELIDftGenRequest.h"
#include "QELIDftGenSRFactory.h"
#include "QELIDftGenSRThread.h"
#include "QELIStringList.h"
#include "QELIStringListImpl.h"
#include "QELIUnknownList.h"
#include "QELLightPtr.h"
#include "QELMathPlane.h"

QELDocumentInstance::QELDocumentInstance(const char* type) : _type(type) {}

QELDocumentInstance::~QELDocumentInstance() { ClearFrList(); }

void QELDocumentInstance::ClearFrList() {
  for (QELDrwFrRecord* record : _frList) delete record;
  _frList.RemoveAll();
}

void QELDocumentInstance::SetFrList(const QELListPtrQELDrwFrRecord& records) {
  for (QELDrwFrRecord* record : _frList)
    if (std::find(records.begin(), records.end(), record) == records.end()) delete record;
  _frList = records;
}

void QELDocumentInstance::AddCreatedObject(const QELBaseUnknown_var& object) {
  if (object) _createdObjects.Append(object);
}

bool QELDocumentInstance::IsOfType(const char* type) const { return type && _type == type; }

QELMathBox QELDocumentInstance::MovedBox(const QELMathBox& box) const {
  if (box.IsEmpty() || !_transformation) return box;
  QELMathPoint corners[8];
  box.GetCorners(corners);
  QELMathBox moved;
  for (const QELMathPoint& corner : corners) moved.AddInside(*_transformation * corner);
  return moved;
}

namespace {

// The "Thread" context of the view plane, moved by the instance's position; one
// reference for the caller.
QELDftGenContext* ThreadContext(const QELMathPlane& plane, const QELMathTransformation* position) {
  auto* strings = new QELIStringListImpl();
  QELIStringList* description = nullptr;
  strings->QueryInterface(IID_QELIStringList, reinterpret_cast<void**>(&description));
  strings->Release();
  if (description) description->Add(0, L"Thread");
  auto* planes = new QELListPtrQELMathPlane();
  planes->Append(new QELMathPlane(plane));
  auto* context = new QELDftGenContext(planes, description);
  if (description) description->Release();
  QELMathTransformation identity;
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
  if (!list) return threads;
  unsigned int count = 0;
  if (SUCCEEDED(rc)) list->Count(&count);
  for (unsigned int i = 0; i < count; ++i) {
    QELBaseUnknown* item = nullptr;
    if (FAILED(list->Item(i, &item)) || !item) continue;
    QELIDftGenSRThread_var thread(item);
    item->Release();
    if (thread) threads.push_back(thread);
  }
  list->Release();
  return threads;
}

QELDrwFrRecord* ThreadRecord(const QELIDftGenSRThread_var& thread,
                             const QELILinkableObject_var& linkable) {
  QELBaseUnknown* geometry = nullptr;
  if (FAILED(thread->GetGeometry(&geometry)) || !geometry) return nullptr;
  QELBody_var body(geometry);
  geometry->Release();
  if (!body) return nullptr;
  auto* record = new QELDrwFrRecord();
  record->flag = 1;
  record->object = record->secondObject = record->sourceObject = QELBaseUnknown_var(body);
  record->linkable = linkable;
  record->threadFlag = 1;
  QELBaseUnknown* object = nullptr;
  if (SUCCEEDED(thread->GetObject(&object)) && object)
    record->symbolicRep = QELBaseUnknown_var(object, QELAdopt);
  record->journal = std::make_unique<QELVexoJournalList>();
  return record;
}

}  // namespace

void QELDocumentInstance::AddThreadRepresentations(QELIDftGenSRFactory* factory,
                                                   const QELMathPlane& plane) {
  QELDftGenContext* context = ThreadContext(plane, _transformation.get());
  const int existing = _frList.Size();
  for (int i = 1; i <= existing; ++i) {
    QELILinkableObject_var linkable = _frList[i]->linkable;
    for (const QELIDftGenSRThread_var& thread : ThreadsOf(linkable, context, factory))
      if (QELDrwFrRecord* record = ThreadRecord(thread, linkable)) _frList.Append(record);
  }
  context->Release();
}
