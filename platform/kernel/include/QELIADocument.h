// QELIADocument: declared with its operations by the interfaces that derive from it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIADocument, "0E4B7F12-6A3C-11D1-A26C-0000F87546FD");

class QELIADocument : public QELBaseDispatch {
  QEL_DECLARE_INTERFACE(QELIADocument, QELBaseDispatch)
};

QEL_DECLARE_HANDLE(QELIADocument, QELBaseDispatch);
