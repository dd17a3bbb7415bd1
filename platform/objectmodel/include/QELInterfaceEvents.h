// QELInterfaceEvents: declared with its operations by the interfaces that derive from it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELInterfaceEvents, "0E4B7F20-6A3C-11D1-A26C-0000F87546FD");

class QELInterfaceEvents : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELInterfaceEvents, QELBaseUnknown)
};

QEL_DECLARE_HANDLE(QELInterfaceEvents, QELBaseUnknown);
