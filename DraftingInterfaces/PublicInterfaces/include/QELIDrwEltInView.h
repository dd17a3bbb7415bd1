// The view that a drawing element lies in.
#pragma once

#include "QELInterface.h"
#include "QELIView.h"

QEL_DEFINE_IID(QELIDrwEltInView, "804AAC1B-54DE-0000-0280-030BF0000000");

class QELIDrwEltInView : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwEltInView, QELBaseUnknown)
  // Empty when the element lies in no view.
  virtual QELIView_var GetParentView() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwEltInView, QELBaseUnknown);
