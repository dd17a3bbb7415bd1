// Whether a geometric object is shown. Every geometric object answers it, shown until
// told otherwise; a copy made by the clone manager starts with its source's state.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIGraphicProperties, "6B1E4C52-2D7A-4F0B-9C36-8E1A5D0F7B21");

class QELIGraphicProperties : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIGraphicProperties, QELBaseUnknown)
  // Non-zero when the object is shown.
  virtual int GetShow() = 0;
  // Any non-zero value shows the object, 0 hides it.
  virtual HRESULT SetShow(int show) = 0;
};

QEL_DECLARE_HANDLE(QELIGraphicProperties, QELBaseUnknown);
