// Asks a part for the tools whose bodies a view is generated from. Implemented
// outside the system; callers do nothing when a part does not answer it.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIGenPartRequest, "C846A651-BF27-11D2-9EA2-00609419AF01");

class QELIGenPartRequest : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIGenPartRequest, QELBaseUnknown)
  // Nothing in the system calls these three: their names are free.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  // Appends to tools the objects the request names; each is then asked for the body request.
  virtual HRESULT GetTools(const QELUnicodeString& requestName, QELListValQELBaseUnknown_var& tools) = 0;
};

QEL_DECLARE_HANDLE(QELIGenPartRequest, QELBaseUnknown);
