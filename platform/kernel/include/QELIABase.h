// QELIABase: declared with its operations by the interfaces that derive from it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIABase, "0E4B7F10-6A3C-11D1-A26C-0000F87546FD");

class QELIABase : public QELBaseDispatch {
  QEL_DECLARE_INTERFACE(QELIABase, QELBaseDispatch)
};

QEL_DECLARE_HANDLE(QELIABase, QELBaseDispatch);
