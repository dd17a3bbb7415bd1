/*
 * Holds the state that a drawing generation shares: a plane list that owns its planes, a copy of
 * those planes moved by the accumulated transformation, a description and a view list that it
 * holds one reference each on, and a list of interface identifiers walked with a cursor. The
 * planes come from the constructor or, when it gave none, from the first SetViews whose views
 * answer projection planes, one plane per orientation. Transform places each new transformation
 * after the earlier ones and moves the current planes, so GetPlanes and the plane-filtered
 * GetViews both work in the moved space. A getter that fails leaves a non-null out pointer null.
 */
#include "QELDftGenContext.h"

#include <stdexcept>
#include <utility>

#include "QELIStringList.h"
#include "QELIUnknownList.h"
#include "QELIUnknownListImpl.h"

namespace {
// Two planes give one view direction when their normals are this close and point
// the same way.
constexpr double kNormalTolerance = 0.001;
}  // namespace

// Deletes each plane and then the list, so a plane that appears twice would be deleted twice.
void QELDftGenContext::PlaneListDeleter::operator()(QELListPtrQELMathPlane* planes) const {
  for (QELMathPlane* plane : *planes) delete plane;
  delete planes;
}

// The reference taken here lasts as long as the context; the destructor releases it.
QELDftGenContext::QELDftGenContext(QELIStringList* description) : _description(description) {
  if (_description) _description->AddRef();
}

// Takes the list and its planes. A null list leaves the context without planes, so a later
// SetViews may still build them.
QELDftGenContext::QELDftGenContext(QELListPtrQELMathPlane* planes, QELIStringList* description)
    : QELDftGenContext(description) {
  if (!planes) return;
  // The context deletes every plane once: no null entry, no plane twice.
  while (int pos = planes->Locate(nullptr)) planes->RemovePosition(pos);
  planes->RemoveDuplicates();
  _initialPlanes.reset(planes);
}

// The planes and the transformation are copied deeply, so the two contexts can be transformed
// apart. Both contexts point to the same description and views, and each context takes its own
// reference below.
QELDftGenContext::QELDftGenContext(const QELDftGenContext& other)
    : QELBaseUnknown(other),
      _initialPlanes(CopyPlanes(other._initialPlanes)),
      _currentPlanes(CopyPlanes(other._currentPlanes)),
      _description(other._description),
      _iids(other._iids ? std::make_unique<QELListPtr<const IID>>(*other._iids) : nullptr),
      _transformation(other._transformation
                          ? std::make_unique<QELMathTransformation>(*other._transformation)
                          : nullptr),
      _views(other._views) {
  if (_description) _description->AddRef();
  if (_views) _views->AddRef();
}

QELDftGenContext::~QELDftGenContext() {
  if (_description) _description->Release();
  if (_views) _views->Release();
}

// A null list gives null. Otherwise every plane is duplicated, so the copy and the source never
// share a plane.
QELDftGenContext::PlaneList QELDftGenContext::CopyPlanes(const PlaneList& planes) {
  if (!planes) return nullptr;
  PlaneList copy(new QELListPtrQELMathPlane);
  for (const QELMathPlane* plane : *planes) copy->Append(new QELMathPlane(*plane));
  return copy;
}

// Builds new planes, each the image of a source plane under t, and leaves the source untouched.
QELDftGenContext::PlaneList QELDftGenContext::MovePlanes(const QELListPtrQELMathPlane& planes,
                                                         const QELMathTransformation& t) {
  PlaneList moved(new QELListPtrQELMathPlane);
  for (const QELMathPlane* plane : planes) moved->Append(new QELMathPlane(t * *plane));
  return moved;
}

// Answers a new list that the caller owns. It holds the moved planes once a transformation exists,
// and the initial ones before that.
HRESULT QELDftGenContext::GetPlanes(QELListPtrQELMathPlane** planes) {
  if (!planes) return E_FAIL;
  *planes = nullptr;
  if (!HasPlanes(_initialPlanes)) return E_FAIL;
  // Current planes exist whenever the context has both planes and a transformation.
  const PlaneList& source = _transformation ? _currentPlanes : _initialPlanes;
  *planes = new QELListPtrQELMathPlane(*source);
  return S_OK;
}

