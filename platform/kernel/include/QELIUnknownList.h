// QELIUnknownList: declared with its operations by the interfaces that derive from it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIUnknownList, "209F24F4-465C-11D3-B802-0008C70FC870");

class QELIUnknownList : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIUnknownList, QELBaseUnknown)
};

QEL_DECLARE_HANDLE(QELIUnknownList, QELBaseUnknown);
