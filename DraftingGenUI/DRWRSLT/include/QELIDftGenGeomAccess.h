// The generated items of a generative view made from one 3D cell, for callers that
// hold only the view's feature. A light interface: callers hold it through its handle,
// which asks the object and is empty when the object does not answer.
#pragma once

#include "QELInterface.h"
#include "QELLightPtr.h"

class QELIProduct;
class QELIUnknownList;

QEL_DEFINE_IID(QELIDftGenGeomAccess, "E44EB920-ADD1-4587-ABBA-CBE0852807D9");

class QELIDftGenGeomAccess {
  QEL_DECLARE_LIGHT_INTERFACE(QELIDftGenGeomAccess)
  // The items made from cell (a face or an edge), of product only when one is given,
  // each as the interface iid: S_OK and a new list (one reference for the caller);
  // 1 with items untouched when there is none; E_INVALIDARG for any other cell.
  virtual HRESULT GetGeneratedItems(const IID& iid, QELBaseUnknown* cell, QELIProduct* product,
                                    QELIUnknownList** items) = 0;
};

// One reference on the interface of an object, released with the handle.
class QELIDftGenGeomAccess_var : public QELLightPtr<QELIDftGenGeomAccess> {
 public:
  QELIDftGenGeomAccess_var() = default;
  QELIDftGenGeomAccess_var(QELBaseUnknown* object)
      : QELLightPtr<QELIDftGenGeomAccess>(object, IID_QELIDftGenGeomAccess) {}
};
