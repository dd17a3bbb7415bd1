// The way from a model object to its scripting face: a part, a product or a body
// answers it with the named scripting object (QELIABase) that stands for it.
#pragma once

#include "QELIABase.h"
#include "QELInterface.h"

QEL_DEFINE_IID(QELIBaseAccess, "12DBB21D-2CDE-43B3-8C0D-85760860BBE5");

class QELIBaseAccess : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIBaseAccess, QELBaseUnknown)
  // The scripting object, one reference in *object; E_FAIL (null) when there is none.
  virtual HRESULT GetBase(QELIABase** object) = 0;
};

QEL_DECLARE_HANDLE(QELIBaseAccess, QELBaseUnknown);
