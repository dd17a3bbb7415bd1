// The view-name feature of a view.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIViewName, "7F883D67-6322-0000-0280-030BF0000000");

class QELIViewName : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIViewName, QELBaseUnknown)
  // Operations named by the view name's implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
};

QEL_DECLARE_HANDLE(QELIViewName, QELBaseUnknown);
