// QELIGenericFactory: declared with its operations by the interfaces that derive from it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIGenericFactory, "0E4B7F22-6A3C-11D1-A26C-0000F87546FD");

class QELIGenericFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIGenericFactory, QELBaseUnknown)
};

QEL_DECLARE_HANDLE(QELIGenericFactory, QELBaseUnknown);
