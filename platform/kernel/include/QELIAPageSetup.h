// QELIAPageSetup: declared with its operations by the interfaces that derive from it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIAPageSetup, "0E4B7F13-6A3C-11D1-A26C-0000F87546FD");

class QELIAPageSetup : public QELBaseDispatch {
  QEL_DECLARE_INTERFACE(QELIAPageSetup, QELBaseDispatch)
};

QEL_DECLARE_HANDLE(QELIAPageSetup, QELBaseDispatch);
