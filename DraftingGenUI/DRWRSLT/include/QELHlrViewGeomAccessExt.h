// Gives callers that hold only a generative view feature the items made from one 3D
// cell (QELIDftGenGeomAccess), through the feature's own search table.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELIProduct;
class QELIUnknownList;

class QELHlrViewGeomAccessExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELHlrViewGeomAccessExt() = default;
  QELHlrViewGeomAccessExt(const QELHlrViewGeomAccessExt&) = delete;
  QELHlrViewGeomAccessExt& operator=(const QELHlrViewGeomAccessExt&) = delete;

  // QELIDftGenGeomAccess
  HRESULT GetGeneratedItems(const IID& iid, QELBaseUnknown* cell, QELIProduct* product,
                            QELIUnknownList** items);
};
