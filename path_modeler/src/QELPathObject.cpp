#include "QELPathObject.h"

#include <cmath>
#include <stdexcept>

#include "QELIInPlace2D.h"
#include "QELIPathObject.h"
#include "QELISpecObject.h"
#include "QELITechnoLink.h"
#include "QELIUnknownList.h"
#include "QELTie.h"
#include "TIE_QELIPathObject.h"

QEL_IMPLEMENT_CLASS(QELPathObject, QELBaseUnknown, Implementation, "DraftingFeature")
QEL_TIE(QELIPathObject, QELPathObject, 6);
QEL_IMPLEMENT_CLASS(QELPath2DCircle, QELPathObject, Implementation, "DraftingFeature")
QEL_IMPLEMENT_CLASS(QELPath2DEllipse, QELPathObject, Implementation, "DraftingFeature")
QEL_IMPLEMENT_CLASS(QELPath2DLine, QELPathObject, Implementation, "DraftingFeature")
QEL_IMPLEMENT_CLASS(QELPath2DPoint, QELPathObject, Implementation, "DraftingFeature")
QEL_IMPLEMENT_CLASS(QELPathGeom2D, QELBaseUnknown, Implementation, "DraftingFeature", "QELNull")

namespace {

unsigned int CountOf(QELIUnknownList* list) {
  unsigned int count = 0;
  return list && SUCCEEDED(list->Count(&count)) ? count : 0;
}

// The item at index with a reference, or null.
QELBaseUnknown* ItemOf(QELIUnknownList* list, unsigned int index) {
  QELBaseUnknown* item = nullptr;
  if (!list || FAILED(list->Item(index, &item))) return nullptr;
  return item;
}

template <class Itf>
Itf* Ask(QELBaseUnknown* object, const IID& iid) {
  void* out = nullptr;
  if (!object || FAILED(object->QueryInterface(iid, &out))) return nullptr;
  return static_cast<Itf*>(out);
}

}  // namespace

// ==================================================================== QELPathObject

QELPathObject::QELPathObject(QELIUnknownList* path) : _path(path) {
  if (!_path) return;
  _path->AddRef();
  unsigned int count = CountOf(_path);
  if (count < 2) return;
  QELBaseUnknown* last = ItemOf(_path, count - 1);
  QELISpecObject* feature = Ask<QELISpecObject>(last, IID_QELISpecObject);
  if (feature) {
    feature->Release();
  } else if (last) {
    QELBaseUnknown* ownerItem = ItemOf(_path, count - 2);
    QELITechnoLink* owner = Ask<QELITechnoLink>(ownerItem, IID_QELITechnoLink);
    char16_t* name = nullptr;
    if (owner && SUCCEEDED(owner->GetName(last, &name)) && name) _name = std::u16string(name);
    // The owner hands its name out with new[]; it is the caller's to free.
    delete[] name;
    if (owner) owner->Release();
    if (ownerItem) ownerItem->Release();
  }
  if (last) last->Release();
}

QELPathObject::~QELPathObject() {
  if (_path) _path->Release();
}

HRESULT QELPathObject::GetPath(QELIUnknownList** path) {
  if (!path) return E_INVALIDARG;
  *path = nullptr;
  if (!_path) return E_FAIL;
  unsigned int count = CountOf(_path);
  if (_name && (count > 1 || (_lastMissing && count > 0))) {
    // The named item is looked up afresh: its owner may have replaced it.
    if (!_lastMissing) {
      _path->Remove(count - 1);
      --count;
    }
    QELBaseUnknown* ownerItem = ItemOf(_path, count - 1);
    QELITechnoLink* owner = Ask<QELITechnoLink>(ownerItem, IID_QELITechnoLink);
    void* found = nullptr;
    if (!owner || FAILED(owner->GetObjectFromNameOnly(_name->c_str(), IID_IUnknown, &found))) found = nullptr;
    if (found) {
      _path->Add(count, static_cast<QELBaseUnknown*>(found));
      static_cast<QELBaseUnknown*>(found)->Release();
    }
    _lastMissing = found == nullptr;
    if (owner) owner->Release();
    if (ownerItem) ownerItem->Release();
  }
  _path->AddRef();
  *path = _path;
  return S_OK;
}

QELBaseUnknown_var QELPathObject::GetRootElement() {
  QELBaseUnknown* item = ItemOf(_path, 0);
  if (!item) return {};
  QELBaseUnknown* base = Ask<QELBaseUnknown>(item, IID_QELBaseUnknown);
  item->Release();
  return base ? QELBaseUnknown_var(base, QELAdopt) : QELBaseUnknown_var();
}

// =================================================================== QELPathAdapter

QELPathObject* QELPathAdapter::PathObject() const { return dynamic_cast<QELPathObject*>(GetImpl()); }

bool QELPathAdapter::IsUpToDate() const {
  QELPathObject* object = PathObject();
  return object && object->GetTS() == _stamp;
}

void QELPathAdapter::SetUpToDate() {
  if (QELPathObject* object = PathObject()) _stamp = object->GetTS();
}

// ==================================================================== QELPathGeom2D

QELMathTransformation2D QELPathGeom2D::GetTransfoToApply() {
  if (!IsUpToDate()) ComputeTransfo();
  return _placement;
}

QELMathTransformation2D QELPathGeom2D::GetInverseTransfoToApply() {
  if (!IsUpToDate()) ComputeTransfo();
  return _inverse;
}

void QELPathGeom2D::ComputeTransfo() {
  ++_computed;
  _placement = QELMathTransformation2D();
  QELPathObject* object = PathObject();
  QELIUnknownList* path = nullptr;
  if (object && SUCCEEDED(object->GetPath(&path)) && path) {
    unsigned int count = CountOf(path);
    for (unsigned int i = 0; i < count; ++i) {
      QELBaseUnknown* item = ItemOf(path, i);
      QELIInPlace2D* inPlace = Ask<QELIInPlace2D>(item, IID_QELIInPlace2D);
      double c[6] = {1, 0, 0, 1, 0, 0};
      if (inPlace && SUCCEEDED(inPlace->GetPlacement(c))) {
        // Coefficients: the linear part column by column (x' = c0 x + c2 y,
        // y' = c1 x + c3 y), then the translation.
        QELMathTransformation2D p(c[0], c[2], c[1], c[3], QELMathVector2D(c[4], c[5]));
        // Items come from the element outwards, so each placement acts after those
        // before it; the platform's product applies its right operand first, hence
        // the later item on the left.
        _placement = p * _placement;
      }
      if (inPlace) inPlace->Release();
      if (item) item->Release();
    }
    path->Release();
  }
  try {
    _inverse = _placement.Inverse();
  } catch (const std::domain_error&) {
    // A flattened placement has no inverse; inputs then go to the element unchanged.
    _inverse = QELMathTransformation2D();
  }
  SetUpToDate();
}
