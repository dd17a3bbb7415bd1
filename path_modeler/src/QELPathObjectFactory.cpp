/*
 * Registers the path-object factories on the element types whose paths they build, along with the
 * detail, path-object and feature extensions. CreatePathObject asks the concrete factory's
 * NewPathObject for a new path object and connects it when it is a subscriber. It then hands it
 * out as QELIPathObject. QELInPlace2DForDetail supplies the per-item placement that path geometry
 * composes. QELPathInView finds the view through the path's outermost item. QELISpecTechnoLink
 * names nothing, so feature owners never give a path a name to look up again.
 */
#include "QELPathObjectFactory.h"

#include "QELI2DDitto.h"
#include "QELIDrwEltInView.h"
#include "QELIDrwSubscriber.h"
#include "QELIInPlace2D.h"
#include "QELIPathObject.h"
#include "QELIPathObjectFactory.h"
#include "QELITechnoLink.h"
#include "QELIUnknownList.h"
#include "QELPathObject.h"
#include "QELTie.h"
#include "TIE_QELIDrwEltInView.h"
#include "TIE_QELIInPlace2D.h"
#include "TIE_QELIPathObjectFactory.h"
#include "TIE_QELITechnoLink.h"

QEL_IMPLEMENT_CLASS(QELPath2DCircleFactory, QELBaseUnknown, CodeExtension, "DraftingFeature", "2DCircle")
QEL_TIE(QELIPathObjectFactory, QELPath2DCircleFactory, 5);
QEL_IMPLEMENT_CLASS(QELPath2DEllipseFactory, QELBaseUnknown, CodeExtension, "DraftingFeature", "2DEllipse")
QEL_TIE(QELIPathObjectFactory, QELPath2DEllipseFactory, 5);
// Axis lines get line path objects too.
QEL_IMPLEMENT_CLASS(QELPath2DLineFactory, QELBaseUnknown, CodeExtension, "DraftingFeature", "2DLine", "DrwAxisLine")
QEL_TIE(QELIPathObjectFactory, QELPath2DLineFactory, 5);
QEL_IMPLEMENT_CLASS(QELPath2DPointFactory, QELBaseUnknown, CodeExtension, "DraftingFeature", "2DPoint")
QEL_TIE(QELIPathObjectFactory, QELPath2DPointFactory, 6);
QEL_IMPLEMENT_CLASS(QELPathCenterLineFactory, QELBaseUnknown, CodeExtension, "DraftingFeature", "DrwCenterLine")
QEL_TIE(QELIPathObjectFactory, QELPathCenterLineFactory, 5);
// Each detail item in a path contributes its instance placement through this extension.
QEL_IMPLEMENT_CLASS(QELInPlace2DForDetail, QELBaseUnknown, CodeExtension, "DraftingFeature", "DrwDetail")
QEL_TIE(QELIInPlace2D, QELInPlace2DForDetail, 5);
QEL_IMPLEMENT_CLASS(QELPathInView, QELBaseUnknown, DataExtension, "DraftingFeature", "QELPathObject")
QEL_TIE(QELIDrwEltInView, QELPathInView, 6);
// Any feature gets this empty techno link, unless another extension answers for it.
QEL_IMPLEMENT_CLASS(QELISpecTechnoLink, QELBaseUnknown, CodeExtension, "DraftingFeature", "QELSpecObject")
QEL_TIE(QELITechnoLink, QELISpecTechnoLink, 5);

// ========================================================== QELPathObjectFactoryBase

HRESULT QELPathObjectFactoryBase::CreatePathObject(QELIUnknownList* path, QELIPathObject** pathObject) {
  // With nowhere to write the result the call fails; every later outcome is reported as success.
  if (!pathObject) return E_INVALIDARG;
  QELPathObject* made = nullptr;
  // A failed or empty creation reports success and leaves the caller's pointer untouched.
  if (FAILED(NewPathObject(path, &made)) || !made) return S_OK;
  QELIDrwSubscriber* subscriber = nullptr;
  // A path object that answers QELIDrwSubscriber is connected before it is handed out.
  if (SUCCEEDED(made->QueryInterface(IID_QELIDrwSubscriber, reinterpret_cast<void**>(&subscriber))) && subscriber) {
    subscriber->DoConnection();
    subscriber->Release();
  }
  void* out = nullptr;
  // When the made object does not answer QELIPathObject, the caller gets null yet S_OK.
  if (FAILED(made->QueryInterface(IID_QELIPathObject, &out))) out = nullptr;
  *pathObject = static_cast<QELIPathObject*>(out);
  // Drops the creation count from NewPathObject; the caller's hold is the one QueryInterface
  // added.
  made->Release();
  return S_OK;
}

// Each plain factory makes its kind whatever the path holds; a null path gives a path object
// without a path.
HRESULT QELPath2DCircleFactory::NewPathObject(QELIUnknownList* path, QELPathObject** pathObject) {
  *pathObject = new QELPath2DCircle(path);
  return S_OK;
}

