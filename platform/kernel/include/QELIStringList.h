// QELIStringList: declared with its operations by the interfaces that derive from it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIStringList, "209F24F5-465C-11D3-B802-0008C70FC870");

class QELIStringList : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIStringList, QELBaseUnknown)
};

QEL_DECLARE_HANDLE(QELIStringList, QELBaseUnknown);
