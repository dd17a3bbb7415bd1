// Test interface: an automation interface on the dispatch base.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIKernelTestScript, "A1B2C3D4-0005-11D1-AC6E-0060975414DB");

class QELIKernelTestScript : public QELBaseDispatch {
  QEL_DECLARE_INTERFACE(QELIKernelTestScript, QELBaseDispatch)
  virtual HRESULT get_Count(long& count) = 0;
};

QEL_DECLARE_HANDLE(QELIKernelTestScript, QELBaseUnknown);