HRESULT QELPath2DEllipseFactory::NewPathObject(QELIUnknownList* path, QELPathObject** pathObject) {
  *pathObject = new QELPath2DEllipse(path);
  return S_OK;
}

HRESULT QELPath2DLineFactory::NewPathObject(QELIUnknownList* path, QELPathObject** pathObject) {
  *pathObject = new QELPath2DLine(path);
  return S_OK;
}

HRESULT QELPath2DPointFactory::NewPathObject(QELIUnknownList* path, QELPathObject** pathObject) {
  *pathObject = new QELPath2DPoint(path);
  return S_OK;
}

HRESULT QELPathCenterLineFactory::NewPathObject(QELIUnknownList* path, QELPathObject** pathObject) {
  *pathObject = nullptr;
  HRESULT rc = E_FAIL;
  unsigned int count = 0;
  QELBaseUnknown* item = nullptr;
  // The choice rests on item 0, the element itself; an empty or unreadable path leaves E_FAIL.
  if (path && SUCCEEDED(path->Count(&count)) && count > 0 && SUCCEEDED(path->Item(0, &item)) && item) {
    void* base = nullptr;
    if (SUCCEEDED(item->QueryInterface(IID_QELBaseUnknown, &base)) && base) {
      QELBaseUnknown* object = static_cast<QELBaseUnknown*>(base);
      // The line kind is tested first, so an object of both kinds gets a line path object.
      if (object->IsAKindOf("QELDftFurtiveLine")) {
        *pathObject = new QELPath2DLine(path);
        rc = S_OK;
      } else if (object->IsAKindOf("QELDftFurtiveCircle")) {
        *pathObject = new QELPath2DCircle(path);
        rc = S_OK;
      }
      // Releases the query's reference; the item's own reference is released after the branches,
      // on every route.
      object->Release();
    }
  }
  if (item) item->Release();
  return rc;
}

// ============================================================= QELInPlace2DForDetail

HRESULT QELInPlace2DForDetail::GetPlacement(double coefficients[6]) {
  if (!coefficients) return E_INVALIDARG;
  static const double identity[6] = {1, 0, 0, 1, 0, 0};
  QELBaseUnknown* detail = GetImpl();
  QELI2DDitto* ditto = nullptr;
  // Only a detail that answers QELI2DDitto is an instance with a placement of its own.
  if (detail && SUCCEEDED(detail->QueryInterface(IID_QELI2DDitto, reinterpret_cast<void**>(&ditto))) && ditto) {
    double placed[6];
    bool read = SUCCEEDED(ditto->GetTransformation(placed));
    ditto->Release();
    // If reading the transformation fails, the identity is written instead and the call still
    // succeeds.
    for (int i = 0; i < 6; ++i) coefficients[i] = read ? placed[i] : identity[i];
    return S_OK;
  }
  // A detail that is not an instance sits unmoved.
  for (int i = 0; i < 6; ++i) coefficients[i] = identity[i];
  return S_OK;
}

// ===================================================================== QELPathInView

QELIView_var QELPathInView::GetParentView() {
  QELBaseUnknown* self = GetImpl();
  QELIPathObject* pathObject = nullptr;
  // An object that does not answer QELIPathObject has no view.
  if (!self || FAILED(self->QueryInterface(IID_QELIPathObject, reinterpret_cast<void**>(&pathObject))) ||
      !pathObject)
    return {};
  QELIUnknownList* path = nullptr;
  // GetPath first looks the named last item up again, so the view is asked of its current one.
  if (FAILED(pathObject->GetPath(&path))) path = nullptr;
  pathObject->Release();
  QELBaseUnknown* last = nullptr;
  unsigned int count = 0;
  if (path) {
    // The last item is the outermost owner; an empty path leaves no item and so no view.
    if (SUCCEEDED(path->Count(&count)) && count > 0 && FAILED(path->Item(count - 1, &last))) last = nullptr;
    path->Release();
  }
  if (!last) return {};
  // The handle takes its own reference on the item's QELIDrwEltInView, so the item's reference can
  // be dropped at once.
  QELIDrwEltInView_var inView(last);
  last->Release();
  // An outermost item that is not in a view gives an empty view.
  return inView ? inView->GetParentView() : QELIView_var();
}

// ================================================================ QELISpecTechnoLink

HRESULT QELISpecTechnoLink::GetProtocol(char16_t** protocol) {
  // There is no protocol; the call still succeeds.
  if (protocol) *protocol = nullptr;
  return S_OK;
}

HRESULT QELISpecTechnoLink::GetName(const QELBaseUnknown*, char16_t** name) {
  // A null name makes QELPathObject keep no name for an item owned by a feature, so such paths are
  // never looked up again.
  if (name) *name = nullptr;
  return S_OK;
}

HRESULT QELISpecTechnoLink::GetObjectFromNameOnly(const char16_t*, IID, void** object) {
  // No name leads to a sub-element: success with a null object, which GetPath treats as the item
  // being missing.
  if (object) *object = nullptr;
  return S_OK;
}
