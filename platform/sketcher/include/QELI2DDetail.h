// A 2D detail: a sketch drawn once and placed any number of times as instances
// (QELI2DDitto). Callers only ask an object whether it is one.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELI2DDetail, "3C1D5A62-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELI2DDetail : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELI2DDetail, QELBaseUnknown)
};

QEL_DECLARE_HANDLE(QELI2DDetail, QELBaseUnknown);