HRESULT QELDftGenContext::GetInitialPlanes(QELListPtrQELMathPlane** planes) {
  if (!planes) return E_FAIL;
  *planes = nullptr;
  if (!HasPlanes(_initialPlanes)) return E_FAIL;
  *planes = new QELListPtrQELMathPlane(*_initialPlanes);
  return S_OK;
}

// Returns the plane of the view at index (counted from 0), taken through its generation-view
// interface. It gives null when the item, the interface or the plane is not given. _views must
// already be set. Both references taken here are released before returning.
std::unique_ptr<QELMathPlane> QELDftGenContext::ViewPlane(unsigned int index) const {
  QELBaseUnknown* item = nullptr;
  if (FAILED(_views->Item(index, &item)) || !item) return nullptr;
  std::unique_ptr<QELMathPlane> plane;
  void* answer = nullptr;
  if (SUCCEEDED(item->QueryInterface(IID_QELDftGenContextView, &answer)) && answer) {
    auto* view = static_cast<QELDftGenContextView*>(answer);
    QELMathPlane* given = nullptr;
    if (SUCCEEDED(view->GetProjectionPlane(&given))) plane.reset(given);
    view->Release();
  }
  item->Release();
  return plane;
}

HRESULT QELDftGenContext::SetViews(QELIUnknownList* views) {
  if (!views) return E_INVALIDARG;
  // The new list takes its reference before the old list loses its own, so passing the current
  // list again cannot release it.
  views->AddRef();
  if (_views) _views->Release();
  _views = views;

  if (HasPlanes(_initialPlanes)) return S_OK;  // the planes are made only once
  unsigned int count = 0;
  // The views are already replaced when this call refuses an empty or uncountable list.
  if (FAILED(_views->Count(&count)) || count == 0) return E_INVALIDARG;

  PlaneList kept(new QELListPtrQELMathPlane);
  // Example: three views whose planes face front, front and top keep two planes, because the
  // second front plane has the same orientation as the first.
  for (unsigned int i = 0; i < count; ++i) {
    std::unique_ptr<QELMathPlane> plane = ViewPlane(i);
    if (!plane) continue;
    bool duplicate = false;
    for (const QELMathPlane* k : *kept)
      if (plane->HasSameOrientation(*k, kNormalTolerance)) duplicate = true;
    if (!duplicate) kept->Append(plane.release());
  }
  // Views that gave no plane leave the context without planes, so that a later
  // list may still give them.
  if (kept->Size() == 0) return S_OK;
  _initialPlanes = std::move(kept);
  // A context moved before it had planes: its planes are born moved, so that
  // GetPlanes keeps answering the planes of the accumulated transformation.
  if (_transformation) _currentPlanes = MovePlanes(*_initialPlanes, *_transformation);
  return S_OK;
}

// The answered interface carries the reference from QueryInterface, so the creation reference is
// dropped. On failure *list is null.
HRESULT QELDftGenContext::NewObjectList(QELIUnknownList** list) {
  QELIUnknownListImpl* impl = new QELIUnknownListImpl;
  HRESULT hr = impl->QueryInterface(IID_QELIUnknownList, reinterpret_cast<void**>(list));
  impl->Release();
  if (FAILED(hr)) *list = nullptr;
  return hr;
}

// Collects the iid interface of every view that answers it, passing the view's index to Add. When
// no view answers, the result is still S_OK with nothing added. When there are no views at all,
// the result is E_FAIL.
HRESULT QELDftGenContext::GetViews(const IID& iid, QELIUnknownList** views) {
  if (!views) return E_INVALIDARG;
  *views = nullptr;
  unsigned int count = 0;
  if (!_views || FAILED(_views->Count(&count)) || count == 0) return E_FAIL;
  HRESULT hr = NewObjectList(views);
  if (FAILED(hr)) return hr;
  for (unsigned int i = 0; i < count; ++i) {
    QELBaseUnknown* item = nullptr;
    if (FAILED(_views->Item(i, &item)) || !item) continue;
    void* answer = nullptr;
    if (SUCCEEDED(item->QueryInterface(iid, &answer)) && answer) {
      auto* itf = static_cast<QELBaseUnknown*>(answer);
      (*views)->Add(i, itf);
      itf->Release();
    }
    item->Release();
  }
  return S_OK;
}

// Keeps only the views whose plane, moved by the accumulated transformation, has the orientation
// of plane, so plane is read in the space that GetPlanes answers. Here Add is always given 0.
HRESULT QELDftGenContext::GetViews(const QELMathPlane* plane, const IID& iid,
                                   QELIUnknownList** views) {
  if (!plane || !views) return E_INVALIDARG;
  *views = nullptr;
  unsigned int count = 0;
  if (!_views || FAILED(_views->Count(&count)) || count == 0) return E_FAIL;
  HRESULT hr = NewObjectList(views);
  if (FAILED(hr)) return hr;
  for (unsigned int i = 0; i < count; ++i) {
    std::unique_ptr<QELMathPlane> viewPlane = ViewPlane(i);
    if (!viewPlane) continue;
    // The accumulated transformation has a regular matrix (Transform refuses any
    // other), so the moved plane exists.
    if (_transformation) *viewPlane = *_transformation * *viewPlane;
    if (!viewPlane->HasSameOrientation(*plane, kNormalTolerance)) continue;
    QELBaseUnknown* item = nullptr;
    if (FAILED(_views->Item(i, &item)) || !item) continue;
    void* answer = nullptr;
    if (SUCCEEDED(item->QueryInterface(iid, &answer)) && answer) {
      auto* itf = static_cast<QELBaseUnknown*>(answer);
      (*views)->Add(0, itf);
      itf->Release();
    }
    item->Release();
  }
  return S_OK;
}

// On success the caller holds one reference and must release it.
HRESULT QELDftGenContext::GetDescription(QELIStringList** description) {
  if (!description) return E_INVALIDARG;
  *description = _description;
  if (!_description) return E_FAIL;
  _description->AddRef();
  return S_OK;
}

// Example: after AddIID(a) and AddIID(b), GetFirstIID gives a and sets the cursor to 2. NextIID
// then gives b, and the next NextIID returns E_FAIL.
HRESULT QELDftGenContext::GetFirstIID(const IID** iid) {
  if (!iid) return E_INVALIDARG;
  *iid = nullptr;
  if (!_iids || _iids->Size() == 0) return E_FAIL;
  *iid = (*_iids)[1];
  _cursor = 2;
  return S_OK;
}

// The cursor moves only on success. An identifier appended during a walk is still reached, because
// Size is read on each call.
HRESULT QELDftGenContext::NextIID(const IID** iid) {
  if (!iid) return E_INVALIDARG;
  *iid = nullptr;
  if (!_iids || _cursor < 1 || _cursor > _iids->Size()) return E_FAIL;
  *iid = (*_iids)[_cursor++];
  return S_OK;
}

// Stores the address of iid, not a copy, so the identifier must outlive the context and every copy
// of it.
HRESULT QELDftGenContext::AddIID(const IID& iid) {
  if (!_iids) _iids = std::make_unique<QELListPtr<const IID>>();
  _iids->Append(&iid);
  return S_OK;
}

// Example: Transform(A) and then Transform(B) leave B * A accumulated. Current planes that were
// already moved by A are moved by B alone, and planes built only after A are moved by B * A from
// the initial ones.
HRESULT QELDftGenContext::Transform(const QELMathTransformation* t) {
  if (!t) return E_INVALIDARG;
  // Everything new is built before anything changes, so that a refused
  // transformation leaves the context as it was.
  QELMathTransformation accumulated = *t;
  PlaneList moved;
  try {
    t->GetMatrix().Inverse();  // a singular matrix would flatten the planes
    // The product applies its right operand first: t acts after what came before.
    if (_transformation) accumulated = *t * *_transformation;
    if (HasPlanes(_initialPlanes))
      moved = _currentPlanes ? MovePlanes(*_currentPlanes, *t)
                             : MovePlanes(*_initialPlanes, accumulated);
  } catch (const std::domain_error&) {
    return E_INVALIDARG;
  }
  if (_transformation)
    *_transformation = accumulated;
  else
    _transformation = std::make_unique<QELMathTransformation>(accumulated);
  if (moved) _currentPlanes = std::move(moved);
  return S_OK;
}

// Gives a copy that the caller owns. Returns E_FAIL until a first Transform has succeeded.
HRESULT QELDftGenContext::GetTransformation(QELMathTransformation** t) {
  if (!t) return E_INVALIDARG;
  *t = nullptr;
  if (!_transformation) return E_FAIL;
  *t = new QELMathTransformation(*_transformation);
  return S_OK;
}
